// The level strip: badges of the previous, current and next levels, which move one place on after a
// won level, with a stamp on the level just won.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

class LevelTag;

class ViewLevelTag : public engine::Behaviour {
 public:
  // tags[0] previous, [1] current (centre), [2] next, [3] the one after, [4] the place beyond [0].
  std::array<engine::Ref<LevelTag>, 5> tags;
  engine::Ref<engine::GameObject> level_X;
  engine::Vector3 _levelScale_min{0.6f, 0.6f, 0.6f};
  engine::Vector3 _levelScale_max{0.8f, 0.8f, 0.8f};

  // The strip built from "UI/ViewLevelTag.xml" inside `holder` (children tag0 … tag4 and level_X).
  static ViewLevelTag& Create(engine::GameObject& holder);

  // The stamp on a level just won: it shows large and shrinks onto its badge in this many seconds.
  static constexpr float kStampGrow = 0.5f;
  static void PopStamp(engine::GameObject* stamp);

  // Shows p_level in the centre; with p_animation (a level was just won) the row first shows the
  // won level there and then slides one place on.
  void SetTag(int32_t p_level, bool p_animation);
  void OnEnable() override;

 private:
  engine::Routine MoveOn();
  void StopOwnTweens();
  void StartPendingMoveOn();
  std::array<engine::Vector3, 5> positions_{};  // _levelPos0 … _levelPos4
  bool positionsKept_ = false;
  bool moveOnPending_ = false;
};

}  // namespace game
