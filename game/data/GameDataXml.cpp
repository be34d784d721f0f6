// Writing and reading the record's XML. One table lists the saved members in their order; value
// formats follow XML Schema (decimal integers, true/false, shortest floats, lossless date-times).
#include "game/data/GameDataXml.h"

#include "game/data/ConfigColumn.h"
#include "game/data/GameDataRepair.h"
#include "game/data/XmlNesting.h"
#include "game/data/XmlSpace.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <pugixml.hpp>

#include <array>
#include <cstdlib>
#include <variant>

namespace game {
namespace {

// Write puts this mark in front of the text, and Read strips it again before parsing.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Opens the root element by hand, so its name must stay the same as kRoot, which Write uses for
// the closing tag. Both namespace declarations carry a prefix, so IsRecordRoot does not take them
// for a default namespace.
constexpr std::string_view kHead =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<GameData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">";
constexpr std::string_view kRoot = "GameData";
// This name and kItem are also passed to pugixml through data(), which needs a terminated string.
// That holds because both are views of whole literals.
constexpr std::string_view kWeapon = "FuWuQiProperty";
constexpr std::string_view kItem = "int";

using Problems = std::vector<std::string>;

// Collects the document in one string. Element names are written unescaped and so must be valid
// XML names; only the text given to Value is escaped.
class Writer {
 public:
  void Raw(std::string_view text) { out_ += text; }
  void Open(std::string_view name) { out_ += fmt::format("<{}>", name); }
  void Close(std::string_view name) { out_ += fmt::format("</{}>", name); }
  void Value(std::string_view name, std::string_view value) {
    // An empty text is written as a single self-closing element, which still differs from no
    // element at all.
    if (value.empty()) {
      out_ += fmt::format("<{} />", name);
      return;
    }
    Open(name);
    Escaped(value);
    Close(name);
  }
  // Moves the text out, so the writer is finished after this call.
  std::string Take() { return std::move(out_); }

 private:
  // Quotes need no escape, because values are written only as element text and not inside
  // attributes.
  void Escaped(std::string_view text) {
    for (const char c : text) {
      switch (c) {
        case '&':
          out_ += "&amp;";
          break;
        case '<':
          out_ += "&lt;";
          break;
        case '>':
          out_ += "&gt;";
          break;
        default:
          out_ += c;
      }
    }
  }

  std::string out_;
};

// ---- value formats: Format, Parse and what a bad value is not -------------------------------

std::string Format(int32_t value) { return fmt::format("{}", value); }
std::string Format(bool value) { return value ? "true" : "false"; }
std::string Format(float value) { return GameDataXml::FormatFloat(value); }
std::string Format(const DateTime& value) { return value.ToString(); }
std::string Format(const BigInteger& value) { return value.ToString(); }

// Declared without a body, so that saving a member of a type without a codec fails to compile. The
// kWhat of a codec completes the message "... is not an integer".
template <typename T>
struct Codec;

template <>
struct Codec<int32_t> {
  static constexpr std::string_view kWhat = "an integer";
  static std::optional<int32_t> Parse(std::string_view text) {
    int32_t value = 0;
    // A null result means success here; anything else is turned into "no value".
    if (ParseConfigField(text, value, false) != nullptr) return std::nullopt;
    return value;
  }
};

template <>
struct Codec<bool> {
  static constexpr std::string_view kWhat = "true or false";
  static std::optional<bool> Parse(std::string_view text) {
    text = TrimXmlSpace(text);
    // Both spellings of XML Schema are read, while Format writes only the words.
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
  }
};

template <>
struct Codec<float> {
  static constexpr std::string_view kWhat = "a number";
  static std::optional<float> Parse(std::string_view text) {
    text = TrimXmlSpace(text);
    // These are the spellings FormatFloat writes for values without digits. They are matched with
    // exact case before the numeric parser sees the text.
    if (text == "INF") return INFINITY;
    if (text == "-INF") return -INFINITY;
    if (text == "NaN") return NAN;
    float value = 0.0f;
    if (ParseConfigField(text, value, false) != nullptr) return std::nullopt;
    return value;
  }
};

template <>
struct Codec<DateTime> {
  static constexpr std::string_view kWhat = "a date";
  static std::optional<DateTime> Parse(std::string_view text) { return DateTime::Parse(text); }
};

template <>
struct Codec<BigInteger> {
  static constexpr std::string_view kWhat = "a decimal integer";
  static std::optional<BigInteger> Parse(std::string_view text) { return BigInteger::Parse(TrimXmlSpace(text)); }
};

template <>
struct Codec<std::string> {
  static constexpr std::string_view kWhat = "a text";
  // Taken as it is, spaces included, and never refused.
  static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
};

// ---- reading ---------------------------------------------------------------------------------

template <typename T>
bool ReadInto(const pugi::xml_node& node, T& field, Problems& problems) {
  const std::string_view text = node.text().get();
  std::optional<T> value = Codec<T>::Parse(text);
  if (!value) {
    // A bad value is noted and the field left untouched, so one damaged element does not cost the
    // rest of the record. The false result tells lists and properties to skip the value.
    problems.push_back(fmt::format("{}: \"{}\" is not {}; the default is kept", node.path(), text, Codec<T>::kWhat));
    return false;
  }
  field = std::move(*value);
  return true;
}

// Converting a decimal text costs the square of its digits: one longer than any balance may be is not
// converted but taken as the largest balance (0 when negative).
bool ReadInto(const pugi::xml_node& node, BigInteger& field, Problems& problems) {
  const std::string_view text = TrimXmlSpace(node.text().get());
  std::string_view digits = text.substr(text.starts_with('-') || text.starts_with('+') ? 1 : 0);
  // Leading zeros do not count towards the length: "-000123" leaves "123". For a text of zeros
  // only, the search finds nothing and the minimum removes the whole view.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  // Text that is no decimal number goes the general way too, which reports it. A number of exactly
  // 61 digits is converted even if it exceeds 10^60, and MendAmount lowers it later. The explicit
  // template argument selects the general version; without it this overload would call itself.
  if (!BigInteger::IsDecimal(text) || digits.size() <= static_cast<size_t>(GameDataRepair::kMaxBalanceDigits)) {
    return ReadInto<BigInteger>(node, field, problems);
  }
  const bool negative = text.starts_with('-');
  field = negative ? BigInteger(0) : GameDataRepair::MaxBalance();
  problems.push_back(fmt::format("{}: a number of {} digits is beyond the largest balance; {} is kept", node.path(),
                                 digits.size(), negative ? "0" : "10^60"));
  // The field now holds a usable value, so this counts as read although a problem was noted;
  // PropertyMember then passes it to the setter.
  return true;
}

bool ReadInto(const pugi::xml_node& node, std::optional<std::string>& field, Problems&) {
  // An element that is present gives a value even when it is empty; only a missing one leaves the
  // field as it was.
  field = node.text().get();
  return true;
}

// Items are appended to what the list already holds.
bool ReadInto(const pugi::xml_node& node, std::vector<int32_t>& list, Problems& problems) {
  // An unreadable item is noted and left out, so the items after it move up one position. Children
  // with other names are ignored.
  for (const pugi::xml_node& item : node.children(kItem.data())) {
    int32_t value = 0;
    if (ReadInto(item, value, problems)) list.push_back(value);
  }
  return true;
}

// Ties an element name to a weapon's member. Reading and writing both visit this one table, and
// the type held by the variant picks the matching ReadInto or WriteValue overload.
struct WeaponField {
  std::string_view name;
  std::variant<int32_t FuWuQiProperty::*, BigInteger FuWuQiProperty::*, std::vector<int32_t> FuWuQiProperty::*> field;
};

// The names are part of the save format: after a rename, older files would lose that value. The
// order is the order of writing. The size must match the entries, because a missing one would
// leave a null member pointer.
constexpr std::array<WeaponField, 7> kWeaponFields = {{
    {"PROPERTY_TYPE", &FuWuQiProperty::PROPERTY_TYPE},
    {"PROPERTY_ATK_LV", &FuWuQiProperty::PROPERTY_ATK_LV},
    {"PROPERTY_STRENGTH_LV", &FuWuQiProperty::PROPERTY_STRENGTH_LV},
    {"PROPERTY_COST_LV", &FuWuQiProperty::PROPERTY_COST_LV},
    {"PROPERTY_EARNINGS_LV", &FuWuQiProperty::PROPERTY_EARNINGS_LV},
    {"PROPERTY_SELL_PRICE", &FuWuQiProperty::PROPERTY_SELL_PRICE},
    {"hasProperty", &FuWuQiProperty::hasProperty},
}};

FuWuQiProperty ReadWeapon(const pugi::xml_node& node, Problems& problems) {
  // Begins with a default weapon, so elements that are missing or unreadable keep its values.
  // Unknown elements are skipped, and of a repeated one the last readable value stays.
  FuWuQiProperty weapon;
  for (const pugi::xml_node& child : node.children()) {
    for (const WeaponField& entry : kWeaponFields) {
      if (entry.name != child.name()) continue;
      std::visit(
          [&](auto member) {
            // An array: the element's items replace the old ones.
            if constexpr (std::is_same_v<decltype(member), std::vector<int32_t> FuWuQiProperty::*>) {
              (weapon.*member).clear();
            }
            ReadInto(child, weapon.*member, problems);
          },
          entry.field);
    }
  }
  return weapon;
}

bool ReadInto(const pugi::xml_node& node, std::optional<FuWuQiProperty>& field, Problems& problems) {
  // The element's presence alone creates the weapon, even if none of its fields can be read. Its
  // type is checked later by MendDay7Weapon.
  field = ReadWeapon(node, problems);
  return true;
}

bool ReadInto(const pugi::xml_node& node, std::vector<FuWuQiProperty>& list, Problems& problems) {
  // Weapons are added without a limit or a check of their type; MendWeaponPool applies both after
  // the load.
  for (const pugi::xml_node& item : node.children(kWeapon.data())) list.push_back(ReadWeapon(item, problems));
  return true;
}

// ---- writing ---------------------------------------------------------------------------------

template <typename T>
void WriteValue(Writer& writer, std::string_view name, const T& value) {
  writer.Value(name, Format(value));
}

void WriteValue(Writer& writer, std::string_view name, const std::string& value) { writer.Value(name, value); }

void WriteValue(Writer& writer, std::string_view name, const std::optional<std::string>& value) {
  // No value means no element, whereas an empty text gives an empty element, so reading can tell
  // the two apart.
  if (value) writer.Value(name, *value);
}

void WriteValue(Writer& writer, std::string_view name, const std::vector<int32_t>& items) {
  // An empty list is still written as an empty element. For an array member this matters: its
  // reader clears the defaults only when it meets the element.
  if (items.empty()) {
    writer.Value(name, "");
    return;
  }
  writer.Open(name);
  for (const int32_t item : items) writer.Value(kItem, Format(item));
  writer.Close(name);
}

void WriteWeaponFields(Writer& writer, const FuWuQiProperty& weapon) {
  for (const WeaponField& entry : kWeaponFields) {
    std::visit(
        [&](auto member) {
          // No properties stand for none: no element, as for the record's own missing lists.
          if constexpr (std::is_same_v<decltype(member), std::vector<int32_t> FuWuQiProperty::*>) {
            // Returns from the lambda only, so the loop goes on with the weapon's next field.
            if ((weapon.*member).empty()) return;
          }
          WriteValue(writer, entry.name, weapon.*member);
        },
        entry.field);
  }
}

void WriteValue(Writer& writer, std::string_view name, const std::optional<FuWuQiProperty>& weapon) {
  if (!weapon) return;
  writer.Open(name);
  WriteWeaponFields(writer, *weapon);
  writer.Close(name);
}

void WriteValue(Writer& writer, std::string_view name, const std::vector<FuWuQiProperty>& weapons) {
  writer.Open(name);
  for (const FuWuQiProperty& weapon : weapons) {
    writer.Open(kWeapon);
    WriteWeaponFields(writer, weapon);
    writer.Close(kWeapon);
  }
  writer.Close(name);
}

// ---- the saved members -----------------------------------------------------------------------

struct Member {
  // One saved member: its element name and two plain functions. The lambdas that fill them capture
  // nothing, which is what lets them convert to function pointers.
  std::string_view name;
  void (*write)(Writer&, std::string_view, const GameData&);
  void (*read)(const pugi::xml_node&, GameData&, Problems&);
};

// An empty list member is written as no element at all: the record's "none".
template <auto Field, bool omitWhenEmpty = false>
constexpr Member FieldMember(std::string_view name) {
  // The member pointer is a template argument, so each instantiation has its field built in and
  // needs no stored state.
  return {
      name,
      [](Writer& writer, std::string_view element, const GameData& data) {
        // Decided at compile time, so members whose type has no empty() can use the same template.
        if constexpr (omitWhenEmpty) {
          if ((data.*Field).empty()) return;
        }
        WriteValue(writer, element, data.*Field);
      },
      [](const pugi::xml_node& node, GameData& data, Problems& problems) { ReadInto(node, data.*Field, problems); }};
}

// An array: the element's items replace the default ones.
template <auto Field>
constexpr Member ArrayMember(std::string_view name) {
  // Writing stays as in FieldMember and only the reader is replaced. Without the clearing, four
  // default entries and four saved ones would add up to eight.
  Member member = FieldMember<Field>(name);
  member.read = [](const pugi::xml_node& node, GameData& data, Problems& problems) {
    (data.*Field).clear();
    ReadInto(node, data.*Field, problems);
  };
  return member;
}

// Read and written through the property, so that the setter's rule (the cash ceiling) applies.
template <auto Get, auto Set>
constexpr Member PropertyMember(std::string_view name) {
  return {name,
          [](Writer& writer, std::string_view element, const GameData& data) {
            WriteValue(writer, element, (data.*Get)());
          },
          [](const pugi::xml_node& node, GameData& data, Problems& problems) {
            // The decay yields a plain value type even if the getter returns a constant reference.
            // When the text cannot be read the setter is not called and the default stays.
            std::decay_t<decltype((data.*Get)())> value{};
            if (ReadInto(node, value, problems)) (data.*Set)(value);
          }};
}

// The order here is the order of writing; reading follows the document and looks each name up. The
// size must match the entries, since a missing one would leave null functions for Write to call.
// MONEY_COUNT is read through LoadMONEY_COUNT, not through the setter the repairs use.
const std::array<Member, 34> kMembers = {
    FieldMember<&GameData::key>("key"),
    FieldMember<&GameData::TIME_GET_GOLD_LAST>("TIME_GET_GOLD_LAST"),
    FieldMember<&GameData::FUWUQI_ID>("FUWUQI_ID"),
    FieldMember<&GameData::FUWUQI_POOL, true>("FUWUQI_POOL"),
    FieldMember<&GameData::FUWUQI_NEW_POOL>("FUWUQI_NEW_POOL"),
    FieldMember<&GameData::PLAYER_SHOTSPEED_LV>("PLAYER_SHOTSPEED_LV"),
    FieldMember<&GameData::PLAYER_ATK_LV>("PLAYER_ATK_LV"),
    FieldMember<&GameData::HEXIN_POOL>("HEXIN_POOL"),
    FieldMember<&GameData::HEXIN_CHIP_COUNT, true>("HEXIN_CHIP_COUNT"),
    FieldMember<&GameData::num_yamaxun>("num_yamaxun"),
    FieldMember<&GameData::ACTIVITE_ENDTIME_MONEY>("ACTIVITE_ENDTIME_MONEY"),
    FieldMember<&GameData::rated>("rated"),
    ArrayMember<&GameData::teach>("teach"),
    FieldMember<&GameData::SWITCH_SHOT_SHAKE>("SWITCH_SHOT_SHAKE"),
    FieldMember<&GameData::LOTTERY_TIME_FREE_ADS>("LOTTERY_TIME_FREE_ADS"),
    FieldMember<&GameData::LOTTERY_TIME_FREE>("LOTTERY_TIME_FREE"),
    FieldMember<&GameData::LOTTERY_TIMES_FREE_ADS>("LOTTERY_TIMES_FREE_ADS"),
    FieldMember<&GameData::SHARE_TIME>("SHARE_TIME"),
    FieldMember<&GameData::SHARE_TIMES_MONEY>("SHARE_TIMES_MONEY"),
    FieldMember<&GameData::CURRENT_LEVEL_COUNT>("CURRENT_LEVEL_COUNT"),
    FieldMember<&GameData::UNLOCK_LEVEL_COUNT>("UNLOCK_LEVEL_COUNT"),
    FieldMember<&GameData::REWARD_DAY7_WUQI>("REWARD_DAY7_WUQI"),
    FieldMember<&GameData::TIME_DAY_LOGIN>("TIME_DAY_LOGIN"),
    FieldMember<&GameData::DAY_LOGIN>("DAY_LOGIN"),
    FieldMember<&GameData::DAY_GETED>("DAY_GETED"),
    PropertyMember<&GameData::HEXIN_ID, &GameData::SetHEXIN_ID>("HEXIN_ID"),
    PropertyMember<&GameData::activiteType, &GameData::SetactiviteType>("activiteType"),
    PropertyMember<&GameData::ACTIVITE_MONEY_STATE, &GameData::SetACTIVITE_MONEY_STATE>("ACTIVITE_MONEY_STATE"),
    PropertyMember<&GameData::MONEY_COUNT, &GameData::LoadMONEY_COUNT>("MONEY_COUNT"),
    PropertyMember<&GameData::BOX_COUNT, &GameData::SetBOX_COUNT>("BOX_COUNT"),
    PropertyMember<&GameData::BOX_COUNT_3STAR, &GameData::SetBOX_COUNT_3STAR>("BOX_COUNT_3STAR"),
    PropertyMember<&GameData::GOLD_COUNT, &GameData::SetGOLD_COUNT>("GOLD_COUNT"),
    PropertyMember<&GameData::TICKETS_COUNT, &GameData::SetTICKETS_COUNT>("TICKETS_COUNT"),
    PropertyMember<&GameData::DIAMOND_COUNT, &GameData::SetDIAMOND_COUNT>("DIAMOND_COUNT"),
};

// Names must match exactly. Null means that the record has no such member, and Read then passes
// over the element.
const Member* FindMember(std::string_view name) {
  for (const Member& member : kMembers) {
    if (member.name == name) return &member;
  }
  return nullptr;
}

// A root with a default namespace of its own is another document type.
bool IsRecordRoot(const pugi::xml_node& root) {
  const pugi::xml_attribute ns = root.attribute("xmlns");
  // The prefixed declarations in kHead have other attribute names and do not count. An empty xmlns
  // is accepted, as it stands for no namespace.
  return root.name() == kRoot && (!ns || std::string_view(ns.value()).empty());
}

}  // namespace

std::string GameDataXml::Write(const GameData& data) {
  Writer writer;
  writer.Raw(kByteOrderMark);
  writer.Raw(kHead);
  // Each entry decides for itself whether to write an element, so members without a value leave no
  // trace in the text.
  for (const Member& member : kMembers) member.write(writer, member.name, data);
  writer.Close(kRoot);
  return writer.Take();
}

// Ends in one of two ways: an error and no record when the document as a whole is unusable, or a
// record together with the problems of single values.
XmlSaver::Parsed GameDataXml::Read(std::string_view text) {
  XmlSaver::Parsed parsed;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  pugi::xml_document document;
  // The whitespace flag keeps a text of spaces only when it is the sole content of its element; by
  // default pugixml drops it. The parser works on its own copy, so the caller's text is not
  // changed.
  const pugi::xml_parse_result result = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (!result) {
    parsed.error = fmt::format("not well-formed XML at byte {}: {}", result.offset, result.description());
    return parsed;
  }
  // Checked before anything is read from the tree, so the reading below meets only a bounded
  // depth.
  if (NestedDeeperThan(document)) {
    parsed.error = fmt::format("elements nested deeper than {}", kMaxXmlNesting);
    return parsed;
  }
  const pugi::xml_node root = document.document_element();
  if (!IsRecordRoot(root)) {
    parsed.error = fmt::format("the document is a <{}>, not a GameData record", root.name());
    return parsed;
  }
  // Created only once the document is accepted, and with all defaults in place, so a member
  // missing from an older or shorter file keeps its default.
  GameData& data = parsed.record.emplace();
  for (const pugi::xml_node& child : root.children()) {
    // An unknown element is skipped without a problem entry, and the next save no longer contains
    // it.
    if (const Member* member = FindMember(child.name())) member->read(child, data, parsed.problems);
  }
  return parsed;
}

std::string GameDataXml::FormatFloat(float value) {
  // These values come first because to_chars would give them no exponent to split at, and their
  // spelling must be the one Codec<float> reads.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[32];
  // Without a precision, to_chars gives the fewest digits that read back as the same float. The
  // longest such text, like "-1.1754944e-38", is well within the 32 characters.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  // Shortest digits as "-d.ddde+XX"; laid out in fixed notation unless the exponent is far out.
  const std::string_view scientific(buffer, static_cast<size_t>(end - buffer));
  const size_t e = scientific.find('e');
  const bool negative = scientific.starts_with('-');
  // Sign, digits and exponent are taken apart: 1234.5 arrives as "1.2345e+03" and gives the digits
  // "12345" and the exponent 3.
  std::string digits(scientific.substr(negative ? 1 : 0, e - (negative ? 1 : 0)));
  std::erase(digits, '.');
  // The buffer is not terminated: read the exponent within the view only.
  const std::string_view exponentText = scientific.substr(e + 1);
  int exponent = 0;
  // from_chars accepts a minus but no plus, so a plus is stepped over.
  std::from_chars(exponentText.data() + (exponentText.starts_with('+') ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  const std::string sign = negative ? "-" : "";
  // Fixed notation covers exponents -4 to 8: 0.0001 is written out, while 0.00001 becomes "1E-05"
  // and 1000000000 becomes "1E+09".
  if (exponent <= -5 || exponent >= 9) {
    // A single digit gets no decimal point, which would have nothing after it.
    const std::string mantissa = digits.size() == 1 ? digits : digits.substr(0, 1) + "." + digits.substr(1);
    return fmt::format("{}{}E{}{:02}", sign, mantissa, exponent < 0 ? '-' : '+', std::abs(exponent));
  }
  // One zero fewer than the exponent's size follows the point: 0.05 has the digit "5" and the
  // exponent -2, giving "0.05".
  if (exponent < 0) return sign + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  // The number of digits before the decimal point. For 1500 it is 4 with the digits "15", so two
  // zeros are appended; for 1234.5 it is also 4, and the fifth digit goes behind the point.
  const size_t point = static_cast<size_t>(exponent) + 1;
  if (digits.size() <= point) return sign + digits + std::string(point - digits.size(), '0');
  return sign + digits.substr(0, point) + "." + digits.substr(point);
}

}  // namespace game
