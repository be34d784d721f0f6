// A bound on how deeply the elements of an outside file nest: the game's own tables, scenes and saves
// nest a few levels; a file nested thousands deep is broken (or made to overflow a recursive reader).
#pragma once

#include <pugixml.hpp>

namespace game {

inline constexpr int kMaxXmlNesting = 256;

// Whether any node below `root` lies more than `limit` levels down. Walks without recursion.
bool NestedDeeperThan(const pugi::xml_node& root, int limit = kMaxXmlNesting);

}  // namespace game
