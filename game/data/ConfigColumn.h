// One column of a configuration table: the attribute name and the row field it fills, parsed by the field's type.
#pragma once

#include <cstdint>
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

template <typename Row>
class ConfigColumn {
 public:
  template <typename Field>
  ConfigColumn(std::string name, Field Row::*member, bool decimal = false)
      : name_(std::move(name)), member_(member), parse_(&ParseAs<Field>), decimal_(decimal) {}

  const std::string& Name() const { return name_; }
  const char* Parse(Row& row, std::string_view text) const { return parse_(row, member_, text, decimal_); }

 private:
  using Member = std::variant<int32_t Row::*, float Row::*, std::string Row::*>;

  // Instantiated only for the field types a row really has.
  template <typename Field>
  static const char* ParseAs(Row& row, const Member& member, std::string_view text, bool decimal) {
    return ParseConfigField(text, row.*std::get<Field Row::*>(member), decimal);
  }

  std::string name_;
  Member member_;
  const char* (*parse_)(Row&, const Member&, std::string_view, bool);
  bool decimal_;
};

template <typename Row>
using ConfigColumns = std::vector<ConfigColumn<Row>>;

}  // namespace game
