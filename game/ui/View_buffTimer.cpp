// Power-up bars in their slots.
#include "game/ui/View_buffTimer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "game/player/BuffTimer.h"
#include "game/player/PropManager.h"

#include <charconv>
#include <string_view>

namespace game {

namespace {

// Sorts the children of a list object by name into slots and bars, then moves the bars into slots
// as power-ups start. Parenting itself records which slot is taken: a slot is free when it has no
// child. OnEnable therefore frees the slots by moving the bars back under the list, and AddBuff,
// reached through PropManager's event_buff, takes the first empty one.
constexpr std::string_view kSlotPrefix = "pos";
constexpr std::string_view kBarPrefix = "buff";

}  // namespace

View_buffTimer& View_buffTimer::Create(engine::GameObject& list) {
  View_buffTimer& view = *list.AddComponent<View_buffTimer>();
  const engine::Transform& self = list.GetTransform();
  for (int i = 0; i < self.ChildCount(); ++i) {
    engine::GameObject& child = self.GetChild(i)->GetGameObject();
    const std::string_view name = child.Name();
    if (name.starts_with(kSlotPrefix)) {
      view.pos.emplace_back(&child);
      continue;
    }
    if (!name.starts_with(kBarPrefix)) continue;
    // kPropTypes means no kind. from_chars leaves it untouched when no digits follow the prefix,
    // so a bare "buff" fails the range check below just as a number that is too large does.
    size_t type = kPropTypes;
    const std::string_view number = name.substr(kBarPrefix.size());
    std::from_chars(number.data(), number.data() + number.size(), type);
    if (type >= kPropTypes) {
      engine::Log::Error("View_buffTimer: bar '{}' names no power-up kind; left out", name);
      continue;
    }
    view.buffBar[type] = child.AddComponent<BuffTimer>();
  }
  return view;
}

void View_buffTimer::Awake() {
  RegisterInstance(this);
  PropManager::Required().event_buff.AddListener(Delegate<int32_t>(this, &View_buffTimer::BuffStarted));
}

void View_buffTimer::OnEnable() {
  for (const engine::Ref<BuffTimer>& bar : buffBar) {
    if (!bar) continue;
    bar->GetTransform().SetParent(&GetTransform(), false);
    bar->GetGameObject().SetActive(false);
  }
}

void View_buffTimer::AddBuff(PropType p_type) {
  const size_t type = static_cast<size_t>(p_type);
  BuffTimer* const bar = type < buffBar.size() ? buffBar[type].Get() : nullptr;
  if (bar == nullptr) {
    engine::Log::Error("View_buffTimer: no bar for power-up kind {}", static_cast<int>(p_type));
    return;
  }
  // A bar already showing keeps its slot and only restarts. With every slot taken, a hidden bar
  // stays under its present parent and is still started below.
  if (!bar->GetGameObject().ActiveSelf()) {
    if (engine::GameObject* slot = FreeSlot()) {
      bar->GetTransform().SetParent(&slot->GetTransform(), false);
      bar->GetTransform().SetLocalPosition({});
    }
  }
  bar->Set();
}

engine::GameObject* View_buffTimer::FreeSlot() const {
  for (const engine::Ref<engine::GameObject>& slot : pos) {
    if (slot && slot->GetTransform().ChildCount() == 0) return slot.Get();
  }
  return nullptr;
}

}  // namespace game
