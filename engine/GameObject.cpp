// Game objects: activation and component attachment.
#include "engine/GameObject.h"

#include "engine/ListenerEpoch.h"

#include "engine/Scene.h"

namespace engine {

// Keeps each object's hierarchy flag equal to its own flag combined with its parent's, telling the
// scene of a change before passing it down the tree. Attach gives a component its owner first,
// then registers it with the scene, and wakes it only if the object is active in the hierarchy.
GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.Parent();
  const bool now = activeSelf_ && (parent == nullptr || parent->GetGameObject().activeInHierarchy_);
  // An unchanged flag ends the descent: switching on a child of an inactive parent notifies
  // nobody.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  scene_.OnActivationChanged(*this, now);
  // A callback may have re-parented children; walk the list as it is now.
  for (size_t i = 0; i < transform_.children_.size(); ++i) {
    transform_.children_[i]->GetGameObject().RefreshActiveInHierarchy();
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  ListenerEpoch::Move();
  scene_.Register(c);
  if (!activeInHierarchy_) return;
  c.awoken_ = true;
  c.Awake();
  // Awake may have deactivated the object, or disabled or destroyed this component, so all three
  // are read afresh.
  if (activeInHierarchy_ && c.enabled_ && !c.destroying_) c.OnEnable();
}

}  // namespace engine
