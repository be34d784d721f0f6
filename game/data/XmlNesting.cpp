/*
 * Measures nesting by a depth-first walk along child, sibling and parent links, with a counter
 * instead of a stack, stopping at the first node past the limit.
 */
#include "game/data/XmlNesting.h"

namespace game {

bool NestedDeeperThan(const pugi::xml_node& root, int limit) {
  pugi::xml_node node = root.first_child();
  int depth = 1;
  while (node) {
    if (depth > limit) return true;
    if (const pugi::xml_node child = node.first_child()) {
      node = child;
      ++depth;
      continue;
    }
    // Climbs until a node has a next sibling; arriving back at `root` means everything below it
    // was visited.
    while (!node.next_sibling()) {
      node = node.parent();
      --depth;
      if (node == root) return false;
    }
    node = node.next_sibling();
  }
  return false;
}

}  // namespace game
