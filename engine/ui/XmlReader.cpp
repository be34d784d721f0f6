// Recursive descent over the text, counting lines as it goes.
#include "engine/ui/XmlReader.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// Reads XML text into a tree of elements in one pass. Parse runs a Cursor whose methods call one
// another down the grammar, Element and Content by turns for each level, and share the position,
// line and depth. Each method starts where the one before stopped, and the position moves only
// through Skip, which keeps the line count right. A syntax error is thrown as a Failure from
// whatever depth it occurs at, and Parse turns it into the document's error.
struct Failure {
  std::string message;
  int line;
};

// Bytes from 0x80 up count as name characters, so UTF-8 names pass whole. The cast is needed
// because char may be signed, and such bytes would then be negative.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

// The lead byte marks the length and each later byte carries six bits: U+20AC becomes 0xE2 0x82
// 0xAC.
void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  XmlElement Document() {
    if (LooksAt("\xEF\xBB\xBF")) Skip(3);
    SkipMisc();
    if (!LooksAt("<")) Fail("expected a root element");
    XmlElement root = Element();
    SkipMisc();
    if (at_ < text_.size()) Fail("text after the root element");
    return root;
  }

 private:
  [[noreturn]] void Fail(std::string message) const { FailAt(std::move(message), line_); }
  [[noreturn]] static void FailAt(std::string message, int line) { throw Failure{std::move(message), line}; }
  bool LooksAt(std::string_view s) const { return text_.substr(at_, s.size()) == s; }
  // The '\0' given at the end is neither a space nor a name character, so the loops built on Peek
  // stop there.
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void Skip(size_t count) {
    for (size_t i = 0; i < count && at_ < text_.size(); ++i) {
      if (text_[at_++] == '\n') ++line_;
    }
  }
  void SkipSpace() {
    while (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n') Skip(1);
  }
  void SkipPast(std::string_view end, const char* what) {
    const size_t found = text_.find(end, at_);
    // Nothing has been skipped yet, so the failure carries the line where the construct opens.
    if (found == std::string_view::npos) Fail(std::string("unclosed ") + what);
    Skip(found + end.size() - at_);
  }
  // Comments, declarations and processing instructions between elements.
  bool SkipMarkup() {
    // The longer openings are tested first: taken as a plain "<!", a comment would end at its
    // first '>'.
    if (LooksAt("<!--")) SkipPast("-->", "comment");
    else if (LooksAt("<![CDATA[")) SkipPast("]]>", "CDATA section");
    else if (LooksAt("<?")) SkipPast("?>", "declaration");
    else if (LooksAt("<!")) SkipPast(">", "declaration");
    else return false;
    return true;
  }
  void SkipMisc() {
    for (SkipSpace(); SkipMarkup(); SkipSpace()) {
    }
  }
  std::string Name() {
    const size_t start = at_;
    while (IsNameChar(Peek())) Skip(1);
    if (at_ == start) Fail("expected a name");
    return std::string(text_.substr(start, at_ - start));
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    Skip(1);
  }

  XmlElement Element() {
    // The root counts as 1, so 256 levels pass and the 257th fails. Both returns below give the
    // level back, so siblings do not add up.
    if (++depth_ > XmlReader::kMaxNesting) Fail("elements nested deeper than " + std::to_string(XmlReader::kMaxNesting));
    XmlElement element;
    element.line = line_;
    Expect('<');
    element.name = Name();
    for (;;) {
      SkipSpace();
      if (LooksAt("/>")) {
        Skip(2);
        --depth_;
        return element;
      }
      if (Peek() == '>') break;
      element.attributes.push_back(Attribute());
    }
    Skip(1);
    Content(element);
    --depth_;
    return element;
  }

  XmlAttribute Attribute() {
    XmlAttribute attribute;
    attribute.line = line_;
    attribute.name = Name();
    SkipSpace();
    Expect('=');
    SkipSpace();
    const char quote = Peek();
    if (quote != '"' && quote != '\'') Fail("attribute '" + attribute.name + "' needs a quoted value");
    Skip(1);
    while (Peek() != quote) {
      // Reports the attribute's own line, since the search for the quote may have run many lines
      // on.
      if (Peek() == '\0' || Peek() == '<') FailAt("unclosed value of attribute '" + attribute.name + "'", attribute.line);
      if (Peek() == '&') {
        Entity(attribute.value);
      } else {
        attribute.value += Peek();
        Skip(1);
      }
    }
    Skip(1);
    return attribute;
  }

  void Entity(std::string& out) {
    const size_t end = text_.find(';', at_);
    // Allows at most nine characters between '&' and ';', which leaves room for #x10FFFF with its
    // eight.
    if (end == std::string_view::npos || end - at_ > 10) Fail("bad entity");
    const std::string_view name = text_.substr(at_ + 1, end - at_ - 1);
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    bool known = false;
    for (const auto& [entity, c] : kNamed) {
      if (name == entity) {
        out += c;
        known = true;
      }
    }
    if (!known) AppendUtf8(out, CharacterReference(name));
    Skip(end + 1 - at_);
  }

  std::uint32_t CharacterReference(std::string_view name) const {
    if (name.empty() || name[0] != '#') Fail("unknown entity '&" + std::string(name) + ";'");
    const bool hex = name.size() > 1 && name[0] == '#' && (name[1] == 'x' || name[1] == 'X');
    const std::string_view digits = name.substr(hex ? 2 : 1);
    std::uint32_t value = 0;
    // from_chars reports overflow as an error and stops at the first character that is no digit,
    // so comparing `end` with the end of the digits refuses "12a".
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        value == 0 || value > 0x10FFFF) {
      Fail("unknown entity '&" + std::string(name) + ";'");
    }
    return value;
  }

  void Content(XmlElement& element) {
    for (;;) {
      // Tests the position rather than Peek, so a NUL byte in the content is skipped like other
      // text instead of passing for the end.
      if (at_ >= text_.size()) Fail("<" + element.name + "> is never closed");
      if (LooksAt("</")) {
        Skip(2);
        if (Name() != element.name) Fail("closing tag does not match <" + element.name + ">");
        SkipSpace();
        Expect('>');
        return;
      }
      if (SkipMarkup()) continue;
      if (Peek() == '<') {
        element.children.push_back(Element());
        continue;
      }
      Skip(1);
    }
  }

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
  int depth_ = 0;
};

}  // namespace

const XmlAttribute* XmlElement::Attribute(std::string_view attributeName) const {
  // The first match wins when a name is repeated, as the reader keeps duplicates. The pointer
  // returned refers into the vector and holds only while that is unchanged.
  for (const XmlAttribute& attribute : attributes) {
    if (attribute.name == attributeName) return &attribute;
  }
  return nullptr;
}

XmlDocument XmlReader::Parse(std::string_view text) {
  XmlDocument document;
  try {
    // A throw skips the assignment, so root stays empty whenever an error is set.
    document.root = Cursor(text).Document();
  } catch (const Failure& failure) {
    document.error = failure.message;
    document.errorLine = failure.line;
  }
  return document;
}

}  // namespace engine
