// Layout files: widget types, the attribute table, building, and lookups by name.
#include "engine/ui/UiLayout.h"

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HexColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/LayoutDocument.h"

#include <array>
#include <charconv>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Turns layout XML into a tree of game objects. For each element the type picks the components, a
// rule table sets the attributes in a fixed order, and the children follow by recursion. Toggle
// groups and checkmarks are named in the file, so they are kept as links in the Context and
// resolved once the tree stands. A hidden screen gets its root at once and its children later, and
// a scroll list keeps its item element to build from again. A bad attribute is logged and building
// goes on; a bad document stops it before an object is made.
enum class WidgetType { Empty, Image, Text, Button, Toggle, ToggleGroup, ScrollList };

// Read both ways: ParseName goes from the file's word to the type, TypeName from the type back to
// the word for messages. A new type needs an entry here and a case in AddComponents.
constexpr std::pair<std::string_view, WidgetType> kTypes[] = {
    {"Empty", WidgetType::Empty},          {"Image", WidgetType::Image},   {"Text", WidgetType::Text},
    {"Button", WidgetType::Button},        {"Toggle", WidgetType::Toggle}, {"ToggleGroup", WidgetType::ToggleGroup},
    {"ScrollList", WidgetType::ScrollList}};

using TypeMask = unsigned;
// One bit for each enum position: Image is 1 and gives 2, Button is 3 and gives 8, Toggle is 4 and
// gives 16, so kImageTypes is 26.
constexpr TypeMask Bit(WidgetType type) { return 1u << static_cast<unsigned>(type); }
constexpr TypeMask kAnyType = ~0u;
// These masks must agree with AddComponents: the types here are those it gives a UiImage. Set uses
// the component without a null check, so a type listed without its component would crash.
constexpr TypeMask kImageTypes = Bit(WidgetType::Image) | Bit(WidgetType::Button) | Bit(WidgetType::Toggle);
constexpr TypeMask kGraphicTypes = kImageTypes | Bit(WidgetType::Text);
constexpr TypeMask kSelectableTypes = Bit(WidgetType::Button) | Bit(WidgetType::Toggle);

// A name that can only be looked up once the whole tree stands.
struct Link {
  enum class Kind { Group, Checkmark } kind;
  // A Ref and not a plain pointer, because the toggle may be gone by the time links are resolved;
  // ResolveLinks then skips the link.
  Ref<Toggle> toggle;
  std::string name;
  int line;
};

struct Context {
  std::string file;  // for messages: "UI/View_main.xml"
  // The object under which link names are looked up, and the one whose Fill resolves them. For a
  // scroll list item it is the item itself, not the screen around it.
  GameObject* screen;
  std::vector<Link> links;
  bool quiet = false;  // a scroll list's second and later items repeat the first one's complaints
};

template <typename... Args>
void Complain(const Context& context, int line, fmt::format_string<Args...> format, Args&&... args) {
  if (context.quiet) return;
  // The message is formatted first and passed on as an argument, so braces in a widget's name or
  // value are not read as placeholders.
  Log::Error("{}:{}: {}", context.file, line, fmt::format(format, std::forward<Args>(args)...));
}

// Strips spaces only; a tab or line break stays, and makes the number or word that holds it fail
// to parse.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12px" stops at the p, so `end` falls short and the value is
  // refused. Empty text and numbers out of range are refused too.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "a,b,…": exactly `count` numbers.
template <size_t count>
std::optional<std::array<float, count>> ParseFloats(std::string_view text) {
  std::array<float, count> values{};
  for (size_t i = 0; i < count; ++i) {
    const size_t comma = text.find(',');
    // A comma must be absent exactly at the last number. With a count of 2, "1" fails at once for
    // want of a comma, and "1,2,3" fails on the second number because a comma is left.
    if ((comma == std::string_view::npos) != (i + 1 == count)) return std::nullopt;
    const std::optional<float> value = ParseNumber<float>(text.substr(0, comma));
    if (!value) return std::nullopt;
    values[i] = *value;
    if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
  }
  return values;
}

std::optional<Vector2> ParseVector2(std::string_view text) {
  const auto values = ParseFloats<2>(text);
  if (!values) return std::nullopt;
  return Vector2{(*values)[0], (*values)[1]};
}

std::optional<bool> ParseBool(std::string_view text) {
  // Exact words only: "True", "1" or a value with a space around it is refused.
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

template <typename Enum, size_t n>
std::optional<Enum> ParseName(std::string_view text, const std::pair<std::string_view, Enum> (&names)[n]) {
  for (const auto& [name, value] : names) {
    if (name == text) return value;
  }
  return std::nullopt;
}

struct Alignment {
  HorizontalAlignment horizontal = HorizontalAlignment::Left;
  VerticalAlignment vertical = VerticalAlignment::Middle;
};

// Words in any order: "center", "top left", "bottom right"; an unnamed side stays in the middle.
std::optional<Alignment> ParseAlignment(std::string_view text) {
  // Starts at the centre instead of the struct's defaults, so "top" alone means top centre, and
  // empty text is accepted as the centre. When two words name the same axis, the later one wins.
  Alignment alignment{HorizontalAlignment::Center, VerticalAlignment::Middle};
  while (!(text = Trim(text)).empty()) {
    const size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    if (word == "left")
      alignment.horizontal = HorizontalAlignment::Left;
    else if (word == "right")
      alignment.horizontal = HorizontalAlignment::Right;
    else if (word == "top")
      alignment.vertical = VerticalAlignment::Top;
    else if (word == "bottom")
      alignment.vertical = VerticalAlignment::Bottom;
    else if (word != "center" && word != "middle")
      return std::nullopt;
    // Leaves the space in front of the next word; Trim at the loop's head removes it, so runs of
    // spaces do no harm.
    text.remove_prefix(space == std::string_view::npos ? text.size() : space);
  }
  return alignment;
}

constexpr std::pair<std::string_view, ImageType> kImageTypeNames[] = {
    {"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}};
constexpr std::pair<std::string_view, FillMethod> kFillMethods[] = {
    {"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial", FillMethod::Radial360}};

// Fill origins by name: the same word means another number for a radial fill.
std::optional<int> ParseFillOrigin(std::string_view text, FillMethod method) {
  constexpr std::pair<std::string_view, int> kLinear[] = {{"left", FillOrigin::kLeft},
                                                          {"right", FillOrigin::kRight},
                                                          {"bottom", FillOrigin::kBottom},
                                                          {"top", FillOrigin::kTop}};
  constexpr std::pair<std::string_view, int> kRadial[] = {{"bottom", FillOrigin::kRadialBottom},
                                                          {"right", FillOrigin::kRadialRight},
                                                          {"top", FillOrigin::kRadialTop},
                                                          {"left", FillOrigin::kRadialLeft}};
  // "left" is 0 for a linear fill and 3 for a radial one, and "top" is 1 or 2, so the method has
  // to be known before the word is read.
  return method == FillMethod::Radial360 ? ParseName(text, kRadial) : ParseName(text, kLinear);
}

// Each rule sets one attribute on the widget's components; false means the value was not understood.
using Apply = bool (*)(GameObject& widget, std::string_view value, Context& context, int line);

template <typename T, typename Parsed, typename Setter>
bool Set(GameObject& widget, const std::optional<Parsed>& parsed, Setter set) {
  // An empty value leaves the component untouched, so its default stands, and the false makes
  // ApplyAttributes log the value.
  if (!parsed) return false;
  set(*widget.GetComponent<T>(), *parsed);
  return true;
}

struct Rule {
  std::string_view name;
  TypeMask types;
  // A plain function pointer, so the lambdas in the table cannot capture; whatever they need comes
  // in through the parameters.
  Apply apply;
};

// In the order they are applied: the fill method before the fill origin that depends on it.
constexpr Rule kRules[] = {
    {"anchorMin", kAnyType,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<RectTransform>(w, ParseVector2(v), [](RectTransform& r, Vector2 p) { r.SetAnchorMin(p); });
     }},
    {"anchorMax", kAnyType,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<RectTransform>(w, ParseVector2(v), [](RectTransform& r, Vector2 p) { r.SetAnchorMax(p); });
     }},
    {"pivot", kAnyType,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<RectTransform>(w, ParseVector2(v), [](RectTransform& r, Vector2 p) { r.SetPivot(p); });
     }},
    {"pos", kAnyType,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<RectTransform>(w, ParseVector2(v), [](RectTransform& r, Vector2 p) { r.SetAnchoredPosition(p); });
     }},
    {"size", kAnyType,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<RectTransform>(w, ParseVector2(v), [](RectTransform& r, Vector2 p) { r.SetSizeDelta(p); });
     }},
    {"color", kGraphicTypes,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<Graphic>(w, ParseHexColor(v), [](Graphic& g, Color c) { g.SetColor(c); });
     }},
    {"raycast", kGraphicTypes,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<Graphic>(w, ParseBool(v), [](Graphic& g, bool b) { g.SetRaycastTarget(b); });
     }},
    {"sprite", kImageTypes,
     [](GameObject& w, std::string_view v, Context& c, int line) {
       // Exists first: a missing sprite is this file's error, with its line, not a second warning.
       const Sprite* sprite = Resources::Exists(v) ? Resources::FindSprite(v) : nullptr;
       if (sprite == nullptr) {
         Complain(c, line, "no sprite '{}' for widget '{}'; it draws as a plain colour", v, w.Name());
         // Counts as handled although nothing was set: the complaint above has already told of it,
         // and false would add a second one about the same value.
         return true;
       }
       w.GetComponent<UiImage>()->SetSprite(*sprite);
       return true;
     }},
    {"imageType", kImageTypes,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<UiImage>(w, ParseName(v, kImageTypeNames), [](UiImage& i, ImageType t) { i.SetType(t); });
     }},
    {"border", kImageTypes,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<UiImage>(w, ParseFloats<4>(v), [](UiImage& i, std::array<float, 4> b) {
         // The file's order is left, bottom, right, top: "8,4,10,6" gives left 8, bottom 4, right
         // 10 and top 6.
         i.SetBorder({b[0], b[1], b[2], b[3]});
       });
     }},
    {"fillMethod", kImageTypes,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<UiImage>(w, ParseName(v, kFillMethods), [](UiImage& i, FillMethod m) { i.SetFillMethod(m); });
     }},
    {"fillOrigin", kImageTypes,
     [](GameObject& w, std::string_view v, Context&, int) {
       UiImage& image = *w.GetComponent<UiImage>();
       // Reads the method that the fillMethod rule has just set. With fillMethod="radial", "top"
       // becomes 2; without that attribute the image still has its horizontal default and "top"
       // becomes 1.
       return Set<UiImage>(w, ParseFillOrigin(v, image.GetFillMethod()), [](UiImage& i, int o) { i.SetFillOrigin(o); });
     }},
    {"fillAmount", kImageTypes,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<UiImage>(w, ParseNumber<float>(v), [](UiImage& i, float a) { i.SetFillAmount(a); });
     }},
    {"fillClockwise", kImageTypes,
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<UiImage>(w, ParseBool(v), [](UiImage& i, bool b) { i.SetFillClockwise(b); });
     }},
    {"text", Bit(WidgetType::Text),
     [](GameObject& w, std::string_view v, Context&, int) {
       w.GetComponent<Text>()->SetText(std::string(v));
       return true;
     }},
    {"fontSize", Bit(WidgetType::Text),
     [](GameObject& w, std::string_view v, Context&, int) {
       const std::optional<int> size = ParseNumber<int>(v);
       // Zero and negative sizes are turned into "not understood" and so logged. A fraction such
       // as "12.5" fails earlier, as the int parse stops at the point.
       return Set<Text>(w, size && *size > 0 ? size : std::nullopt, [](Text& t, int s) { t.SetFontSize(s); });
     }},
    {"align", Bit(WidgetType::Text),
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<Text>(w, ParseAlignment(v), [](Text& t, Alignment a) { t.SetAlignment(a.horizontal, a.vertical); });
     }},
    {"wrap", Bit(WidgetType::Text),
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<Text>(w, ParseBool(v), [](Text& t, bool b) { t.SetWrap(b); });
     }},
    {"lineSpacing", Bit(WidgetType::Text),
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<Text>(w, ParseNumber<float>(v), [](Text& t, float s) { t.SetLineSpacing(s); });
     }},
    {"richText", Bit(WidgetType::Text),
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<Text>(w, ParseBool(v), [](Text& t, bool b) { t.SetRichText(b); });
     }},
    {"outlineColor", Bit(WidgetType::Text),
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<Text>(w, ParseHexColor(v), [](Text& t, Color c) { t.SetOutlineColor(c); });
     }},
    {"outlineWidth", Bit(WidgetType::Text),
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<Text>(w, ParseNumber<float>(v), [](Text& t, float width) { t.SetOutlineWidth(width); });
     }},
    {"interactable", kSelectableTypes,
     [](GameObject& w, std::string_view v, Context&, int) {
       const std::optional<bool> on = ParseBool(v);
       if (!on) return false;
       // The rule covers two types with no shared component to set, so both are asked for and the
       // one that is present takes the value.
       if (Button* button = w.GetComponent<Button>()) button->SetInteractable(*on);
       if (Toggle* toggle = w.GetComponent<Toggle>()) toggle->SetInteractable(*on);
       return true;
     }},
    {"isOn", Bit(WidgetType::Toggle),
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<Toggle>(w, ParseBool(v), [](Toggle& t, bool b) { t.SetIsOnWithoutNotify(b); });
     }},
    {"group", Bit(WidgetType::Toggle),
     [](GameObject& w, std::string_view v, Context& c, int line) {
       // The group may stand further down the file, so the name is only noted here. Hence the rule
       // accepts every value, and a wrong name is reported by ResolveLinks with the line kept in
       // the link.
       c.links.push_back({Link::Kind::Group, w.GetComponent<Toggle>(), std::string(v), line});
       return true;
     }},
    {"checkmark", Bit(WidgetType::Toggle),
     [](GameObject& w, std::string_view v, Context& c, int line) {
       c.links.push_back({Link::Kind::Checkmark, w.GetComponent<Toggle>(), std::string(v), line});
       return true;
     }},
    {"allowSwitchOff", Bit(WidgetType::ToggleGroup),
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<ToggleGroup>(w, ParseBool(v), [](ToggleGroup& g, bool b) { g.SetAllowSwitchOff(b); });
     }},
    {"itemSize", Bit(WidgetType::ScrollList),
     [](GameObject& w, std::string_view v, Context&, int) {
       const std::optional<float> size = ParseNumber<float>(v);
       return Set<ScrollList>(w, size && *size > 0.0f ? size : std::nullopt,
                              [](ScrollList& l, float h) { l.SetItemSize(h); });
     }},
    {"axis", Bit(WidgetType::ScrollList),
     [](GameObject& w, std::string_view v, Context&, int) {
       // Stays empty for every word but the two below, which Set then reports as false.
       std::optional<ScrollList::Axis> axis;
       if (v == "vertical") axis = ScrollList::Axis::Vertical;
       if (v == "horizontal") axis = ScrollList::Axis::Horizontal;
       return Set<ScrollList>(w, axis, [](ScrollList& l, ScrollList::Axis a) { l.SetAxis(a); });
     }},
    {"snap", Bit(WidgetType::ScrollList),
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<ScrollList>(w, ParseBool(v), [](ScrollList& l, bool b) { l.SetSnap(b); });
     }},
    {"spacing", Bit(WidgetType::ScrollList),
     [](GameObject& w, std::string_view v, Context&, int) {
       return Set<ScrollList>(w, ParseNumber<float>(v), [](ScrollList& l, float s) { l.SetSpacing(s); });
     }},
};

struct ExtraAttribute {
  std::string name;
  UiLayout::AttributeHandler handler;
};

std::vector<ExtraAttribute>& ExtraAttributes() {
  // A local static is made on first use, so handlers can be registered from other static
  // initialisers. The list is shared by all screens, and a handler must be in it before a layout
  // that uses its attribute is built.
  static std::vector<ExtraAttribute> attributes;
  return attributes;
}

const ExtraAttribute* FindExtraAttribute(std::string_view name) {
  for (const ExtraAttribute& extra : ExtraAttributes()) {
    // Points into the vector, so it holds only until a new name is registered, which may move the
    // entries.
    if (extra.name == name) return &extra;
  }
  return nullptr;
}

// Attributes the builder reads itself.
constexpr std::string_view kStructural[] = {"name", "type", "active"};

void AddComponents(GameObject& widget, WidgetType type) {
  // GetOrAdd, because a screen's root already has its RectTransform from ScreenRoot, with the
  // stretch set on it that must be kept.
  widget.GetOrAddComponent<RectTransform>();
  switch (type) {
    case WidgetType::Empty:
      return;
    case WidgetType::Image:
      widget.AddComponent<UiImage>();
      return;
    case WidgetType::Text:
      widget.AddComponent<Text>();
      return;
    case WidgetType::Button:
      widget.AddComponent<UiImage>();
      widget.AddComponent<Button>();
      return;
    case WidgetType::Toggle:
      // Buttons and toggles carry an image of their own, which is what lets the sprite, colour and
      // fill rules work on them.
      widget.AddComponent<UiImage>();
      widget.AddComponent<Toggle>();
      return;
    case WidgetType::ToggleGroup:
      widget.AddComponent<ToggleGroup>();
      return;
    case WidgetType::ScrollList:
      widget.AddComponent<ScrollList>();
      return;
  }
}

// Asks whether the name means anything to any widget type. A known name on the wrong type is left
// to ApplyAttributes, which has a clearer message for it.
bool KnownAttribute(std::string_view name) {
  for (const std::string_view structural : kStructural) {
    if (name == structural) return true;
  }
  for (const Rule& rule : kRules) {
    if (rule.name == name) return true;
  }
  return FindExtraAttribute(name) != nullptr;
}

std::string_view TypeName(WidgetType type) {
  for (const auto& [name, value] : kTypes) {
    if (value == type) return name;
  }
  // Reached only by a type that has no entry in kTypes.
  return "?";
}

void ApplyAttributes(GameObject& widget, const XmlElement& element, WidgetType type, Context& context) {
  // A separate pass in file order, since the rule loop below looks attributes up by name and would
  // pass over a misspelt one in silence.
  for (const XmlAttribute& attribute : element.attributes) {
    if (!KnownAttribute(attribute.name))
      Complain(context, attribute.line, "unknown attribute '{}' on widget '{}'", attribute.name, widget.Name());
  }
  // Walks the table, not the element, so attributes take effect in the table's order however the
  // file lists them.
  for (const Rule& rule : kRules) {
    const XmlAttribute* attribute = element.Attribute(rule.name);
    if (attribute == nullptr) continue;
    // For "text" on a Button the masks are 4 and 8, which share no bit, so the rule is not run and
    // cannot reach for a Text component that is not there.
    if ((rule.types & Bit(type)) == 0) {
      Complain(context, attribute->line, "'{}' does not apply to {} widget '{}'", rule.name, TypeName(type),
               widget.Name());
    } else if (!rule.apply(widget, attribute->value, context, attribute->line)) {
      Complain(context, attribute->line, "bad {} '{}' on widget '{}'", rule.name, attribute->value, widget.Name());
    }
  }
  // Registered attributes come last, so their handlers see a widget whose built-in attributes are
  // set. There is no type check here: a handler must cope with whatever widget carries its
  // attribute.
  for (const XmlAttribute& attribute : element.attributes) {
    const ExtraAttribute* extra = FindExtraAttribute(attribute.name);
    if (extra != nullptr && !extra->handler(widget, attribute.value)) {
      Complain(context, attribute.line, "bad {} '{}' on widget '{}'", attribute.name, attribute.value, widget.Name());
    }
  }
}

WidgetType TypeOf(const XmlElement& element, const Context& context) {
  const XmlAttribute* attribute = element.Attribute("type");
  // No type is normal and gives a plain container without a message. An unknown one is logged but
  // also built as Empty, so its children still appear.
  if (attribute == nullptr) return WidgetType::Empty;
  if (const std::optional<WidgetType> type = ParseName(attribute->value, kTypes)) return *type;
  Complain(context, attribute->line, "unknown widget type '{}'; built as Empty", attribute->value);
  return WidgetType::Empty;
}

// Declared ahead because the calls go round: Fill calls FillChildren, which calls BuildChild,
// which calls Fill for the child.
void Fill(GameObject& widget, const XmlElement& element, Context& context);

void BuildChild(const XmlElement& element, GameObject& parent, Context& context) {
  const XmlAttribute* name = element.Attribute("name");
  if (name == nullptr) Complain(context, element.line, "widget without a name");
  // A nameless widget is still built, as "widget", so one slip does not lose its subtree.
  GameObject& widget = parent.GetScene().CreateObject(name != nullptr ? name->value : "widget", &parent);
  Fill(widget, element, context);
}

// The builder each pooled item of a scroll list runs: the <item> element's widgets, made again.
ScrollList::ItemBuilder ItemBuilder(const XmlElement& item, const Context& context) {
  // The element and file name are copied into the lambda, because the list may run it long after
  // the parsed document and this Context are gone. It is mutable so that `first` can change
  // between runs.
  return [item, file = context.file, first = true](GameObject& object) mutable {
    // The item is its own `screen`, so each item's toggles find the marks and groups inside that
    // item. The last value is `quiet`: false on the first run, true after it.
    Context own{file, &object, {}, !first};
    first = false;
    if (const XmlAttribute* name = item.Attribute("name")) object.SetName(name->value);
    // Fill sees that the object is its context's screen and resolves the item's links itself.
    Fill(object, item, own);
  };
}

void ResolveLinks(Context& context);

// The widget's own components and attributes, without its children; its type.
WidgetType FillOwn(GameObject& widget, const XmlElement& element, Context& context) {
  // Kept apart from the children so that a hidden screen can have this half at once. The
  // components must be added before the attributes, which look them up.
  const WidgetType type = TypeOf(element, context);
  AddComponents(widget, type);
  ApplyAttributes(widget, element, type, context);
  return type;
}

void FillChildren(GameObject& widget, const XmlElement& element, WidgetType type, Context& context) {
  for (const XmlElement& child : element.children) {
    if (child.name == "widget") {
      BuildChild(child, widget, context);
    } else if (child.name == "item" && type == WidgetType::ScrollList) {
      // Nothing is built here; the list gets a builder to run when it needs items. An <item> in
      // another type of widget falls through to the complaint below.
      widget.GetComponent<ScrollList>()->SetItemBuilder(ItemBuilder(child, context));
    } else {
      Complain(context, child.line, "unexpected <{}> in widget '{}'", child.name, widget.Name());
    }
  }
}

void Fill(GameObject& widget, const XmlElement& element, Context& context) {
  // FillOwn is an argument, so it runs before FillChildren: the widget has its components and
  // attributes before the first child is made.
  FillChildren(widget, element, FillOwn(widget, element, context), context);
  if (const XmlAttribute* active = element.Attribute("active")) {
    const std::optional<bool> on = ParseBool(active->value);
    if (!on) Complain(context, active->line, "bad active '{}' on widget '{}'", active->value, widget.Name());
    // Set after the subtree is built. A value that is neither "true" nor "false" has been logged
    // above and counts as true, so the widget stays visible.
    widget.SetActive(on.value_or(true));
  }
  // True only for the root of this context, so nested widgets leave their links waiting until
  // every name in the tree exists.
  if (context.screen == &widget) ResolveLinks(context);
}

// Depth first, the widget's own subtree included, hidden widgets too.
GameObject* FindDescendant(const Transform& from, std::string_view name) {
  for (int i = 0; i < from.ChildCount(); ++i) {
    GameObject& child = from.GetChild(i)->GetGameObject();
    // `from` itself is not tested. Where names repeat, a child's whole subtree is searched before
    // its next sibling, so a deeper match can win over a shallower one further on. An object being
    // destroyed is not returned, but the search still goes through its children.
    if (child.Name() == name && !child.IsDestroying()) return &child;
    if (GameObject* deeper = FindDescendant(child.GetTransform(), name)) return deeper;
  }
  return nullptr;
}

void ResolveLinks(Context& context) {
  for (const Link& link : context.links) {
    Toggle* toggle = link.toggle.Get();
    if (toggle == nullptr) continue;
    if (link.kind == Link::Kind::Checkmark) {
      // The toggle's own subtree comes first, so many toggles can each have a child of the same
      // name and get their own; only then is the whole screen searched.
      GameObject* mark = FindDescendant(toggle->GetTransform(), link.name);
      if (mark == nullptr) mark = FindDescendant(context.screen->GetTransform(), link.name);
      if (mark == nullptr) Complain(context, link.line, "no checkmark widget '{}'", link.name);
      // Also run with null when nothing was found, so a wrong name leaves the toggle with no
      // checkmark.
      toggle->SetCheckmark(mark);
      continue;
    }
    // Searches below the context's screen and not the root itself. For a toggle in a scroll list
    // item that means inside the item, so a group outside it is not found.
    GameObject* holder = FindDescendant(context.screen->GetTransform(), link.name);
    ToggleGroup* group = holder != nullptr ? holder->GetComponent<ToggleGroup>() : nullptr;
    // Covers both a missing widget and one that has no ToggleGroup component.
    if (group == nullptr) Complain(context, link.line, "no toggle group '{}'", link.name);
    toggle->SetGroup(group);
  }
  // Emptied so that resolving again with the same context does not repeat the work or its
  // messages.
  context.links.clear();
}

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with free and not
  // delete. If it fails, the raw name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

// A hidden screen's widgets, made when they are first asked for or the screen is first shown, while
// it is still hidden: they wake after the screen's own components, as they do in a screen built whole.
// It comes before the screen's own components, so that a screen shown some other way still has them
// before those wake. The root's own attributes were applied when it was made.
class UiLayout::PendingWidgets : public Component {
 public:
  PendingWidgets(XmlElement root, WidgetType type, Context context)
      : root_(std::move(root)), type_(type), context_(std::move(context)) {}

  void Awake() override { Make(); }

  void Make() {
    // Both MakeWidgets and Awake lead here, in either order, and the widgets must be made just
    // once.
    if (made_) return;
    // Set before the work starts: an attribute handler that calls FindObject on this screen comes
    // back here through MakeWidgets, and must not start a second build.
    made_ = true;
    FillChildren(GetGameObject(), root_, type_, context_);
    // Fill is not run for a hidden root, so the links are resolved here, including those that the
    // root's own attributes left in the context.
    ResolveLinks(context_);
    // Frees the parsed tree, which is not needed again; item builders hold copies of their own.
    root_ = {};
  }

 private:
  XmlElement root_;
  WidgetType type_;
  Context context_;
  bool made_ = false;
};

namespace {

std::optional<std::string> LayoutText(std::string_view screenName) {
  std::optional<std::string> text = Resources::LoadText(fmt::format("UI/{}", screenName));
  // The path is loaded without an extension, while the message adds ".xml" to match the file name
  // used in the other messages.
  if (!text) Log::Error("UI/{}.xml: layout not found", screenName);
  return text;
}

// The file's root element when it is a well-formed <screen>; nothing, and the reason logged, otherwise.
std::optional<XmlElement> ScreenElement(std::string_view text, const std::string& file) {
  XmlDocument document = LayoutDocument::Parse(text);
  if (!document.root) {
    Log::Error("{}:{}: {}", file, document.errorLine, document.error);
    return std::nullopt;
  }
  if (document.root->name != "screen") {
    Log::Error("{}:{}: the root element must be <screen>, not <{}>", file, document.root->line, document.root->name);
    return std::nullopt;
  }
  // The move is spelt out because a member of a local is not moved on return by itself; without it
  // the whole tree would be copied.
  return std::move(document.root);
}

GameObject& ScreenRoot(std::string_view screenName, GameObject& parent) {
  GameObject& screen = parent.GetScene().CreateObject(std::string(screenName), &parent);
  RectTransform* rect = screen.AddComponent<RectTransform>();
  // Anchors at opposite corners with no extra size make the root as large as its parent. They are
  // set before the file's attributes, so the <screen> element can still override them.
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({1.0f, 1.0f});
  rect->SetSizeDelta({0.0f, 0.0f});
  return screen;
}

}  // namespace

GameObject* UiLayout::Build(std::string_view screenName, GameObject& parent) {
  const std::optional<std::string> text = LayoutText(screenName);
  return text ? BuildFromText(*text, screenName, parent) : nullptr;
}

GameObject* UiLayout::BuildFromText(std::string_view text, std::string_view screenName, GameObject& parent) {
  const std::string file = fmt::format("UI/{}.xml", screenName);
  const std::optional<XmlElement> root = ScreenElement(text, file);
  // Checked before ScreenRoot, so a refused file leaves no empty object under the parent.
  if (!root) return nullptr;
  GameObject& screen = ScreenRoot(screenName, parent);
  // Naming the root as the context's screen is what makes Fill resolve the links at its end.
  Context context{file, &screen, {}, false};
  Fill(screen, *root, context);
  return &screen;
}

GameObject* UiLayout::BuildHidden(std::string_view screenName, GameObject& parent) {
  const std::optional<std::string> text = LayoutText(screenName);
  return text ? BuildHiddenFromText(*text, screenName, parent) : nullptr;
}

GameObject* UiLayout::BuildHiddenFromText(std::string_view text, std::string_view screenName, GameObject& parent) {
  const std::string file = fmt::format("UI/{}.xml", screenName);
  std::optional<XmlElement> root = ScreenElement(text, file);
  if (!root) return nullptr;
  GameObject& screen = ScreenRoot(screenName, parent);
  // Must come before the components are added: PendingWidgets makes the children when it wakes,
  // and on an active screen that could happen at once.
  screen.SetActive(false);
  Context context{file, &screen, {}, false};
  // FillOwn and not Fill, so the children wait, and an "active" attribute on the root is not read.
  // It must run before the move below empties the element.
  const WidgetType type = FillOwn(screen, *root, context);
  // The context goes along with its links, its file name for later messages, and the pointer to
  // the root.
  screen.AddComponent<PendingWidgets>(std::move(*root), type, std::move(context));
  return &screen;
}

void UiLayout::MakeWidgets(const GameObject& screen) {
  // The component stays on the screen after its work is done, so further calls find it and return
  // at once.
  if (PendingWidgets* pending = screen.GetComponent<PendingWidgets>()) pending->Make();
}

void UiLayout::AddAttribute(std::string name, AttributeHandler handler) {
  for (ExtraAttribute& extra : ExtraAttributes()) {
    // Replacing in place keeps names unique, which FindExtraAttribute relies on, as it stops at
    // the first match.
    if (extra.name == name) {
      extra.handler = std::move(handler);
      return;
    }
  }
  ExtraAttributes().push_back({std::move(name), std::move(handler)});
}

GameObject* UiLayout::FindObject(const GameObject& screen, std::string_view path) {
  // A hidden screen may have no children yet, and without this every lookup on it would fail.
  MakeWidgets(screen);
  const size_t slash = path.find('/');
  // Only the first name is searched for at any depth. For "btn_start/label" that is "btn_start",
  // and "label" is then looked up from it; with no slash the whole path is the name.
  GameObject* found = FindDescendant(screen.GetTransform(), path.substr(0, slash));
  if (found != nullptr && slash != std::string_view::npos) {
    Transform* rest = found->GetTransform().Find(path.substr(slash + 1));
    // If the first match lacks the rest of the path, the search ends there; another widget of the
    // same first name is not tried.
    found = rest != nullptr ? &rest->GetGameObject() : nullptr;
  }
  if (found == nullptr) Log::Error("{}: no widget '{}'", screen.Name(), path);
  return found;
}

void UiLayout::LogMissingComponent(const GameObject& screen, std::string_view path, const std::type_info& type) {
  Log::Error("{}: widget '{}' has no {}", screen.Name(), path, ReadableTypeName(type));
}

}  // namespace engine
