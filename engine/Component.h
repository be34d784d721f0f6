// A component on a game object, with the lifecycle the scene drives.
#pragma once

#include "engine/ListenerEpoch.h"
#include "engine/Object.h"

#include <cstdint>

namespace engine {

class Collider;
class Collider2D;
class GameObject;
class Transform;

// Lifecycle, in the order the scene calls it: Awake (once, when first active), OnEnable,
// Start (once, before the first Update), Update / LateUpdate each frame, OnDisable, OnDestroy.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  // Destroy has been asked for; the component goes at the end of the frame.
  bool IsDestroying() const { return destroying_; }
  // Torn down: its OnDestroy has run and it is about to be freed.
  bool IsDestroyedForGood() const { return tornDown_; }

  template <typename T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions tell the scene this component has no per-frame step, so it stops calling.
  virtual void Update() { updates_ = false; }
  virtual void LateUpdate() { lateUpdates_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Contacts of this object's colliders in which one side is a trigger; `other` is the other side.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // The base stay versions tell the physics this component does not listen to stays, so it stops calling.
  virtual void OnTriggerStay(Collider& /*other*/) {
    triggerStays_ = false;
    ListenerEpoch::Move();
  }
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {
    triggerStays2D_ = false;
    ListenerEpoch::Move();
  }
  // Whether stays are worth delivering: a component whose stay step forwards to listeners says so itself.
  virtual bool ListensToTriggerStay() const { return triggerStays_; }
  virtual bool ListensToTriggerStay2D() const { return triggerStays2D_; }
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

 protected:
  Component() = default;

  // Deactivation of the object: behaviours stop their routines here.
  virtual void OnDeactivated() {}
  // Destruction: behaviours drop routines and delayed calls here.
  virtual void OnTornDown() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
  bool tornDown_ = false;
  bool updates_ = true;
  bool lateUpdates_ = true;
  // On a step list: whether it is listed, and whether the list holds it (until the frame's end, one no
  // longer listed stays held and is passed over).
  struct StepListing {
    bool listed = false;
    bool held = false;
  };
  StepListing stepListings_[2];  // update, late update
  std::uint64_t serial_ = 0;     // order of addition to the scene
  bool triggerStays_ = true;
  bool triggerStays2D_ = true;
};

}  // namespace engine
