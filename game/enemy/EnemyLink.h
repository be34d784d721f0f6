// What the two link lines share: a two-point line between two objects, kept while the link's own
// rule holds and handed back to its pool the first frame it does not.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

class EnemyLink : public engine::Behaviour {
 public:
  // Lets go of both ends, hides the line and hands it back to its pool.
  void Recycle();
  void Update() override;
  // Finds and sizes the line once, so that a reserved link draws without building anything.
  void Prepare();

  engine::LineRenderer* line() const;
  bool Linked() const { return static_cast<bool>(_pointA); }

  bool pooled = false;  // idle in its pool (kept by the pool)

 protected:
  void Link(engine::Transform& p_pointA, engine::Transform& p_pointB);
  // Both ends are set; the link's rule for staying drawn.
  virtual bool StillLinked() const = 0;
  virtual void Forget() = 0;
  virtual void ReturnToPool() = 0;
  float EndsDistance() const;

  engine::Ref<engine::LineRenderer> _line;
  engine::Ref<engine::GameObject> _pointA;
  engine::Ref<engine::GameObject> _pointB;
};

}  // namespace game
