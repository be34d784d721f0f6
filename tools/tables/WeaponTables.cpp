// Per weapon type: its share of the ship's attack, its draw weight and its highest levels.
#include "tools/tables/WeaponTables.h"

#include "tools/tables/Balance.h"

#include <array>
#include <fmt/core.h>

namespace tools {
namespace {

struct WeaponType {
  double firepowerShare;  // damage of one bullet, as a share of the ship's attack at the same level
  int dropWeight;         // 0: never drawn
};

// Types 6 and 9 have no settled weapon yet; type 7 (frost) has no firepower.
constexpr std::array<WeaponType, 10> kTypes = {{
    {0.6, 20},   // rotor blades
    {0.3, 25},   // four emitters, exploding bullets
    {0.25, 15},  // eight turrets in bursts
    {0.5, 10},   // two lasers
    {0.8, 10},   // homing missiles, area
    {0.4, 10},   // black holes, every second
    {0.5, 0},    // not settled
    {0.0, 10},   // frost push
    {0.6, 10},   // lightning, area
    {0.5, 0},    // not settled
}};
constexpr int kWithoutFirepower = 7;

}  // namespace

TableWriter WeaponTables::BuildArms() {
  TableWriter table("armsConfig");
  std::array<Rising, 10> strength, strengthPrice, firepower, firepowerPrice;
  for (int level = 1; level <= Balance::kWeaponLevels; ++level) {
    TableWriter::Row row = {{"id", fmt::format("{}", level)}};
    for (int k = 0; k < 10; ++k) {
      row.emplace_back(fmt::format("strength{}", k), strength[k].Next(Balance::WeaponStrength(level)).ToString());
      row.emplace_back(fmt::format("strength_expend{}", k),
                       strengthPrice[k].Next(Balance::StrengthPrice(level)).ToString());
      if (k == kWithoutFirepower) continue;
      const double damage = Balance::ShipAttack(level) * kTypes[k].firepowerShare;
      row.emplace_back(fmt::format("firepower{}", k), firepower[k].Next(damage).ToString());
      row.emplace_back(fmt::format("firepower_expend{}", k),
                       firepowerPrice[k].Next(Balance::FirepowerPrice(level)).ToString());
    }
    table.Add(row);
  }
  return table;
}

TableWriter WeaponTables::BuildLimits() {
  TableWriter table("limitConfig");
  for (int k = 0; k < 10; ++k) {
    const int firepowerHighest = k == kWithoutFirepower ? 0 : Balance::kWeaponLevels;
    table.Add({{"id", fmt::format("{}", k)},
               {"drop_probability", fmt::format("{}", kTypes[k].dropWeight)},
               {"arealv_highest", "5"},
               {"frequency_highest", "5"},
               {"strength_highest", fmt::format("{}", Balance::kStrengthLevels)},
               {"firepower_highest", fmt::format("{}", firepowerHighest)}});
  }
  return table;
}

}  // namespace tools
