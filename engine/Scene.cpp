// The scene's object ownership and the per-frame lifecycle passes.
#include "engine/Scene.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <iterator>

namespace engine {

// Owns the objects and runs their components through each frame. A registered component gets a
// rising serial, goes on the step lists while it is live and waits in a queue for its Start; the
// update walks pass over it until then. Destroy only flags and queues. FlushDestroys runs the
// teardown callbacks, takes dead components off the lists and frees the memory last, so raw
// pointers in the lists and queues stay valid until that point. Callbacks may create, switch or
// destroy things, so the loops around them go by index or work on a batch swapped out beforehand.
Scene::Scene() = default;

Scene::~Scene() { Clear(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& created = *object;
  // The object's own slot in objects_, so that TearDownAlone can remove it without a search.
  created.sceneIndex_ = objects_.size();
  created.creationSerial_ = nextCreationSerial_++;
  objects_.push_back(std::move(object));
  if (parent != nullptr) created.GetTransform().SetParent(&parent->GetTransform(), false);
  return created;
}

void Scene::Destroy(GameObject& object) {
  // Queued once, however often it is destroyed; teardown sets the same flag on children, so
  // destroying those from a callback does nothing.
  if (object.destroying_) return;
  object.destroying_ = true;
  destroyObjects_.push_back(&object);
}

void Scene::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  destroyComponents_.push_back(&component);
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  const size_t slash = nameOrPath.find('/');
  const std::string_view head = nameOrPath.substr(0, slash);
  for (const auto& object : objects_) {
    if (!object->activeInHierarchy_ || object->destroying_ || object->name_ != head) continue;
    if (slash == std::string_view::npos) return object.get();
    // A path starts at a root, while a plain name matches at any depth. If the rest of the path
    // fails here, the search goes on with the next root of that name.
    if (object->GetTransform().Parent() != nullptr) continue;
    if (Transform* found = object->GetTransform().Find(nameOrPath.substr(slash + 1))) {
      if (found->GetGameObject().activeInHierarchy_) return &found->GetGameObject();
    }
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& object : objects_) {
    if (object->activeInHierarchy_ && !object->destroying_ && object->tag_ == tag) return object.get();
  }
  return nullptr;
}

void Scene::Register(Component& component) {
  component.serial_ = nextComponentSerial_++;
  RefreshListing(component);
  QueueStart(component);
}

void Scene::RefreshListing(Component& c) {
  // A component merely queued for destruction keeps its listing; Walk skips it by its own flag.
  const bool live = !c.tornDown_ && c.enabled_ && c.gameObject_->activeInHierarchy_;
  Place(updaters_, c, live && c.updates_);
  Place(lateUpdaters_, c, live && c.lateUpdates_);
}

void Scene::Place(StepList& list, Component& c, bool wanted) {
  // `listed` is what is wanted now; `held` says that the pointer is still in `items` or `added`.
  // Taking a component off leaves the pointer there until Settle.
  Component::StepListing& listing = c.stepListings_[list.kind];
  if (listing.listed == wanted) return;
  listing.listed = wanted;
  if (!wanted) {
    list.unlisted = true;
    return;
  }
  // Switched off and on within a frame: the pointer is still in place, and a second one would run
  // the step twice.
  if (listing.held) return;
  listing.held = true;
  const auto bySerial = [](const Component* a, std::uint64_t serial) { return a->serial_ < serial; };
  // Sorted, since an older component may be switched on after newer ones: 8 goes between 7 and 9.
  list.added.insert(std::lower_bound(list.added.begin(), list.added.end(), c.serial_, bySerial), &c);
  ++list.addedVersion;
}

template <typename Step>
void Scene::Walk(StepList& list, Step step) {
  const auto after = [](std::uint64_t serial, const Component* b) { return serial < b->serial_; };
  size_t i = 0;
  size_t j = 0;
  while (i < list.items.size() || j < list.added.size()) {
    // Merges the two sorted lists by serial: items 2, 5 and added 3 run as 2, 3, 5.
    const bool fromItems =
        j == list.added.size() || (i < list.items.size() && list.items[i]->serial_ < list.added[j]->serial_);
    Component& c = fromItems ? *list.items[i++] : *list.added[j++];
    // Components added since the frame's starts wait for theirs.
    if (!(c.stepListings_[list.kind]).listed || !c.started_ || c.destroying_) continue;
    const std::uint64_t version = list.addedVersion;
    step(c);
    if (list.addedVersion != version) {
      // The insertion may have shifted `added`, so the place is found again by serial. If 5 adds 3
      // before a waiting 7, j moves past 3, which has missed its turn, and 7 still runs once.
      // `items` changes only in Settle, so i stays right.
      j = static_cast<size_t>(std::upper_bound(list.added.begin(), list.added.end(), c.serial_, after) -
                              list.added.begin());
    }
  }
}

void Scene::Settle(StepList& list) {
  if (list.unlisted) {
    std::erase_if(list.items, [&list](Component* c) {
      Component::StepListing& listing = c->stepListings_[list.kind];
      // Cleared for those dropped, so that Place can insert them again later.
      listing.held = listing.listed;
      return !listing.listed;
    });
    list.unlisted = false;
  }
  if (list.added.empty()) return;
  std::erase_if(list.added, [&list](Component* c) {
    Component::StepListing& listing = c->stepListings_[list.kind];
    listing.held = listing.listed;
    return !listing.listed;
  });
  list.merged.clear();
  const auto bySerial = [](const Component* a, const Component* b) { return a->serial_ < b->serial_; };
  std::merge(list.items.begin(), list.items.end(), list.added.begin(), list.added.end(),
             std::back_inserter(list.merged), bySerial);
  // Swapping keeps the room of both vectors for the next join.
  list.items.swap(list.merged);
  list.added.clear();
}

void Scene::QueueStart(Component& component) {
  if (component.started_ || component.startQueued_ || component.destroying_) return;
  component.startQueued_ = true;
  pendingStart_.push_back(&component);
}

void Scene::OnActivationChanged(GameObject& object, bool active) {
  NotifyActivation(object, active);
  // After the callbacks, which may have switched the object again: the flags as they are now.
  for (size_t i = 0; i < object.components_.size(); ++i) RefreshListing(*object.components_[i]);
}

void Scene::NotifyActivation(GameObject& object, bool active) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroying_) continue;
    if (active) {
      // Awake runs once, at the first activation, even when the component is disabled.
      if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
      }
      // The callback switched the object back; that change has sent its own notifications, so this
      // round ends.
      if (object.activeInHierarchy_ != active) return;
      if (c.enabled_) {
        c.OnEnable();
        QueueStart(c);
      }
    } else {
      if (c.awoken_ && c.enabled_) c.OnDisable();
      c.OnDeactivated();
    }
    if (object.activeInHierarchy_ != active) return;
  }
}

void Scene::RunStarts() {
  // Starts queued from within a Start land in pendingStart_ and wait for the next call.
  startBatch_.swap(pendingStart_);
  // One still inactive or disabled leaves the line; it is lined up again when it becomes active.
  for (Component* c : startBatch_) {
    c->startQueued_ = false;
    if (c->destroying_ || c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  startBatch_.clear();
}

void Scene::RunUpdates() {
  Walk(updaters_, [this](Component& c) {
    c.Update();
    // The base step says the component has none: it leaves the list.
    if (!c.updates_) RefreshListing(c);
  });
}

void Scene::RunLateUpdates() {
  Walk(lateUpdaters_, [this](Component& c) {
    c.LateUpdate();
    if (!c.lateUpdates_) RefreshListing(c);
  });
}

void Scene::TearDown(Component& c) {
  // Set before the callbacks, so a Destroy of this component from one of them queues nothing.
  c.destroying_ = true;
  c.tornDown_ = true;
  const bool wasActive = c.awoken_ && c.enabled_ && c.gameObject_->activeInHierarchy_;
  if (wasActive) c.OnDisable();
  if (c.awoken_) c.OnDestroy();
  c.OnTornDown();
  c.CutWeakHandles();
  // tornDown_ is set, so this takes it off both step lists.
  RefreshListing(c);
  listsNeedCompaction_ = true;
}

// Children first, so a child's OnDestroy still finds its parent; walked with a stack of its own, so
// that a deep hierarchy cannot overflow the call stack.
void Scene::TearDown(GameObject& root) {
  struct Pending {
    GameObject* object;
    std::vector<Transform*> children;  // as they were when the walk reached the object
    size_t next = 0;
  };
  std::vector<Pending> pending;
  const auto reach = [&pending](GameObject& object) {
    object.destroying_ = true;
    // A copy, because each child detaches itself from the live list as it is torn down, and a walk
    // over that would skip siblings.
    pending.push_back({&object, object.GetTransform().children_});
  };
  reach(root);
  while (!pending.empty()) {
    Pending& top = pending.back();
    if (top.next < top.children.size()) {
      // The push may move `pending` and leave `top` dangling, so the loop fetches it anew.
      reach(top.children[top.next++]->GetGameObject());
      continue;
    }
    GameObject& object = *top.object;
    pending.pop_back();
    TearDownAlone(object);
  }
}

void Scene::TearDownAlone(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.IsDestroyedForGood()) TearDown(c);
  }
  object.GetTransform().DetachFromParent();
  object.CutWeakHandles();
  const size_t index = object.sceneIndex_;
  // Kept until the flush ends, as destroyObjects_ may still name this object.
  deadObjects_.push_back(std::move(objects_[index]));
  if (index + 1 != objects_.size()) {
    // The last object fills the gap: with five objects and index 1, the one at 4 moves to 1.
    // objects_ is therefore not in creation order.
    objects_[index] = std::move(objects_.back());
    objects_[index]->sceneIndex_ = index;
  }
  objects_.pop_back();
}

void Scene::FlushDestroys() {
  // Teardown callbacks may queue more, so this repeats until both queues are empty.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Component*> components;
    components.swap(destroyComponents_);
    for (Component* c : components) {
      if (c->IsDestroyedForGood()) continue;
      TearDown(*c);
      auto& owned = c->gameObject_->components_;
      // Looked up after TearDown, whose callbacks may have changed the owner's components.
      const auto it = std::find_if(owned.begin(), owned.end(), [c](const auto& p) { return p.get() == c; });
      deadComponents_.push_back(std::move(*it));
      owned.erase(it);
    }
    std::vector<GameObject*> objects;
    objects.swap(destroyObjects_);
    for (GameObject* o : objects) {
      // An object already torn down with its parent no longer holds its slot, so it is passed
      // over.
      if (o->sceneIndex_ < objects_.size() && objects_[o->sceneIndex_].get() == o) TearDown(*o);
    }
  }
  // The start queue and step lists must drop their pointers before the memory goes below.
  if (listsNeedCompaction_) CompactLists();
  Settle(updaters_);
  Settle(lateUpdaters_);
  deadComponents_.clear();
  deadObjects_.clear();
}

void Scene::CompactLists() {
  std::erase_if(pendingStart_, [](const Component* c) { return c->IsDestroyedForGood(); });
  listsNeedCompaction_ = false;
}

// Newest roots first: what was built later may still rely on the managers built before it.
void Scene::Clear() {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (object->GetTransform().Parent() == nullptr) roots.push_back(object.get());
  }
  // By serial, since removals have shuffled objects_.
  std::sort(roots.begin(), roots.end(),
            [](const GameObject* a, const GameObject* b) { return a->creationSerial_ > b->creationSerial_; });
  for (GameObject* root : roots) Destroy(*root);
  FlushDestroys();
}

}  // namespace engine
