// Base of the colliders: the trigger flag every contact rule reads. Shapes derive from it.
#pragma once

#include "engine/Component.h"

namespace engine {

class Collider : public Component {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }

 protected:
  Collider() = default;

 private:
  bool isTrigger_ = false;
};

// Colliders of the 2D canvas world (flying coins and their counter).
class Collider2D : public Component {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }

 protected:
  Collider2D() = default;

 private:
  bool isTrigger_ = false;
};

}  // namespace engine
