// The camera path's stops, the rig's moves between them, and the visible rectangle.
#include "game/level/Path_Camera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/CharacterMover.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/GameValues.h"
#include "game/level/CameraCtrl.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

// Carries the camera rig along an ordered list of stops and turns the main camera's viewport
// corners into the shared world rectangle. Awake gathers the stops and sets the rig over the
// first; Start then runs PathStart, which puts the ship beneath it. Next chooses a target, and
// MoveTo starts a tween together with a delayed EndMove of the same length. `_index` therefore
// names the target stop while the rig is still on its way. EndMove closes the move and, at the
// last stop, sends the boss event once per path.
constexpr float kPlacementGap = 0.1f;

// The engine's visible rectangle; until a path sets it, the view of the rig at rest.
struct WorldRealtime {
  engine::Vector3 min{-6.75f, 0.0f, -12.0f};
  engine::Vector3 max{6.75f, 0.0f, 12.0f};
};

WorldRealtime& Visible() { return engine::Engine::Current().Context<WorldRealtime>(); }

Player* Ship() { return PlayerManager::Required().player.Get(); }

engine::Vector3 OnField(engine::Vector3 position) { return {position.x, 0.0f, position.z}; }

}  // namespace

const engine::Vector3& Path_Camera::MIN_WORLD_REALTIME() { return Visible().min; }
const engine::Vector3& Path_Camera::MAX_WORLD_REALTIME() { return Visible().max; }
void Path_Camera::SetMIN_WORLD_REALTIME(engine::Vector3 v) { Visible().min = v; }
void Path_Camera::SetMAX_WORLD_REALTIME(engine::Vector3 v) { Visible().max = v; }

std::span<const engine::Operation> Path_Camera::Operations() const {
  // MoveTo passes this string to Invoke and CancelInvoke, so a renamed entry has to change there
  // too.
  static constexpr engine::Operation kOperations[] = {
      {"EndMove", &engine::CallOperation<&Path_Camera::EndMove>},
  };
  return kOperations;
}

void Path_Camera::Awake() {
  RegisterInstance(this);
  if (pathPoints.empty()) CollectStops();
  ReportGaps();
  PlaceRigAtFirstStop();
  UpdateBorder();
}

void Path_Camera::Start() { StartCoroutine(PathStart()); }

void Path_Camera::LateUpdate() { UpdateBorder(); }

void Path_Camera::OnDestroy() {
  // The tween's update callback holds a bare `this`; killing it here keeps it from calling
  // UpdateBorder on a destroyed path.
  rigTween_.Kill();
  UnregisterInstance(this);
}

void Path_Camera::CollectStops() {
  const engine::Transform* const parent = GetTransform().Parent();
  // The group is a sibling of this object, found by name under the common parent. Without a parent
  // or group the list stays empty, and ReportGaps logs it.
  const engine::Transform* const group = parent != nullptr ? parent->Find(kStopsGroup) : nullptr;
  if (group == nullptr) return;
  for (int i = 0; i < group->ChildCount(); ++i) pathPoints.emplace_back(&group->GetChild(i)->GetGameObject());
}

void Path_Camera::ReportGaps() const {
  if (pathPoints.empty()) {
    engine::Log::Error(
        "scene '{}': the camera path has no stops (a group '{}' before it, one child per stop); "
        "the camera stays where it is",
        SceneName(), kStopsGroup);
    return;
  }
  for (int32_t i = 0; i < StopCount(); ++i) {
    const engine::GameObject* const stop = pathPoints[static_cast<size_t>(i)].Get();
    if (stop != nullptr && stop->GetTransform().ChildCount() > 0) continue;
    engine::Log::Warning("scene '{}': camera stop {} has no spawn points; its blocks appear at the stop itself",
                         SceneName(), i);
  }
}

std::string Path_Camera::SceneName() const {
  const Level* const level = GetGameObject().GetComponentInParent<Level>();
  return level != nullptr ? level->GetGameObject().Name() : GetGameObject().Name();
}

engine::Vector3 Path_Camera::StopPosition(int32_t index) const {
  const engine::GameObject* const stop =
      index >= 0 && index < StopCount() ? pathPoints[static_cast<size_t>(index)].Get() : nullptr;
  // An index out of range or a stop that is gone gives the origin, so the rig would stand at (0,
  // 30, 0). The stop's own height is dropped: a stop at (2, 5, 40) gives (2, 30, 40).
  const engine::Vector3 at = stop != nullptr ? stop->GetTransform().Position() : engine::Vector3::Zero();
  return {at.x, kRigHeight, at.z};
}

void Path_Camera::PlaceRigAtFirstStop() {
  if (pathPoints.empty()) return;
  CameraCtrl::Required().GetTransform().SetPosition(StopPosition(0));
}

void Path_Camera::PlaceAtStart() {
  if (pathPoints.empty()) return;
  // PathStart calls this again 0.1 s later; if Next has started a move by then, the rig must not
  // jump back to the first stop.
  if (!moving) PlaceRigAtFirstStop();
  Player* const ship = Ship();
  if (ship == nullptr) return;
  if (ship->mAgent) ship->mAgent->SetEnabled(false);
  ship->GetTransform().SetPosition(OnField(CameraCtrl::Required().GetTransform().Position()));
}

// Placed twice: the level flow parents the ship to the rig in the same frame as the scene is built.
engine::Routine Path_Camera::PathStart() {
  // A tween still running on the ship would overwrite the position set next.
  if (Player* ship = Ship()) engine::Tween::Kill(ship->GetTransform());
  PlaceAtStart();
  co_await engine::Wait(kPlacementGap);
  PlaceAtStart();
  co_await engine::Wait(kPlacementGap);
  UpdateBorder();
}

engine::Vector3 Path_Camera::RandomEnemyPos() const {
  // MoveTo sets `_index` at the start of a move, so blocks already appear at the stop being
  // approached.
  const engine::GameObject* const stop =
      _index >= 0 && _index < StopCount() ? pathPoints[static_cast<size_t>(_index)].Get() : nullptr;
  if (stop == nullptr) {
    // No stop to spawn at: the middle of the upper half of what the camera sees.
    const engine::Vector3& min = MIN_WORLD_REALTIME();
    const engine::Vector3& max = MAX_WORLD_REALTIME();
    // With the rectangle of the rig at rest, z is -12 + 24 * 0.75 = 6 and x is 0.
    return {(min.x + max.x) * 0.5f, 0.0f, min.z + (max.z - min.z) * 0.75f};
  }
  const engine::Transform& at = stop->GetTransform();
  if (at.ChildCount() == 0) return at.Position();
  return at.GetChild(engine::Random::Range(0, at.ChildCount()))->Position();
}

void Path_Camera::SetEnemyCount_nextCamera() {
  if (pathPoints.empty()) {
    enemyCount_nextCamera = 0;
    return;
  }
  // The share of stops up to and including the current one. With 4 stops, `_index` 1 and 30 blocks
  // the result is 2 / 4 * 30 = 15; fractions are cut off.
  const float share = static_cast<float>(_index + 1) / static_cast<float>(StopCount());
  const int32_t total = LevelManager::Required().level_enemy_count_total;
  enemyCount_nextCamera = static_cast<int32_t>(share * static_cast<float>(total));
}

void Path_Camera::Next(bool end) {
  // Runs before MoveTo changes `_index`, so the count belongs to the stop being left.
  SetEnemyCount_nextCamera();
  const int32_t last = StopCount() - 1;
  if (!end) {
    // With 5 stops the last index is 4, so ordinary calls stop at index 3; the last stop is
    // reached through `end`.
    if (_index < last - 1) MoveTo(_index + 1);
    return;
  }
  if (_index < last) {
    MoveTo(last);
  } else if (!moving) {
    // A path without stops also lands here, as `last` is then -1, and still announces the boss.
    EndMove();  // already at the last stop: the boss section begins now
  }
}

void Path_Camera::MoveTo(int32_t index) {
  _index = index;
  rigTween_.Kill();
  // A pending EndMove from an interrupted move would clear `moving` too early: with moves started
  // at 0 s and 3 s, it would fire at 5 s although the second move ends at 8 s.
  CancelInvoke("EndMove");
  rigTween_ = engine::Tween::Move(CameraCtrl::Required().GetTransform(), StopPosition(index), kMoveSeconds);
  rigTween_.SetEase(engine::Ease::Linear).OnUpdate([this] { UpdateBorder(); });
  moving = true;
  Invoke("EndMove", kMoveSeconds);
}

void Path_Camera::EndMove() {
  moving = false;
  UpdateBorder();
  if (_index < StopCount() - 1 || bossAnnounced_) return;
  // Set before the event goes out, so a listener that leads back into EndMove cannot send it
  // twice.
  bossAnnounced_ = true;
  engine::Log::Info("发送激活");
  LevelManager::Required().event_boss_come.SendEvent();
}

void Path_Camera::UpdateBorder() {
  const engine::Camera* const camera = engine::Camera::Main();
  // Without a main camera the last rectangle stays in force.
  if (camera == nullptr) return;
  const GameValues& values = GameValues::Required();
  const engine::Vector2 low = values.VIEW_PORT_LEFT_BOTTOM;
  const engine::Vector2 high = values.VIEW_PORT_RIGHT_TOP;
  SetMIN_WORLD_REALTIME(camera->ViewportToWorldPoint({low.x, low.y, 0.0f}));
  SetMAX_WORLD_REALTIME(camera->ViewportToWorldPoint({high.x, high.y, 0.0f}));
}

}  // namespace game
