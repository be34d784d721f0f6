// The one scene: owns every game object and drives the component lifecycle each frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Deferred to the end of the frame; the object's children go with it.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // The first active object with this name (or a path of names from a root, "Canvas/View_main").
  GameObject* Find(std::string_view nameOrPath) const;
  // The first active object with this tag, or null.
  GameObject* FindWithTag(std::string_view tag) const;
  int ObjectCount() const { return static_cast<int>(objects_.size()); }
  // Visits every object (active or not) in no particular order; the visit must not create or destroy.
  template <typename Visit>
  void ForEachObject(const Visit& visit) const {
    for (const auto& object : objects_) visit(static_cast<const GameObject&>(*object));
  }

  // Frame steps, called by the engine in its order.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void FlushDestroys();
  // Destroys everything now (end of the run).
  void Clear();

 private:
  friend class GameObject;
  friend class Component;

  // Components whose step runs each frame: active, enabled and with the step, in the order they were added.
  // Changes cost little while the frame runs: one taken off is only marked, one put on waits in `added`;
  // the two join at the frame's end. A walk goes through both in order, also when they change under it.
  struct StepList {
    int kind;                        // 0 update, 1 late update
    std::vector<Component*> items;   // by order of addition
    std::vector<Component*> added;   // by order of addition, since the frame's end
    std::vector<Component*> merged;  // scratch of the join, kept to keep its room
    std::uint64_t addedVersion = 0;  // moves on with every change of `added`
    bool unlisted = false;           // some of `items` are no longer listed
  };

  void Register(Component& component);
  // Puts the component on, or takes it off, the step lists as its flags now say.
  void RefreshListing(Component& component);
  static void Place(StepList& list, Component& component, bool wanted);
  template <typename Step>
  static void Walk(StepList& list, Step step);
  // The frame's end: drops those no longer listed and joins the added ones.
  void Settle(StepList& list);
  // Lines the component up for its Start, once, when it is active and enabled and has not started.
  void QueueStart(Component& component);
  void OnActivationChanged(GameObject& object, bool active);
  void NotifyActivation(GameObject& object, bool active);
  void TearDown(GameObject& object);
  // One object whose children are gone already: its components, its parent link, its slot.
  void TearDownAlone(GameObject& object);
  void TearDown(Component& component);
  void CompactLists();

  std::vector<std::unique_ptr<GameObject>> objects_;
  StepList updaters_{.kind = 0, .items = {}, .added = {}, .merged = {}};
  StepList lateUpdaters_{.kind = 1, .items = {}, .added = {}, .merged = {}};
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startBatch_;
  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  std::vector<std::unique_ptr<GameObject>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  bool listsNeedCompaction_ = false;
  std::uint64_t nextCreationSerial_ = 0;
  std::uint64_t nextComponentSerial_ = 0;
};

}  // namespace engine
