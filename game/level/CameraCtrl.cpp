// The rig's registration, its rest position, and how the game's scene builds it.
#include "game/level/CameraCtrl.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/PhysicsLayers.h"
#include "game/level/BgManager.h"
#include "game/level/Path_Camera.h"
#include "game/player/Player.h"

namespace game {
namespace {

constexpr float kBackdropLift = 0.01f;

// Under the whole visible field, level with the ship while a level runs, on the layer the ship's touch
// ray is cast against. The layer touches no other, so it never holds anything back nor reports contacts.
void AddGround(engine::GameObject& rig) {
  engine::GameObject& ground = rig.GetScene().CreateObject("Ground", &rig);
  ground.GetTransform().SetLocalPosition({0.0f, -Path_Camera::kRigHeight, 0.0f});
  ground.SetLayer(PhysicsLayers::kGround);
  engine::BoxCollider& box = *ground.AddComponent<engine::BoxCollider>();
  box.SetSize({CameraCtrl::kViewWidth, 1.0f, CameraCtrl::kViewHeight});
  PhysicsLayers::Apply(engine::Engine::Current().GetPhysics());
}

}  // namespace

void CameraCtrl::Awake() { RegisterInstance(this); }

void CameraCtrl::OnDestroy() { UnregisterInstance(this); }

void CameraCtrl::ResetPosition() {
  engine::Tween::Kill(GetTransform());
  GetTransform().SetPosition(kRestPosition);
}

CameraCtrl& CameraCtrl::CreateRig(engine::GameObject* parent) {
  engine::GameObject& rig = engine::Engine::Current().GetScene().CreateObject("CameraCtrl", parent);
  rig.GetTransform().SetPosition(kRestPosition);
  engine::GameObject& eye = rig.GetScene().CreateObject("Main Camera", &rig);
  eye.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  eye.AddComponent<engine::Camera>()->SetOrthographicSize(kOrthographicSize);
  AddGround(rig);
  // Just over the floor while a level runs.
  BgManager::Create(rig, Path_Camera::kRigHeight - kBackdropLift);
  return *rig.AddComponent<CameraCtrl>();
}

}  // namespace game
