// A layout file read into plain elements: names, attributes and the line each element was written on.
// Text between tags, comments, declarations and CDATA are skipped. pugixml does the reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
  std::string name;
  std::string value;  // entities decoded
  int line = 0;       // the line of its element
};

struct XmlElement {
  std::string name;
  int line = 0;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlElement> children;

  const XmlAttribute* Attribute(std::string_view attributeName) const;
};

struct XmlDocument {
  std::optional<XmlElement> root;  // nothing when the text is not well formed
  std::string error;
  int errorLine = 0;
};

class LayoutDocument {
 public:
  // Deeper documents are not well formed for us: the layout builder recurses.
  static constexpr int kMaxNesting = 256;

  static XmlDocument Parse(std::string_view text);
};

}  // namespace engine
