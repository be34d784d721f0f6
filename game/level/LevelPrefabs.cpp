// How each level piece is built: its components, colliders, sprites and drawing order.
#include "game/level/LevelPrefabs.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/CalcBorder.h"
#include "game/level/CameraCtrl.h"
#include "game/level/LevelLight.h"
#include "game/level/Path_Camera.h"
#include "game/level/XmlToScene.h"

#include <string>

namespace game {
namespace {

// Drawing orders: floor and background first, then the pieces of the level.
constexpr int kFloorOrder = 0;
constexpr int kChipOrder = 5;
constexpr int kSpawnOrder = 15;
constexpr int kBorderOrder = 20;
constexpr int kWallOrder = 30;
constexpr int kDoorOrder = 40;

constexpr engine::Color kSpawnTint{1.0f, 1.0f, 1.0f, 0.5f};

engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view sprite, int order) {
  engine::SpriteRenderer& renderer = *object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Resources::FindSprite(sprite));
  renderer.SetSortingOrder(order);
  return renderer;
}

engine::GameObject& AddChild(engine::GameObject& parent, std::string name, engine::Vector3 localPosition,
                             engine::Vector3 localScale = engine::Vector3::One()) {
  engine::GameObject& child = parent.GetScene().CreateObject(std::move(name), &parent);
  child.GetTransform().SetLocalPosition(localPosition);
  child.GetTransform().SetLocalScale(localScale);
  return child;
}

// Border geometry is relative to the root's scale, the field's (width, 1, length): the sides run the
// whole length, the ends cross the whole width and the corners. Side colliders are kBorderThickness
// thick; the ends' thickness grows with the length (one unit per view height), which nothing inside
// the field can tell.
struct BorderSide {
  std::string_view name;
  engine::Vector3 position;  // the line itself: its x (sides) or z (ends) is the rectangle's edge
  engine::Vector3 boxSize;
  engine::Vector3 outwards;  // unit direction from the field across the line
  bool drawn;                // the sides show a strip just inside the field
};

engine::GameObject& AddBorderSide(engine::GameObject& root, const BorderSide& side) {
  engine::GameObject& border = AddChild(root, std::string(side.name), side.position);
  engine::BoxCollider& box = *border.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize(side.boxSize);
  box.SetCenter(side.outwards.Scaled(side.boxSize) * 0.5f);
  border.AddComponent<Border>();
  if (side.drawn) {
    constexpr float kStrip = 0.25f / CameraCtrl::kViewWidth;
    engine::GameObject& strip = AddChild(border, "line", side.outwards * (-kStrip * 0.5f), {kStrip, 1.0f, 1.0f});
    AddSprite(strip, "Image/border", kBorderOrder);
  }
  return border;
}

void BuildBorder(engine::GameObject& root) {
  constexpr float kSide = LevelPrefabs::kBorderThickness / CameraCtrl::kViewWidth;
  constexpr float kEnd = LevelPrefabs::kBorderThickness / CameraCtrl::kViewHeight;
  constexpr engine::Vector3 kSideBox{kSide, 1.0f, 1.0f};
  constexpr engine::Vector3 kEndBox{1.0f + 2.0f * kSide, 1.0f, kEnd};
  CalcBorder& calc = *root.AddComponent<CalcBorder>();
  calc.borderLeft = &AddBorderSide(root, {"borderLeft", {-0.5f, 0.0f, 0.0f}, kSideBox, {-1.0f, 0.0f, 0.0f}, true});
  calc.borderRight = &AddBorderSide(root, {"borderRight", {0.5f, 0.0f, 0.0f}, kSideBox, {1.0f, 0.0f, 0.0f}, true});
  calc.borderUp = &AddBorderSide(root, {"borderUp", {0.0f, 0.0f, 0.5f}, kEndBox, {0.0f, 0.0f, 1.0f}, false});
  calc.borderDown = &AddBorderSide(root, {"borderDown", {0.0f, 0.0f, -0.5f}, kEndBox, {0.0f, 0.0f, -1.0f}, false});
}

void BuildWall(engine::GameObject& root) {
  root.AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3::One());
  AddSprite(root, "Image/wall", kWallOrder);
}

void BuildDoor(engine::GameObject& root) {
  engine::Animator& animator = *root.AddComponent<engine::Animator>();
  animator.AddState("idle", 1.0f);
  animator.AddState(std::string(LevelLight::kAnimation), LevelLight::kOverDelay);
  engine::GameObject& door = AddChild(root, "door", engine::Vector3::Zero(), {2.4f, 1.0f, 2.4f});
  AddSprite(door, "Image/door", kDoorOrder);
  engine::GameObject& glow = AddChild(root, "glow", engine::Vector3::Zero(), {3.6f, 1.0f, 3.6f});
  LevelLight& light = *root.AddComponent<LevelLight>();
  light.mDoor = &door;
  light.mSprite = &AddSprite(glow, "Image/door_glow", kDoorOrder + 1);
  light.mAni = &animator;
}

void Register(std::string_view name, engine::Resources::Builder build) {
  engine::Resources::RegisterTemplate(std::string(XmlToScene::kPrefabPath) + std::string(name), std::move(build));
}

}  // namespace

void LevelPrefabs::RegisterAll() {
  Register(kCameraPath, [](engine::GameObject& root) { root.AddComponent<Path_Camera>(); });
  Register(kSpawnPoint, [](engine::GameObject& root) {
    AddSprite(root, "Image/spawn", kSpawnOrder).SetColor(kSpawnTint);
  });
  Register(kBorder, BuildBorder);
  Register(kWall, BuildWall);
  Register(kDoor, BuildDoor);
  Register(kFloor, [](engine::GameObject& root) { AddSprite(root, "Image/floor", kFloorOrder); });
  Register(kBgChip, [](engine::GameObject& root) { AddSprite(root, "Image/bg_chip", kChipOrder); });
}

}  // namespace game
