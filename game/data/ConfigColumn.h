// One column of a configuration table: the attribute name and the row field it fills, parsed by the field's type.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// Each parser stores `text` in the field and returns nullptr, or returns why the text does not fit.
// `decimal`: a text column that must hold a decimal integer (hit points, attack, prices).
const char* ParseConfigField(std::string_view text, int32_t& field, bool decimal);
const char* ParseConfigField(std::string_view text, float& field, bool decimal);
const char* ParseConfigField(std::string_view text, std::string& field, bool decimal);

// The sensible values of a number column. Every number of the tables is a count, a level, a chance,
// a rate, a price or hit points: none is negative unless a column says so.
struct ConfigRange {
  double low = 0.0;
  double high = std::numeric_limits<double>::max();
};

// A decimal column holds at most this many digits: far beyond the tables' values (about 10^31),
// and short enough that no sum of them nears the largest balance a save may hold.
inline constexpr size_t kMaxTableDigits = 40;

// Why a parsed value lies outside `range` (decimal texts: negative, or longer than kMaxTableDigits);
// none when it fits. Texts that are not decimal always fit.
std::optional<std::string> ConfigFieldOutOfRange(int32_t value, bool decimal, ConfigRange range);
std::optional<std::string> ConfigFieldOutOfRange(float value, bool decimal, ConfigRange range);
std::optional<std::string> ConfigFieldOutOfRange(const std::string& value, bool decimal, ConfigRange range);

template <typename Row>
class ConfigColumn {
 public:
  template <typename Field>
  ConfigColumn(std::string name, Field Row::*member, bool decimal = false, ConfigRange range = {})
      : name_(std::move(name)), member_(member), parse_(&ParseAs<Field>), decimal_(decimal), range_(range) {}
  template <typename Field>
  ConfigColumn(std::string name, Field Row::*member, ConfigRange range)
      : ConfigColumn(std::move(name), member, false, range) {}

  const std::string& Name() const { return name_; }
  // Why `text` cannot fill the column (unparsable, or outside the column's range); none when it did.
  std::optional<std::string> Parse(Row& row, std::string_view text) const {
    return parse_(row, member_, text, decimal_, range_);
  }

 private:
  using Member = std::variant<int32_t Row::*, float Row::*, std::string Row::*>;

  // Instantiated only for the field types a row really has.
  template <typename Field>
  static std::optional<std::string> ParseAs(Row& row, const Member& member, std::string_view text, bool decimal,
                                            ConfigRange range) {
    Field& field = row.*std::get<Field Row::*>(member);
    if (const char* problem = ParseConfigField(text, field, decimal)) return problem;
    return ConfigFieldOutOfRange(field, decimal, range);
  }

  std::string name_;
  Member member_;
  std::optional<std::string> (*parse_)(Row&, const Member&, std::string_view, bool, ConfigRange);
  bool decimal_;
  ConfigRange range_;
};

template <typename Row>
using ConfigColumns = std::vector<ConfigColumn<Row>>;

}  // namespace game
