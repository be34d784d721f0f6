// A chain of scene parts laid one after another along z, stepping down in y; parts are recycled as the
// ship passes them and shown again further on.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/SingleInstance.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Level;

enum class LevelType { normal = 0, infinite = 1 };

class MapMgr : public engine::Behaviour, public SingleInstance<MapMgr> {
 public:
  static constexpr std::array<std::string_view, 32> _levelNames = {
      "part_start", "part_end", "part1_1", "part1_2", "part1_3", "part2_1",  "part2_2",  "part2_3",
      "part3_1",    "part3_2",  "part3_3", "part4_1", "part4_2", "part4_3",  "part5_1",  "part5_2",
      "part5_3",    "part6_1",  "part6_2", "part6_3", "part7_1", "part7_2",  "part7_3",  "part8_1",
      "part8_2",    "part8_3",  "part9_1", "part9_2", "part9_3", "part10_1", "part10_2", "part10_3"};
  static constexpr std::array<std::string_view, 10> _levelRule_infinite = {
      "part1", "part2", "part3", "part4", "part5", "part6", "part7", "part8", "part9", "part10"};

  // Set on the object in the scene, before its first frame.
  LevelType gameType = LevelType::normal;
  std::vector<std::string> levelRule_normal;
  // Share of the normal route laid out so far, 0 to 1.
  float prograssLevel = 0.0f;

  void Awake() override;
  // Loads the parts and lays out the first three.
  void Start() override;
  void OnDestroy() override;

  // Lays out three more parts.
  void StartLevel();
  // Back to the first part after the start part; every laid-out part is recycled.
  void ResetLevelState();
  // The next part of the route, placed where the last one ended; nothing past the normal route's end part.
  void CreatePart();
  void RecyclePart(Level& p_level);
  // One of the family's hidden variants ("part4" gives "part4_1" to "part4_3"), drawn uniformly; empty when
  // none is hidden (logged).
  std::string GetLevelName(std::string_view p_part) const;
  float partPosY() const { return _floorPosY; }

  // The parts laid out now, oldest first.
  const std::vector<engine::Ref<Level>>& levelPool_gaming() const { return _levelPool_gaming; }

 private:
  void LoadParts();
  // The family's part for the route position, or empty when the route has ended.
  std::string NextPartName();
  void Hide(Level& p_level);

  std::vector<engine::Ref<Level>> _levelPool_gaming;
  std::map<std::string, engine::Ref<Level>, std::less<>> _levelPool;
  float _floorPosZ = 0.0f;
  float _floorPosY = 0.0f;
  engine::Ref<Level> _part_start;
  int32_t _createIndex = 0;
};

}  // namespace game
