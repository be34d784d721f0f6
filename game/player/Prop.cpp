// A power-up's drift, bounce, timeout and blink.
#include "game/player/Prop.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/platform/Random.h"
#include "game/level/LevelManager.h"
#include "game/level/Path_Camera.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PropManager.h"

#include <cmath>
#include <vector>

namespace game {
namespace {

// Runs one power-up from drop to pool. Play picks a drift and starts the timeout, Update moves it
// and turns it back at the visible bounds, and the timeout starts a blink that ends in Recycle.
// Once the level is won, Update steers it to the ship instead. Because objects are reused,
// StopLife wipes the timeout and the blink of the previous life, and Play has to follow
// activation. The timeout is called by its text name, which has to match the entry in this table.
constexpr engine::Operation kOperations[] = {{"Recycle_auto", &engine::CallOperation<&Prop::Recycle_auto>}};

// The player's ship the drops fly to once the level is won.
const Player* PlayersShip() { return PlayerManager::Required().player.Get(); }

bool LevelWon() { return LevelManager::Required().levelSettle == SettleType::Win; }

}  // namespace

std::span<const engine::Operation> Prop::Operations() const { return kOperations; }

// The visuals go under one child, so that scaling it blinks them and leaves the collider alone.
void Prop::Awake() {
  engine::Transform& root = GetTransform();
  std::vector<engine::Transform*> visuals;
  // Gathered before "aniP" exists, so it is not in the list, and before any reparenting, which
  // changes the child list being walked.
  for (int i = 0; i < root.ChildCount(); ++i) visuals.push_back(root.GetChild(i));
  engine::GameObject& aniP = GetGameObject().GetScene().CreateObject("aniP", &GetGameObject());
  aniP.GetTransform().SetLocalPosition(engine::Vector3::Zero());
  for (engine::Transform* visual : visuals) visual->SetParent(&aniP.GetTransform());
  animationP = &aniP;
}

void Prop::OnEnable() { StopLife(); }

void Prop::StopLife() {
  CancelInvoke("Recycle_auto");
  if (blink_ != 0) StopCoroutine(blink_);
  // Zero stands for no blink; IsBlinking and Recycle_auto rely on it.
  blink_ = 0;
  SetVisualScale(1.0f);
}

void Prop::Play() {
  _directionX = engine::Random::Range(-0.5f, 0.5f);
  const bool up = engine::Random::Range(0, 10) < 5;
  // The z part is at least 0.5 either way, so a drop never drifts purely sideways. At speed 3 that
  // makes 1.5 to 3 units a second along z.
  _directionY = up ? engine::Random::Range(0.5f, 1.0f) : engine::Random::Range(-1.0f, -0.5f);
  _direction = {_directionX, 0.0f, _directionY};
  // A box has no timeout and stays until it is picked up or cleared.
  if (type != PropType::Box) Invoke("Recycle_auto", _timeOfDuration);
}

void Prop::Update() {
  engine::Transform& self = GetTransform();
  const float dt = engine::Time::DeltaTime();
  const Player* ship = PlayersShip();
  if (LevelWon() && ship != nullptr) {
    // Not normalised, so the pull weakens as the gap closes: at speed 3 it is 9 times the distance
    // per second, 18 units a second from 2 away.
    const engine::Vector3 toShip = ship->GetTransform().Position() - self.Position();
    self.Translate(self.Rotation() * (toShip * (_speed * 3.0f * dt)));
    return;
  }
  Bounce();
  self.Translate(self.Rotation() * (_direction * (_speed * dt)));
}

void Prop::Bounce() {
  const engine::Vector3 at = GetTransform().Position();
  const engine::Vector3& min = Path_Camera::MIN_WORLD_REALTIME();
  const engine::Vector3& max = Path_Camera::MAX_WORLD_REALTIME();
  // Sets the sign instead of flipping it: a power-up still outside on the next frame keeps heading
  // inward, where a flip would send it out again.
  if (at.x < min.x) _direction.x = std::fabs(_direction.x);
  if (at.x > max.x) _direction.x = -std::fabs(_direction.x);
  if (at.z > max.z) _direction.z = -std::fabs(_direction.z);
  if (at.z < min.z) _direction.z = std::fabs(_direction.z);
}

void Prop::Recycle() {
  StopLife();
  PropManager::Required().Recycle(this);
}

void Prop::Recycle_auto() {
  if (GetGameObject().ActiveInHierarchy()) {
    if (blink_ == 0) blink_ = StartCoroutine(Blink());
    return;
  }
  Recycle();
}

engine::Routine Prop::Blink() {
  // 12 rounds of 0.2 s make 2.4 s, so with the default timeout of 10 s a drop lasts about 12.4 s.
  for (int i = 0; i < kBlinks; ++i) {
    SetVisualScale(0.0f);
    co_await engine::Wait(kBlinkHalf);
    SetVisualScale(1.0f);
    co_await engine::Wait(kBlinkHalf);
  }
  // Cleared first, because Recycle calls StopLife, which would otherwise stop this very routine
  // while it is running.
  blink_ = 0;
  Recycle();
}

void Prop::SetVisualScale(float p_scale) {
  if (animationP) animationP->GetTransform().SetLocalScale({p_scale, p_scale, p_scale});
}

}  // namespace game
