// A level badge of the screens' level strips: the level's number and the mark of its kind.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class LevelTag : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::GameObject> tag_normal;
  engine::Ref<engine::GameObject> tag_gold;
  engine::Ref<engine::GameObject> tag_smallBoss;
  engine::Ref<engine::GameObject> tag_boss;
  engine::Ref<engine::GameObject> tag_special;

  // The badge built from "UI/LevelTag.xml" inside `holder`, its fields bound.
  static LevelTag& Create(engine::GameObject& holder);

  // Hidden for a level outside 1 … the level table's rows; else its number and its kind's mark.
  void SetTag(int32_t p_level);
  // The level the badge shows; 0 while it was never set or is hidden.
  int32_t shownLevel() const { return shownLevel_; }

 private:
  int32_t shownLevel_ = 0;
};

}  // namespace game
