// A chain part's triggers and placement.
#include "game/level/Level.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/TriggerEventListener.h"
#include "game/level/MapMgr.h"

namespace game {
namespace {

engine::BoxCollider& AddTriggerBox(engine::GameObject& object, engine::Vector3 center, engine::Vector3 size) {
  engine::BoxCollider& box = *object.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.SetCenter(center);
  box.SetSize(size);
  return box;
}

}  // namespace

// Call once per part: each call adds another pair of trigger objects. It reads length, which must
// already be set.
void Level::Init(MapMgr* p_mgr) {
  _mgr = p_mgr;
  engine::GameObject& trigger = GetGameObject().GetScene().CreateObject("recycleCollider", &GetGameObject());
  // The trigger stands 20 units past the part's end, so a part of length 100 is recycled at local
  // z 120, when the ship has left it well behind.
  trigger.GetTransform().SetLocalPosition({0.0f, 0.0f, length + 20.0f});
  AddTriggerBox(trigger, engine::Vector3::Zero(), {10.0f, 50.0f, 1.0f});
  TriggerEventListener::Get(trigger)->mTriggerEnter.Set([this](engine::Collider& other) { RecycleEnter(other); });
  recycleCollider = &trigger;
  AddDeathTrigger();
}

void Level::AddDeathTrigger() {
  engine::GameObject& death = GetGameObject().GetScene().CreateObject("death", &GetGameObject());
  death.SetTag("death");
  death.GetTransform().SetLocalPosition({0.0f, -2.0f, length * 0.5f});
  // The scale stretches the unit-wide box to 5 by 20 by length. With its centre at -2 - 9.5 =
  // -11.5, it reaches from y -21.5 up to -1.5, under the whole part.
  death.GetTransform().SetLocalScale({5.0f, 1.0f, length});
  AddTriggerBox(death, {0.0f, -9.5f, 0.0f}, {1.0f, 20.0f, 1.0f});
}

void Level::Set(float p_posY, float p_posZ, int32_t p_index) {
  _index_gaming = p_index;
  GetTransform().SetPosition({0.0f, p_posY, p_posZ});
  // Shown only after the move, so a reused part does not appear at its old place.
  GetGameObject().SetActive(true);
}

void Level::RecycleEnter(engine::Collider& p_collider) {
  if (p_collider.GetGameObject().Tag() != "Player" || !_mgr) return;
  _mgr->RecyclePart(*this);
  _mgr->CreatePart();
}

}  // namespace game
