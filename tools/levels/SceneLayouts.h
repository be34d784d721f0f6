// The shipped level scenes: how long each route is, how it is walled and what it holds besides.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace tools {

enum class WallStyle {
  Open,     // no walls
  Lanes,    // a stub from one side between two stops, the side alternating
  Pillars,  // two small pillars between two stops
  Gates,    // stubs from both sides between two stops
};

struct SceneLayout {
  std::string_view name;
  std::vector<float> gaps;  // z from each camera stop to the next; one stop more than gaps
  WallStyle walls;
  bool mirrored;  // lanes begin on the right
  // A patrol, saw blades, quicksand, a bounce wall and a random pick.
  bool hazards;
  std::string_view boss;  // empty: none; else its marker 6 above the last stop
};

class SceneLayouts {
 public:
  static std::span<const SceneLayout> All();
};

}  // namespace tools
