// A scene object: name, tag, layer, active flag, a transform and its components.
#pragma once

#include "engine/Component.h"
#include "engine/Transform.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  // Colliders read their layer with their transform: a new layer counts as a change of it.
  void SetLayer(int layer) {
    layer_ = layer;
    transform_.MarkChanged();
  }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Destroy has been asked for; the object goes at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene& GetScene() const { return scene_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* found = dynamic_cast<T*>(c.get()); found != nullptr && !c->IsDestroying()) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) return existing;
    return AddComponent<T>();
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (int i = 0; i < transform_.ChildCount(); ++i) {
      if (T* found = transform_.GetChild(i)->GetGameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
      if (T* found = t->GetGameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->IsDestroying()) found.push_back(t);
    }
    return found;
  }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Components in the order they were added (those being destroyed included).
  Component* GetComponentAt(int index) const {
    assert(index >= 0 && index < ComponentCount() && "component index out of range");
    return components_[static_cast<size_t>(index)].get();
  }

 private:
  friend class Scene;
  friend class Transform;
  void Attach(std::unique_ptr<Component> component);
  // Recomputes the hierarchy flag from the parent's and runs enable/disable where it changed.
  void RefreshActiveInHierarchy();

  Scene& scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  size_t sceneIndex_ = 0;
  std::uint64_t creationSerial_ = 0;  // order of creation in the scene
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
