// Four wall styles in rotation; normal routes have 4 to 6 stops, boss routes 6 to 8, and the small
// boss's last leg is a long one.
#include "tools/levels/SceneLayouts.h"

namespace tools {

std::span<const SceneLayout> SceneLayouts::All() {
  static const SceneLayout kLayouts[] = {
      {"map_normal_01", {18, 18, 18}, WallStyle::Lanes, false, false, ""},
      {"map_normal_02", {18, 18, 18, 18}, WallStyle::Pillars, false, false, ""},
      {"map_normal_03", {16, 16, 16, 16}, WallStyle::Gates, false, false, ""},
      {"map_normal_04", {16, 16, 16, 16, 16}, WallStyle::Lanes, true, false, ""},
      {"map_gold_01", {20, 20, 20}, WallStyle::Open, false, false, ""},
      {"map_gold_02", {20, 20, 20, 20}, WallStyle::Open, false, false, ""},
      {"map_special_01", {18, 18, 18, 18}, WallStyle::Pillars, false, true, ""},
      {"map_special_02", {16, 16, 16, 16, 16}, WallStyle::Gates, false, true, ""},
      {"map_smallboss_01", {18, 18, 18, 24}, WallStyle::Lanes, false, false, ""},
      {"map_smallboss_02", {16, 16, 16, 16, 24}, WallStyle::Pillars, false, false, ""},
      {"map_boss_01", {18, 18, 18, 18, 18}, WallStyle::Lanes, true, true, "Boss01"},
      {"map_boss_02", {16, 16, 16, 16, 16, 16}, WallStyle::Gates, false, true, "Boss02"},
      {"map_boss_05", {16, 16, 16, 16, 16, 16, 16}, WallStyle::Pillars, false, true, "Boss05"},
  };
  return kLayouts;
}

}  // namespace tools
