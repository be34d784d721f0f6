// How each level piece is built: its components, colliders, sprites and drawing order.
#include "game/level/LevelPrefabs.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/DrawLayers.h"
#include "game/level/CalcBorder.h"
#include "game/level/CameraCtrl.h"
#include "game/level/HeroPoint.h"
#include "game/level/LevelLight.h"
#include "game/level/LiuSha.h"
#include "game/level/Pao.h"
#include "game/level/PathEnemyCreater.h"
#include "game/level/Path_Camera.h"
#include "game/level/Path_Enemy.h"
#include "game/level/TanQiang.h"
#include "game/level/XmlToScene.h"

#include <string>

namespace game {
namespace {

// Drawing orders: floor and background first, then the pieces of the level.
constexpr int kFloorOrder = 0;
constexpr int kChipOrder = 5;
constexpr int kSpawnOrder = 15;
constexpr int kBorderOrder = 20;
constexpr int kQuicksandOrder = 22;
constexpr int kWallOrder = 30;
constexpr int kDoorOrder = 40;
constexpr int kBounceWallOrder = 45;
constexpr int kSawOrder = 50;
constexpr int kHeroOrder = 55;

// White leaves the picture's colours as they are; the alpha of 0.5 shows it half transparent.
// BuildHeroPoint uses the same picture without this tint.
constexpr engine::Color kSpawnTint{1.0f, 1.0f, 1.0f, 0.5f};

// Returns the renderer so that a caller can go on with it: the spawn point tints it and BuildDoor
// stores its address in LevelLight.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::string_view sprite, int order,
                                  int layer = DrawLayers::kGround) {
  engine::SpriteRenderer& renderer = *object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Resources::FindSprite(sprite));
  renderer.SetSortingLayer(layer);
  renderer.SetSortingOrder(order);
  return renderer;
}

// Position and scale are local, so the scale that a scene file gives the root stretches the child
// and its offset as well. Builders can therefore work in fractions of the piece.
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
  // Has a single non-zero component, which lets AddBorderSide pick the box's depth out of boxSize
  // by multiplying the two.
  engine::Vector3 outwards;  // unit direction from the field across the line
  bool drawn;                // the sides show a strip just inside the field
};

engine::GameObject& AddBorderSide(engine::GameObject& root, const BorderSide& side) {
  engine::GameObject& border = AddChild(root, std::string(side.name), side.position);
  engine::BoxCollider& box = *border.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize(side.boxSize);
  // Moves the box half its depth outwards so that its inner face lies on the line. For borderLeft,
  // (-1, 0, 0) scaled by (kSide, 1, 1) and halved gives x = -kSide / 2, so the box covers 0 to
  // -kSide and takes nothing from the field.
  box.SetCenter(side.outwards.Scaled(side.boxSize) * 0.5f);
  border.AddComponent<Border>();
  if (side.drawn) {
    constexpr float kStrip = 0.25f / CameraCtrl::kViewWidth;
    // The minus sign turns outwards into inwards: on the left side the strip's centre is at
    // +kStrip / 2, so it covers 0 to kStrip inside the field, with its outer edge on the line.
    engine::GameObject& strip = AddChild(border, "line", side.outwards * (-kStrip * 0.5f), {kStrip, 1.0f, 1.0f});
    AddSprite(strip, "Image/border", kBorderOrder);
  }
  return border;
}

// Makes the four sides as children and hands their addresses to CalcBorder. The root is centred on
// the field, so the edges lie at -0.5 and 0.5 of its scale.
void BuildBorder(engine::GameObject& root) {
  // Divided by the view width because the root's scale multiplies it back: a field exactly
  // kViewWidth wide gets sides of kBorderThickness in world units.
  constexpr float kSide = LevelPrefabs::kBorderThickness / CameraCtrl::kViewWidth;
  // The same for the length: a field two view heights long gets ends two units thick.
  constexpr float kEnd = LevelPrefabs::kBorderThickness / CameraCtrl::kViewHeight;
  constexpr engine::Vector3 kSideBox{kSide, 1.0f, 1.0f};
  // The ends are wider than the field by one side's thickness on the left and one on the right.
  // Without that, the squares outside the four corners would be open.
  constexpr engine::Vector3 kEndBox{1.0f + 2.0f * kSide, 1.0f, kEnd};
  CalcBorder& calc = *root.AddComponent<CalcBorder>();
  calc.borderLeft = &AddBorderSide(root, {"borderLeft", {-0.5f, 0.0f, 0.0f}, kSideBox, {-1.0f, 0.0f, 0.0f}, true});
  calc.borderRight = &AddBorderSide(root, {"borderRight", {0.5f, 0.0f, 0.0f}, kSideBox, {1.0f, 0.0f, 0.0f}, true});
  calc.borderUp = &AddBorderSide(root, {"borderUp", {0.0f, 0.0f, 0.5f}, kEndBox, {0.0f, 0.0f, 1.0f}, false});
  calc.borderDown = &AddBorderSide(root, {"borderDown", {0.0f, 0.0f, -0.5f}, kEndBox, {0.0f, 0.0f, -1.0f}, false});
}

// The box is not made a trigger, unlike those of the border and the hazards, so it stays a solid
// obstacle. Collider and picture share the root and follow the same scale.
void BuildWall(engine::GameObject& root) {
  root.AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3::One());
  AddSprite(root, "Image/wall", kWallOrder);
}

// The door and its glow are separate children, so LevelLight can address them apart. The glow is
// half as wide again as the door (3.6 against 2.4) and one order higher, so it shows around the
// door and over it.
void BuildDoor(engine::GameObject& root) {
  engine::Animator& animator = *root.AddComponent<engine::Animator>();
  animator.AddState("idle", 1.0f);
  // State name and length both come from LevelLight, which keeps the animation and the code that
  // plays it in step.
  animator.AddState(std::string(LevelLight::kAnimation), LevelLight::kOverDelay);
  engine::GameObject& door = AddChild(root, "door", engine::Vector3::Zero(), {2.4f, 1.0f, 2.4f});
  AddSprite(door, "Image/door", kDoorOrder, DrawLayers::kDoor);
  engine::GameObject& glow = AddChild(root, "glow", engine::Vector3::Zero(), {3.6f, 1.0f, 3.6f});
  LevelLight& light = *root.AddComponent<LevelLight>();
  light.mDoor = &door;
  light.mSprite = &AddSprite(glow, "Image/door_glow", kDoorOrder + 1, DrawLayers::kDoor);
  light.mAni = &animator;
}

// The saw's trigger sits on the root, whose name is the hazard marker; only the picture spins.
constexpr float kSawRadius = 0.45f;
constexpr float kSawTurnSeconds = 0.6f;

void BuildSaw(engine::GameObject& root) {
  engine::SphereCollider& sphere = *root.AddComponent<engine::SphereCollider>();
  sphere.SetTrigger(true);
  sphere.SetRadius(kSawRadius);
  engine::GameObject& image = AddChild(root, "image", engine::Vector3::Zero());
  AddSprite(image, "Image/jupian", kSawOrder);
  // A turn from 0 to 360 degrees ends at the orientation it began with, so FastBeyond360 is needed
  // to make it go round instead of taking the shortest way. Linear easing keeps the speed even
  // across the loop's seam, at 360 / 0.6 = 600 degrees a second.
  engine::Tween::LocalRotate(image.GetTransform(), {0.0f, 360.0f, 0.0f}, kSawTurnSeconds,
                             engine::RotateMode::FastBeyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);
}

// The box has to be on the same object as LiuSha, which looks for its own collider there when it
// tests whether an agent is still inside.
void BuildQuicksand(engine::GameObject& root) {
  engine::BoxCollider& box = *root.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize(engine::Vector3::One());
  AddSprite(root, "Image/liusha", kQuicksandOrder);
  root.AddComponent<LiuSha>();
}

// The trigger's name makes the ship bounce; the root's own name must not hold that marker.
void BuildBounceWall(engine::GameObject& root) {
  engine::GameObject& image = AddChild(root, "image", engine::Vector3::Zero());
  AddSprite(image, "Image/tanqiang", kBounceWallOrder);
  // Lower case, unlike the template name "TanQiang" that BuildRandomPick gives the root. The two
  // spellings must stay different for the rule above to hold.
  engine::GameObject& trigger = AddChild(root, "tanqiang", engine::Vector3::Zero());
  engine::BoxCollider& box = *trigger.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize(engine::Vector3::One());
  TanQiang& wall = *root.AddComponent<TanQiang>();
  wall.image = &image;
  wall.collider = &trigger;
}

void BuildPatrol(engine::GameObject& root) {
  root.AddComponent<PathEnemyCreater>();
  // Four corners of the zigzag: x rises by about a third of the width while z swaps between the
  // two edges. The root's scale stretches it over the real area.
  constexpr engine::Vector3 kZigzag[] = {
      {-0.5f, 0.0f, 0.5f}, {-0.17f, 0.0f, -0.5f}, {0.17f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}};
  int index = 0;
  // The children are made in the table's order and named point0 to point3, so the order along the
  // path can be read from either.
  for (const engine::Vector3 point : kZigzag) {
    AddChild(root, "point" + std::to_string(index++), point).AddComponent<Path_Enemy>();
  }
}

// Each option keeps its own piece's size; the pick's scale places them.
void BuildRandomPick(engine::GameObject& root) {
  struct Option {
    std::string_view name;
    void (*build)(engine::GameObject&);
    engine::Vector3 scale;
  };
  // The build functions are called directly and not through the registered templates, so the pick
  // does not depend on the order in which RegisterAll runs.
  const Option options[] = {{LevelPrefabs::kSaw, BuildSaw, {1.6f, 1.0f, 1.6f}},
                            {LevelPrefabs::kQuicksand, BuildQuicksand, {3.0f, 1.0f, 3.0f}},
                            {LevelPrefabs::kBounceWall, BuildBounceWall, {3.0f, 1.0f, 0.6f}}};
  Pao& pick = *root.AddComponent<Pao>();
  for (const Option& option : options) {
    // The name is more than a label: the saw's builder does not set one, and the ship and the
    // blocks know a saw by it. The scale is set before the builder runs and multiplies its sizes,
    // so the saw's radius of 0.45 becomes 0.45 * 1.6 = 0.72 under an unscaled pick.
    engine::GameObject& child = AddChild(root, std::string(option.name), engine::Vector3::Zero(), option.scale);
    option.build(child);
    pick.paos.emplace_back(&child);
  }
}

// Has the highest drawing order of the pieces here, so it lies over the others on the ground
// layer.
void BuildHeroPoint(engine::GameObject& root) {
  AddSprite(root, "Image/spawn", kHeroOrder);
  root.AddComponent<HeroPoint>();
}

// The key is the loader's own prefix plus the template name, so a scene file needs to give just
// the short name.
void Register(std::string_view name, engine::Resources::Builder build) {
  engine::Resources::RegisterTemplate(std::string(XmlToScene::kPrefabPath) + std::string(name), std::move(build));
}

}  // namespace

void LevelPrefabs::RegisterAll() {
  Register(kCameraPath, [](engine::GameObject& root) { root.AddComponent<Path_Camera>(); });
  Register(kSpawnPoint,
           [](engine::GameObject& root) { AddSprite(root, "Image/spawn", kSpawnOrder).SetColor(kSpawnTint); });
  Register(kBorder, BuildBorder);
  Register(kWall, BuildWall);
  Register(kDoor, BuildDoor);
  Register(kFloor, [](engine::GameObject& root) { AddSprite(root, "Image/floor", kFloorOrder); });
  Register(kBgChip, [](engine::GameObject& root) { AddSprite(root, "Image/bg_chip", kChipOrder); });
  Register(kSaw, BuildSaw);
  Register(kQuicksand, BuildQuicksand);
  Register(kBounceWall, BuildBounceWall);
  Register(kPatrol, BuildPatrol);
  Register(kRandomPick, BuildRandomPick);
  Register(kHeroPoint, BuildHeroPoint);
}

}  // namespace game
