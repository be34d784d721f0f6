// Scene builders and a contact journal shared by the physics tests.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine::physics_test {

using Lines = std::vector<std::string>;

// Writes "self enter other" (stay, exit; enter2D, stay2D, exit2D for the canvas) to a shared list.
class ContactJournal : public Component {
 public:
  // The list is borrowed: it must outlive the journal. Several journals may share one, so that
  // their lines keep the order of the callbacks.
  explicit ContactJournal(Lines* lines) : lines_(lines) {}
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnTriggerEnter2D(Collider2D& other) override { Note("enter2D", other); }
  void OnTriggerStay2D(Collider2D& other) override { Note("stay2D", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit2D", other); }

 private:
  // Takes the type that both field and canvas colliders convert to, so one method serves all six
  // callbacks. A ship entering a wall gives "ship enter wall".
  void Note(const char* what, const PlaneCollider& other) {
    lines_->push_back(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
  }
  Lines* lines_;
};

inline GameObject& Place(Engine& engine, const std::string& name, Vector3 position, GameObject* parent = nullptr) {
  GameObject& object = engine.GetScene().CreateObject(name, parent);
  object.GetTransform().SetPosition(position);
  return object;
}

inline SphereCollider& AddSphere(GameObject& object, float radius, bool trigger) {
  SphereCollider& sphere = *object.AddComponent<SphereCollider>();
  sphere.SetRadius(radius);
  sphere.SetTrigger(trigger);
  return sphere;
}

// The size is the full edge length: 1 reaches 0.5 to either side of the centre.
inline BoxCollider& AddBox(GameObject& object, Vector3 size, bool trigger) {
  BoxCollider& box = *object.AddComponent<BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(trigger);
  return box;
}

// Steps physics directly by its fixed step instead of running the engine for a time; a count of
// zero or less does nothing.
inline void StepPhysics(Engine& engine, int steps = 1) {
  for (int i = 0; i < steps; ++i) engine.GetPhysics().Step(PhysicsWorld::kFixedStep);
}

// Counts whole lines only: "a enter b" is not found within "a enter box".
inline int CountOf(const Lines& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace engine::physics_test
