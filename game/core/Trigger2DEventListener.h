// Forwards the 2D trigger contacts of the object it sits on.
#pragma once

#include "engine/GameObject.h"
#include "game/core/ContactForwarder.h"

namespace game {

// Each contact callback passes the other collider to Forward along with the callback list for its
// phase: enter, stay or exit.
class Trigger2DEventListener : public ContactForwarder<engine::Collider2D> {
 public:
  static Trigger2DEventListener* Get(engine::GameObject& go) { return go.GetOrAddComponent<Trigger2DEventListener>(); }

  void OnTriggerEnter2D(engine::Collider2D& other) override { Forward(mTriggerEnter, other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Forward(mTriggerStay, other); }
  // Asked anew each time, so the answer follows subscriptions to mTriggerStay as they come and go.
  bool ListensToTriggerStay2D() const override { return !mTriggerStay.Empty(); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Forward(mTriggerExit, other); }
};

}  // namespace game
