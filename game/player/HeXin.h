// The cores: their data and bonus rules (HeXinMgr) and the display of the equipped core on the ship.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class HeXinMgr {
 public:
  static constexpr int32_t hexin_count = 7;
  static constexpr std::array<int32_t, 7> hexin_unlock_count{10, 6, 7, 8, 9, 10, 10};

  // The bonuses of the equipped core, read at every call so that a change takes effect at once.
  static int32_t GoldAdd();
  static float RangeAdd();
  // Draws anew on every call: 50 one time in five for the attack cores.
  static int32_t ATKAdd();
  static int32_t ReviveAdd();
  static float EnemySpeedAdd();
  static std::string HeXin_tip(int32_t p_id);
  static std::string GetChipImage(int32_t p_id);
  // The lowest core id up to 5 not yet owned; 0 when all of them are.
  static int32_t RandomHeXinChip();
};

class HeXin : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> objs;  // one per core id

  void Awake() override;
  // An id outside the cores hides them all.
  void SetHeXin(int32_t p_index);
  // An index outside the cores does nothing.
  void ColorAnimation(bool p_enable);
  int32_t index() const { return _index; }

 private:
  void BuildAnimators();

  std::vector<engine::Ref<engine::Animator>> _animators;
  int32_t _index = 0;
};

}  // namespace game
