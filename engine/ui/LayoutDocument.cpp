// Reads a layout with pugixml, then copies its elements with the lines their offsets fall on.
#include "engine/ui/LayoutDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace engine {
namespace {

// The offsets at which each line starts, to turn a character offset into a line number.
class Lines {
 public:
  explicit Lines(std::string_view text) {
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
      starts_.push_back(at + 1);
  }
  int At(std::ptrdiff_t offset) const {
    const auto after =
        std::upper_bound(starts_.begin(), starts_.end(), static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return static_cast<int>(after - starts_.begin());
  }

 private:
  std::vector<size_t> starts_{0};
};

// The first element below `root` deeper than the limit; none when the document stays within it.
// Walks without recursion, so a hostile depth cannot overflow the stack before it is refused.
pugi::xml_node TooDeep(const pugi::xml_node& root) {
  int depth = 1;
  pugi::xml_node node = root;
  while (node) {
    if (depth > LayoutDocument::kMaxNesting && node.type() == pugi::node_element) return node;
    if (pugi::xml_node child = node.first_child()) {
      node = child;
      ++depth;
      continue;
    }
    while (node && node != root && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (!node || node == root) break;
    node = node.next_sibling();
  }
  return {};
}

// Each list is sized before it is filled: a growing list of elements moves whole subtrees.
XmlElement Copy(const pugi::xml_node& node, const Lines& lines) {
  XmlElement element{node.name(), lines.At(node.offset_debug()), {}, {}};
  const auto attributes = node.attributes();
  element.attributes.reserve(static_cast<size_t>(std::distance(attributes.begin(), attributes.end())));
  for (const pugi::xml_attribute& attribute : attributes) {
    element.attributes.push_back({attribute.name(), attribute.value(), element.line});
  }
  const auto children = node.children();
  element.children.reserve(
      static_cast<size_t>(std::count_if(children.begin(), children.end(), [](const pugi::xml_node& child) {
        return child.type() == pugi::node_element;
      })));
  for (const pugi::xml_node& child : children) {
    if (child.type() == pugi::node_element) element.children.push_back(Copy(child, lines));
  }
  return element;
}

}  // namespace

const XmlAttribute* XmlElement::Attribute(std::string_view attributeName) const {
  const auto found = std::find_if(attributes.begin(), attributes.end(),
                                  [attributeName](const XmlAttribute& a) { return a.name == attributeName; });
  return found != attributes.end() ? &*found : nullptr;
}

XmlDocument LayoutDocument::Parse(std::string_view text) {
  XmlDocument document;
  const Lines lines(text);
  pugi::xml_document parsed;
  const pugi::xml_parse_result result =
      parsed.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    document.error = result.description();
    document.errorLine = lines.At(result.offset);
    return document;
  }
  const pugi::xml_node root = parsed.document_element();
  if (!root) {
    document.error = "expected a root element";
    document.errorLine = 1;
    return document;
  }
  if (const pugi::xml_node deep = TooDeep(root)) {
    document.error = "elements nested deeper than " + std::to_string(kMaxNesting);
    document.errorLine = lines.At(deep.offset_debug());
    return document;
  }
  document.root = Copy(root, lines);
  return document;
}

}  // namespace engine
