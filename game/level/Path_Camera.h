// The level's camera path: moves the camera rig from stop to stop as blocks leave play, keeps the
// visible world rectangle, and announces the boss section at the last stop.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/SingleInstance.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class Path_Camera : public engine::Behaviour, public SingleInstance<Path_Camera> {
 public:
  // The rig's height over the field while a level runs.
  static constexpr float kRigHeight = 30.0f;
  static constexpr float kMoveSeconds = 5.0f;
  // The group object of a level scene whose children are the stops, in order; each stop's children
  // are its spawn points. The scene file writes it before the path, so the path finds it when it wakes.
  static constexpr std::string_view kStopsGroup = "pathPoints";

  // The visible rectangle: x is left to right, z bottom to top. Kept by the engine, not by a path,
  // so the ship and the blocks read the last one seen even between two paths; a new engine starts
  // from the rig at rest.
  static const engine::Vector3& MIN_WORLD_REALTIME();
  static const engine::Vector3& MAX_WORLD_REALTIME();
  static void SetMIN_WORLD_REALTIME(engine::Vector3 v);
  static void SetMAX_WORLD_REALTIME(engine::Vector3 v);

  bool moving = false;
  // The stops in order; each stop's children are its spawn points.
  std::vector<engine::Ref<engine::GameObject>> pathPoints;
  int32_t enemyCount_nextCamera = 0;
  int32_t _index = 0;

  // Takes the stops from the scene (unless already set) and puts the rig over the first one.
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // The world position of a random spawn point of the current stop (the stop's own without any).
  engine::Vector3 RandomEnemyPos() const;
  void SetEnemyCount_nextCamera();
  // Moves on to the next stop, never to the last one; with `end` straight to the last one.
  void Next(bool end);
  void EndMove();
  void UpdateBorder();

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  void CollectStops();
  void ReportGaps() const;
  std::string SceneName() const;
  int32_t StopCount() const { return static_cast<int32_t>(pathPoints.size()); }
  engine::Routine PathStart();
  // Where the rig stands over the stop.
  engine::Vector3 StopPosition(int32_t index) const;
  void PlaceRigAtFirstStop();
  // The rig over the first stop (unless a move already carries it) and the ship under the rig.
  void PlaceAtStart();
  void MoveTo(int32_t index);

  engine::TweenHandle rigTween_;
  bool bossAnnounced_ = false;
};

}  // namespace game
