// The in-game screen's column of power-up bars: one bar per timed power-up, each placed into the first
// free slot when its effect starts and leaving it when it runs empty.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "game/core/SingleInstance.h"
#include "game/player/PropType.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class BuffTimer;

class View_buffTimer : public engine::Behaviour, public SingleInstance<View_buffTimer> {
 public:
  static constexpr size_t kPropTypes = static_cast<size_t>(PropType::Money) + 1;

  // By PropType value; the kinds without a timed effect have none.
  std::array<engine::Ref<BuffTimer>, kPropTypes> buffBar;
  // The slots, top to bottom.
  std::vector<engine::Ref<engine::GameObject>> pos;

  // The list on `list`: its children "pos…" are the slots in their order, "buffN" the bar of PropType N.
  static View_buffTimer& Create(engine::GameObject& list);

  void Awake() override;
  void OnDestroy() override { UnregisterInstance(this); }
  // Shown with the in-game screen: every bar hidden and out of its slot.
  void OnEnable() override;
  // The bar of p_type restarts full; one not showing first takes the first free slot.
  void AddBuff(PropType p_type);

 private:
  engine::GameObject* FreeSlot() const;
  void BuffStarted(int32_t p_type) { AddBuff(static_cast<PropType>(p_type)); }
};

}  // namespace game
