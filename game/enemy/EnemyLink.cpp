// The link lines' shared keep-alive and drawing.
#include "game/enemy/EnemyLink.h"

#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace game {

void EnemyLink::Prepare() {
  if (_line) return;
  _line = GetComponent<engine::LineRenderer>();
  if (_line) _line->SetPositionCount(2);
}

void EnemyLink::Link(engine::Transform& p_pointA, engine::Transform& p_pointB) {
  Prepare();
  _pointA = &p_pointA.GetGameObject();
  _pointB = &p_pointB.GetGameObject();
}

// Never waits for a contact to end: out of reach is out of reach.
void EnemyLink::Update() {
  if (!_pointA) return;
  if (!_pointB || !StillLinked()) {
    Recycle();
    return;
  }
  if (engine::LineRenderer* line = _line.Get()) {
    line->SetPosition(0, _pointA->GetTransform().Position());
    line->SetPosition(1, _pointB->GetTransform().Position());
  }
}

engine::LineRenderer* EnemyLink::line() const { return _line.Get(); }

float EnemyLink::EndsDistance() const {
  return engine::Distance(_pointA->GetTransform().Position(), _pointB->GetTransform().Position());
}

void EnemyLink::Recycle() {
  _pointA = nullptr;
  _pointB = nullptr;
  Forget();
  GetGameObject().SetActive(false);
  ReturnToPool();
}

}  // namespace game
