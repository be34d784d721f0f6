// A small XML reader for layout files: elements, attributes and the line each was written on.
// Text between tags is skipped; comments, declarations and CDATA are allowed and ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlAttribute {
  std::string name;
  std::string value;  // entities decoded
  int line = 0;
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

class XmlReader {
 public:
  // Deeper documents are not well formed for us: the reader and the layout builder recurse.
  static constexpr int kMaxNesting = 256;

  static XmlDocument Parse(std::string_view text);
};

}  // namespace engine
