// The columns of the weapon table and the per-type access to them.
#include "game/data/armsConfig.h"

#include <array>
#include <fmt/format.h>

namespace game {
namespace {

using Column = std::string armsConfig::*;
using ByType = std::array<Column, armsConfig::kWeaponTypes>;

// nullptr where the row type declares no such column.
constexpr ByType kStrength = {&armsConfig::strength0, &armsConfig::strength1, &armsConfig::strength2,
                              &armsConfig::strength3, &armsConfig::strength4, &armsConfig::strength5,
                              &armsConfig::strength6, &armsConfig::strength7, &armsConfig::strength8,
                              &armsConfig::strength9};
// Position k must hold the column with suffix k, because Read and MakeColumns index these arrays
// by weapon type.
constexpr ByType kStrengthExpend = {&armsConfig::strength_expend0, &armsConfig::strength_expend1,
                                    &armsConfig::strength_expend2, &armsConfig::strength_expend3,
                                    &armsConfig::strength_expend4, &armsConfig::strength_expend5,
                                    &armsConfig::strength_expend6, &armsConfig::strength_expend7,
                                    &armsConfig::strength_expend8, &armsConfig::strength_expend9};
// The nullptr holds the place of type 7. Leaving it out would shift firepower8 to type 7 and
// firepower9 to type 8.
constexpr ByType kFirepower = {
    &armsConfig::firepower0, &armsConfig::firepower1, &armsConfig::firepower2, &armsConfig::firepower3,
    &armsConfig::firepower4, &armsConfig::firepower5, &armsConfig::firepower6, nullptr,
    &armsConfig::firepower8, &armsConfig::firepower9};
// Its nullptr must stand where the one in kFirepower does: MakeColumns tests that array alone
// before it uses both.
constexpr ByType kFirepowerExpend = {&armsConfig::firepower_expend0, &armsConfig::firepower_expend1,
                                     &armsConfig::firepower_expend2, &armsConfig::firepower_expend3,
                                     &armsConfig::firepower_expend4, &armsConfig::firepower_expend5,
                                     &armsConfig::firepower_expend6, nullptr,
                                     &armsConfig::firepower_expend8, &armsConfig::firepower_expend9};

const std::string& Read(const armsConfig& row, const ByType& columns, int type) {
  // Static because a reference to it is returned, which must outlive the call.
  static const std::string zero = "0";
  // The range tests come first, so -1 or 10 never indexes the array. Type 7 passes them and is
  // caught by the null test when a firepower array is given.
  if (type < 0 || type >= armsConfig::kWeaponTypes || columns[type] == nullptr) return zero;
  return row.*columns[type];
}

ConfigColumns<armsConfig> MakeColumns() {
  ConfigColumns<armsConfig> columns = {{"id", &armsConfig::id}};
  // Each type adds four columns and type 7 adds two, which with the id makes 1 + 9 * 4 + 2 = 39.
  // The name and the member come from the same k: 3 pairs \"strength3\" with the field strength3.
  for (int k = 0; k < armsConfig::kWeaponTypes; ++k) {
    columns.push_back({fmt::format("strength{}", k), kStrength[k], true});
    columns.push_back({fmt::format("strength_expend{}", k), kStrengthExpend[k], true});
    // A null member pointer names no field to fill, so no firepower column is declared for this
    // type.
    if (kFirepower[k] == nullptr) continue;
    columns.push_back({fmt::format("firepower{}", k), kFirepower[k], true});
    columns.push_back({fmt::format("firepower_expend{}", k), kFirepowerExpend[k], true});
  }
  return columns;
}

}  // namespace

const ConfigColumns<armsConfig>& armsConfig::Columns() {
  // The names are formatted once, on the first call; later calls return the same list.
  static const ConfigColumns<armsConfig> columns = MakeColumns();
  return columns;
}

// Like the three accessors below, this returns a reference into the row itself, or to the shared
// \"0\", so it must not be kept longer than the row.
const std::string& armsConfig::Strength(int p_type) const { return Read(*this, kStrength, p_type); }
const std::string& armsConfig::StrengthExpend(int p_type) const { return Read(*this, kStrengthExpend, p_type); }
const std::string& armsConfig::Firepower(int p_type) const { return Read(*this, kFirepower, p_type); }
const std::string& armsConfig::FirepowerExpend(int p_type) const { return Read(*this, kFirepowerExpend, p_type); }

}  // namespace game
