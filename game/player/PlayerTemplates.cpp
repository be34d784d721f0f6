// How the ships and the power-ups are put together: pictures, colliders and the fields that find them.
#include "game/player/PlayerTemplates.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DrawLayers.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/HeXin.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/PropManager.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace game {
namespace {

// World units, before the objects' scales.
constexpr float kHitBodyRadius = 0.35f;
// The saw's trigger at scale 1; the hull's radius of 0.35 lies well inside it.
constexpr float kSawRadius = 1.3f;
constexpr float kPropRadius = 0.6f;
constexpr float kShipSize = 1.2f;
// A diameter made from the radius: 2 x 1.3 gives a scale of 2.6.
constexpr float kGearSize = 2.0f * kSawRadius;  // the gear picture covers the saw's reach
constexpr float kShieldSize = 2.2f;
constexpr float kCoreSize = 0.5f;
constexpr float kMarkerSize = 0.4f;
constexpr float kCoreColorSeconds = 0.5f;
// Drawing orders: the ship from 3000 up, its gear under its body.
constexpr int kGearOrder = 3000;
// 3001 is left free for the speed lines, which BuildSaw draws at kGearOrder + 1, so the hull
// covers both gear pictures.
constexpr int kShipOrder = 3002;
constexpr int kCoreOrder = 3003;
constexpr int kMarkerOrder = 3004;
constexpr int kShieldOrder = 3005;

struct PropLook {
  std::string_view templateName;
  std::string_view sprite;
};

// The names have to equal those PropManager::TemplateName returns, as both sides build the path
// from them. There is no "Prop004", because the companion's type has an empty name there and is
// never dropped.
constexpr PropLook kProps[] = {
    {"Prop001", "Image/prop001"}, {"Prop002", "Image/prop002"},  {"Prop003", "Image/prop003"},
    {"Prop005", "Image/prop005"}, {"Prop006", "Image/prop006"},  {"Prop007", "Image/prop007"},
    {"Prop008", "Image/prop008"}, {"PropBox", "Image/prop_box"}, {"PropMoney", "Image/prop_money"},
};

engine::GameObject& Child(engine::GameObject& parent, std::string name) {
  return parent.GetScene().CreateObject(std::move(name), &parent);
}

engine::SpriteRenderer& Picture(engine::GameObject& object, std::string_view sprite, float size, int order) {
  // The size becomes the object's own scale and would pass on to anything below it. Pictures
  // therefore get objects of their own, apart from the ship's root and the colliders.
  object.GetTransform().SetLocalScale({size, size, size});
  engine::SpriteRenderer& renderer = *object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Resources::FindSprite(sprite));
  renderer.SetSortingLayer(DrawLayers::kShip);
  renderer.SetSortingOrder(order);
  return renderer;
}

engine::SphereCollider& TriggerSphere(engine::GameObject& object, float radius) {
  engine::SphereCollider& sphere = *object.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(radius);
  // As a trigger the sphere reports overlaps without pushing anything away.
  sphere.SetTrigger(true);
  return sphere;
}

// One child per core id, each with the animator that tints it.
HeXin& CoreDisplay(engine::GameObject& ship, std::string name) {
  engine::GameObject& holder = Child(ship, std::move(name));
  HeXin& display = *holder.AddComponent<HeXin>();
  // Filled in ascending id order, so the position in objs equals the core id; a skipped or
  // reordered id would shift the ones after it.
  for (int32_t id = 0; id < HeXinMgr::hexin_count; ++id) {
    engine::GameObject& core = Child(holder, fmt::format("hexin{}", id));
    Picture(core, fmt::format("Image/hexin{}", id), kCoreSize, kCoreOrder);
    engine::Animator& tint = *core.AddComponent<engine::Animator>();
    tint.AddState("color", kCoreColorSeconds);
    tint.SetEnabled(false);  // it plays only while the ship is hit
    display.objs.emplace_back(&core);
  }
  return display;
}

// The saw: the attack object, whose scale is the reach, holds the trigger and the gear pictures.
void BuildSaw(engine::GameObject& ship, Player& player) {
  // Trigger and pictures hang under this one object so that a single scale changes them together:
  // at scale 1.5 the trigger reaches 1.95 and the gear's scale comes to 3.9.
  engine::GameObject& atk = Child(ship, "obj_atk");
  player.obj_atk = &atk;
  engine::GameObject& collision = Child(atk, "gearCollision");
  TriggerSphere(collision, kSawRadius);
  collision.SetLayer(PhysicsLayers::kShip);
  player.gearCollision = &collision;
  engine::GameObject& gear = Child(atk, "gear");
  player.gear_image = &Picture(gear, "Image/B_gear", kGearSize, kGearOrder);
  player.gear = &gear;
  engine::GameObject& lines = Child(atk, "gear_speedLine");
  Picture(lines, "Image/gear_speedLine", kGearSize, kGearOrder + 1);
  lines.SetActive(false);
  player.gear_speedLine = &lines;
}

// Fills in the Player's fields while creating the children they point to. Both ship types share
// this layout and differ here only in the type and the hull picture.
void BuildShip(engine::GameObject& ship, PlayerType type, std::string_view shipSprite) {
  Player& player = *ship.AddComponent<Player>();
  player.type = type;
  engine::CharacterMover& mover = *ship.AddComponent<engine::CharacterMover>();
  mover.SetRadius(kHitBodyRadius);
  // The mover is attached switched off, so a fresh ship is not driven by it until it is enabled.
  mover.SetEnabled(false);
  player.mAgent = &mover;
  player.uiAnimation = ship.AddComponent<PlayerUIAnimation>();

  Picture(Child(ship, "ship"), shipSprite, kShipSize, kShipOrder);
  BuildSaw(ship, player);
  player.mHeXin = &CoreDisplay(ship, "HeXin");
  player.mHeXin_mainWuQi = &CoreDisplay(ship, "HeXin_mainWuQi");
  engine::GameObject& alive = Child(ship, "sanJiao_alive");
  Picture(alive, "Image/sanjiao", kMarkerSize, kMarkerOrder);
  // Puts the marker 0.8 along the ship's own z, clear of its centre.
  alive.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.8f});
  player.sanJiao_alive = &alive;
  engine::GameObject& shield = Child(ship, "wuAnimation");
  Picture(shield, "Image/shield", kShieldSize, kShieldOrder);
  shield.SetActive(false);
  player.wuAnimation = &shield;
  // Bounce walls look for this exact name; blocks for "Player" in it.
  engine::GameObject& body = Child(ship, "Player");
  // The same radius as the mover's, so the body that takes hits and the body that moves agree in
  // size.
  TriggerSphere(body, kHitBodyRadius);
  body.SetLayer(PhysicsLayers::kShip);
  player.hpBody = &body;
}

void BuildProp(engine::GameObject& root, std::string_view sprite) {
  // The trigger belongs on the root: Prop::Awake moves the root's children under the object that
  // blinks, and a collider down there would shrink with it. The Prop component itself is added
  // later, by PropManager::Build.
  TriggerSphere(root, kPropRadius);
  // The picture is a child, so that the power-up can blink it.
  Picture(Child(root, "sprite"), sprite, 2.0f * kPropRadius, 0);
}

}  // namespace

// Has to run before PlayerManager or PropManager asks for one of these templates. The paths are
// joined from the managers' own folder constants and name functions, so that registration and
// lookup cannot drift apart.
void PlayerTemplates::RegisterAll() {
  const std::string folder(PlayerManager::_playerPath);
  engine::Resources::RegisterTemplate(folder + std::string(PlayerManager::TemplateName(PlayerType::Player1)),
                                      [](engine::GameObject& ship) {
                                        BuildShip(ship, PlayerType::Player1, "Image/ship");
                                        // The empty mount that CreateWuQi searches for by name.
                                        // Only the player's ship gets one; the companion's
                                        // template has none.
                                        Child(ship, "WuQi");
                                      });
  engine::Resources::RegisterTemplate(
      folder + std::string(PlayerManager::TemplateName(PlayerType::Player2)),
      [](engine::GameObject& ship) { BuildShip(ship, PlayerType::Player2, "Image/ship2"); });
  for (const PropLook& look : kProps) {
    // The builder keeps its own copy of the entry, because it is called after the loop has moved
    // on. The views in that copy point at string literals, which live as long as the program.
    engine::Resources::RegisterTemplate(std::string(PropManager::_propPath) + std::string(look.templateName),
                                        [look](engine::GameObject& root) { BuildProp(root, look.sprite); });
  }
}

}  // namespace game
