// Forwards the 3D trigger contacts of the object it sits on, so a parent can react to a child's collider.
#pragma once

#include "engine/GameObject.h"
#include "game/core/ContactForwarder.h"

namespace game {

class TriggerEventListener : public ContactForwarder<engine::Collider> {
 public:
  // The adapter on `go`, added if missing.
  static TriggerEventListener* Get(engine::GameObject& go) { return go.GetOrAddComponent<TriggerEventListener>(); }

  void OnTriggerEnter(engine::Collider& other) override { Forward(mTriggerEnter, other); }
  void OnTriggerStay(engine::Collider& other) override { Forward(mTriggerStay, other); }
  bool ListensToTriggerStay() const override { return !mTriggerStay.Empty(); }
  void OnTriggerExit(engine::Collider& other) override { Forward(mTriggerExit, other); }
};

}  // namespace game
