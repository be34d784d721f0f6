// A row of the weapon table: strength and firepower values and prices of all ten weapon types at one level.
#pragma once

#include "game/data/ConfigColumn.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

struct armsConfig {
  static constexpr std::string_view kTableName = "armsConfig";
  static constexpr int kWeaponTypes = 10;
  // The frost weapon has no firepower columns; its firepower and price read as "0".
  static constexpr int kTypeWithoutFirepower = 7;
  static const ConfigColumns<armsConfig>& Columns();

  // The four values of weapon type `p_type` (0 to 9); "0" for any other type.
  const std::string& Strength(int p_type) const;
  const std::string& StrengthExpend(int p_type) const;
  const std::string& Firepower(int p_type) const;
  const std::string& FirepowerExpend(int p_type) const;

  int32_t id = 0;
  std::string strength0, strength_expend0, firepower0, firepower_expend0;
  std::string strength1, strength_expend1, firepower1, firepower_expend1;
  std::string strength2, strength_expend2, firepower2, firepower_expend2;
  std::string strength3, strength_expend3, firepower3, firepower_expend3;
  std::string strength4, strength_expend4, firepower4, firepower_expend4;
  std::string strength5, strength_expend5, firepower5, firepower_expend5;
  std::string strength6, strength_expend6, firepower6, firepower_expend6;
  std::string strength7, strength_expend7;
  std::string strength8, strength_expend8, firepower8, firepower_expend8;
  std::string strength9, strength_expend9, firepower9, firepower_expend9;
};

}  // namespace game
