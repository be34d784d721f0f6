// How the auxiliary weapons are put together: emitters and their controllers, blades, beams, turrets,
// launchers, and the bullets with the names, radii and helpers the blocks' contact rules expect.
#include "game/player/WuQiTemplates.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/DrawLayers.h"
#include "game/core/PhysicsLayers.h"
#include "game/player/CircleShot.h"
#include "game/player/DelayBulletRecyle.h"
#include "game/player/HomingShot.h"
#include "game/player/NwayShot.h"
#include "game/player/PatternBullet.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/ShotCtrl.h"
#include "game/player/SpiralShot.h"
#include "game/player/WuQi001.h"
#include "game/player/WuQi002.h"
#include "game/player/WuQi003.h"
#include "game/player/WuQi004.h"
#include "game/player/WuQi005.h"
#include "game/player/WuQi006.h"
#include "game/player/WuQi007.h"
#include "game/player/WuQi008.h"
#include "game/player/WuQi009.h"
#include "game/player/WuQi010.h"
#include "game/player/WuQiBullet006.h"
#include "game/player/WuQiBulletBoom.h"

#include <cmath>
#include <fmt/format.h>

#include <functional>
#include <string>
#include <utility>

namespace game {
namespace {

// Drawing orders: weapons over the ship, their bullets over the weapons.
constexpr int kWeaponOrder = 3010;
// Also the threshold in Picture: an order from here up puts the sprite on the bullet layer, a
// lower one on the ship layer.
constexpr int kBulletOrder = 3020;
// Pi / 180, for the sine and cosine calls that place blades and turrets on a circle.
constexpr float kDegToRad = 0.01745329f;

// Selects the extra component that BuildBullet puts on the bullet; None adds nothing.
enum class Boom { None, Frost, Lightning, Missile, BlackHole };

// One row describes one bullet template. The mark and what together make its name and path, so the
// pair must be unique among the rows; kShell003 and kPellet share "003" and differ only in the
// second part.
struct BulletLook {
  std::string_view mark;
  std::string_view what;
  std::string_view sprite;
  float radius;  // world units, before the bullet's scale
  bool area;     // released a moment after its first hit, its sphere widened by the block meanwhile
  Boom boom;
};

constexpr BulletLook kShell002{"002", "shell", "Image/hexin1", 0.2f, false, Boom::None};
constexpr BulletLook kShell003{"003", "shell", "Image/hexin2", 0.15f, false, Boom::None};
constexpr BulletLook kMissile{"005", "missile", "Image/sanjiao", 0.3f, true, Boom::Missile};
constexpr BulletLook kHole{"006", "hole", "Image/liusha", 1.2f, false, Boom::BlackHole};
constexpr BulletLook kNeedle{"004", "needle", "Image/hexin4", 0.15f, false, Boom::None};
constexpr BulletLook kFrost{"008", "frost", "Image/hexin3", 0.35f, true, Boom::Frost};
constexpr BulletLook kSpark{"009", "spark", "Image/hexin5", 0.35f, true, Boom::Lightning};
constexpr BulletLook kPellet{"003", "pellet", "Image/hexin6", 0.2f, false, Boom::None};
// RegisterAll registers templates from this array alone. A new look must be added here too, or
// emitters would name a path that has no template from this table.
constexpr BulletLook kBullets[] = {kShell002, kShell003, kMissile, kHole, kNeedle, kFrost, kSpark, kPellet};

engine::GameObject& Child(engine::GameObject& parent, std::string name, engine::Vector3 at = engine::Vector3::Zero()) {
  engine::GameObject& child = parent.GetScene().CreateObject(std::move(name), &parent);
  child.GetTransform().SetLocalPosition(at);
  return child;
}

// The sprite sits on its own child, so its scale changes the picture without touching the collider
// or the other children of the object.
void Picture(engine::GameObject& object, std::string_view sprite, engine::Vector3 scale, int order) {
  engine::GameObject& look = Child(object, "look");
  look.GetTransform().SetLocalScale(scale);
  engine::SpriteRenderer& renderer = *look.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Resources::FindSprite(sprite));
  // For example, kWeaponOrder (3010) gives the ship layer and kBulletOrder (3020) the bullet
  // layer.
  renderer.SetSortingLayer(order >= kBulletOrder ? DrawLayers::kBullets : DrawLayers::kShip);
  renderer.SetSortingOrder(order);
}

void Picture(engine::GameObject& object, std::string_view sprite, float size, int order) {
  Picture(object, sprite, {size, size, size}, order);
}

// Shared by real bullets and the rotor's blades, so both meet the blocks as triggers on the bullet
// layer.
engine::SphereCollider& BulletSphere(engine::GameObject& object, float radius) {
  engine::SphereCollider& sphere = *object.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(radius);
  sphere.SetTrigger(true);
  object.SetLayer(PhysicsLayers::kBullet);
  return sphere;
}

void BuildBullet(engine::GameObject& root, const BulletLook& look) {
  root.AddComponent<PatternBullet>();
  BulletSphere(root, look.radius);
  // The picture's scale is the sphere's diameter: a radius of 0.35 gives 0.7, so changing the
  // radius in the table resizes both together.
  Picture(root, look.sprite, 2.0f * look.radius, kBulletOrder);
  if (look.area) {
    // Both helpers get the radius the sphere was built with. The sphere itself cannot serve as the
    // reference, since a block widens it after the first hit.
    root.AddComponent<RadiusReset>()->radius = look.radius;
    root.AddComponent<DelayBulletRecyle>()->watchRadius = look.radius;
  }
  switch (look.boom) {
    case Boom::Frost:
      root.AddComponent<WuQi008_audio>();
      break;
    case Boom::Lightning:
      root.AddComponent<WuQi009_audio>();
      break;
    case Boom::Missile:
      root.AddComponent<WuQi005_audio>();
      break;
    case Boom::BlackHole:
      root.AddComponent<WuQiBullet006>();
      break;
    case Boom::None:
      break;
  }
}

// Used both when a template is registered and when an emitter names its bullet, which keeps the
// two paths identical.
std::string Path(const BulletLook& look) { return WuQiTemplates::BulletTemplate(look.mark, look.what); }

// A controller the weapon starts itself; it fires its one shot once per start.
ShotCtrl& Controller(engine::GameObject& holder, BaseShot& shot, float afterDelay = 0.0f, bool loop = false) {
  // The controller sits on the same object as the shot, whose address goes into its shot list; the
  // shot component must therefore already exist when this is called.
  ShotCtrl& ctrl = *holder.AddComponent<ShotCtrl>();
  ctrl.m_axisMove = AXIS::X_AND_Z;
  ctrl.m_startOnAwake = false;
  ctrl.m_loop = loop;
  ctrl.m_shotList.push_back({&shot, afterDelay});
  return ctrl;
}

// Settings common to the fan, homing, spiral and circle shots. Speed times lifetime gives the
// reach: 12 units a second for 2.5 seconds is 30 units.
void Flight(BaseShot& shot, const BulletLook& look, int32_t count, float speed, float lifetime) {
  shot.m_bulletPrefab = Path(look);
  shot.m_bulletNum = count;
  shot.m_bulletSpeed = speed;
  shot.m_useAutoRelease = true;
  shot.m_autoReleaseTime = lifetime;
}

// The number of ways is also the bullet count, so one shot is a single row with one bullet for
// each way.
NwayShot& Fan(engine::GameObject& holder, const BulletLook& look, int32_t ways, float centerAngle, float between,
              float speed, float lifetime) {
  NwayShot& fan = *holder.AddComponent<NwayShot>();
  Flight(fan, look, ways, speed, lifetime);
  fan.m_wayNum = ways;
  fan.m_centerAngle = centerAngle;
  fan.m_betweenAngle = between;
  fan.m_nextLineDelay = 0.0f;
  return fan;
}

// Emitters at the given offsets, each firing a fan straight up the screen or at its own angle.
struct Emitter {
  engine::Vector3 at;
  float angle;
};

// N is deduced from both the emitter table and the weapon's controller array, so a table whose
// length differs from the array does not compile.
template <size_t N>
void Emitters(engine::GameObject& root, const Emitter (&emitters)[N], std::array<engine::Ref<ShotCtrl>, N>& ctrls,
              const BulletLook& look, int32_t ways, float between, float speed, float lifetime) {
  for (size_t i = 0; i < N; ++i) {
    // Names count from one while the array counts from zero: index 0 is "shotCtrl01".
    engine::GameObject& emitter = Child(root, fmt::format("shotCtrl{:02}", i + 1), emitters[i].at);
    ctrls[i] = &Controller(emitter, Fan(emitter, look, ways, emitters[i].angle, between, speed, lifetime));
  }
}

// Two inner emitters sit 0.4 ahead of the two outer ones, and all four have a centre angle of 0.
constexpr Emitter kFourAhead[] = {
    {{-0.5f, 0.0f, 0.4f}, 0.0f}, {{0.5f, 0.0f, 0.4f}, 0.0f}, {{-0.9f, 0.0f, 0.0f}, 0.0f}, {{0.9f, 0.0f, 0.0f}, 0.0f}};
constexpr Emitter kFourHoles[] = {{{-0.6f, 0.0f, 0.6f}, 20.0f},
                                  {{0.6f, 0.0f, 0.6f}, -20.0f},
                                  {{-0.6f, 0.0f, -0.3f}, 60.0f},
                                  {{0.6f, 0.0f, -0.3f}, -60.0f}};

// The trigger gets a child of its own because a layer belongs to a whole object; this way the
// sensing layer does not spread to the weapon's root.
engine::GameObject& RangeSphere(engine::GameObject& root, float radius) {
  engine::GameObject& range = Child(root, "warningRange");
  engine::SphereCollider& sphere = *range.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(radius);
  sphere.SetTrigger(true);
  range.SetLayer(PhysicsLayers::kBlockSense);
  return range;
}

void BuildRotor(engine::GameObject& root) {
  constexpr float kReach = 1.9f;
  constexpr int kBlades = 4;
  WuQi001& weapon = *root.AddComponent<WuQi001>();
  engine::GameObject& rotor = Child(root, "atkObj");
  for (int i = 0; i < kBlades; ++i) {
    // Blades stand 90 degrees apart. Blade 1 has angle 0 and lies at z 1.9; blade 2 has 90 degrees
    // and lies at x 1.9.
    const float a = 360.0f / kBlades * static_cast<float>(i) * kDegToRad;
    // The blades carry names built like those of bullets, under the mark "001".
    engine::GameObject& blade = Child(rotor, WuQi::BulletName("001", fmt::format("blade{}", i + 1)),
                                      {std::sin(a) * kReach, 0.0f, std::cos(a) * kReach});
    BulletSphere(blade, 0.4f);
    Picture(blade, "Image/jupian", 0.8f, kWeaponOrder);
  }
  // Hidden until something activates it. The blades are children of this object, so switching it
  // shows or hides all four at once.
  rotor.SetActive(false);
  weapon.atkObj = &rotor;
}

void BuildEmitters002(engine::GameObject& root) {
  Emitters(root, kFourAhead, root.AddComponent<WuQi002>()->shotCtrl, kShell002, 1, 0.0f, 12.0f, 2.5f);
}

void BuildTurrets(engine::GameObject& root) {
  constexpr float kRing = 1.1f;
  WuQi003& weapon = *root.AddComponent<WuQi003>();
  engine::GameObject& ring = Child(root, "turrets");
  for (int i = 0; i < WuQi003::kTurrets; ++i) {
    // Spreads the turrets evenly whatever kTurrets is, starting with the first one straight ahead
    // on the z axis.
    const float degrees = 360.0f / WuQi003::kTurrets * static_cast<float>(i);
    engine::GameObject& turret =
        Child(ring, fmt::format("turret{:02}", i + 1),
              {std::sin(degrees * kDegToRad) * kRing, 0.0f, std::cos(degrees * kDegToRad) * kRing});
    // The yaw equals the angle used for the position, so each turret's own z axis points outward
    // from the ring's centre.
    turret.GetTransform().SetLocalEulerAngles({0.0f, degrees, 0.0f});
    Picture(turret, "Image/sanjiao", 0.5f, kWeaponOrder);
    NwayShot& shell = Fan(turret, kShell003, 1, 0.0f, 0.0f, 14.0f, 1.5f);
    shell.sourceTarget = &turret;
    // The turret and its controller share one index in the weapon's two arrays, so both must be
    // filled from the same loop counter.
    weapon.wuqis[static_cast<size_t>(i)] = &turret;
    // Unlike the other controllers built here, these loop, with the first entry of
    // kAfterShotDelays as the pause after the shot.
    weapon.shotCtrl[static_cast<size_t>(i)] = &Controller(turret, shell, WuQi003::kAfterShotDelays[0], true);
  }
  weapon.warningRange = &RangeSphere(root, 6.0f);
  // The turrets unfold; when they are out the weapon takes their rest angles.
  ring.GetTransform().SetLocalScale(engine::Vector3::Zero());
  // The callback runs when the half-second tween ends, and the weapon may be gone by then. It
  // therefore holds a Ref and tests it instead of keeping a bare pointer.
  const engine::Ref<WuQi003> self = &weapon;
  engine::Tween::Scale(ring.GetTransform(), engine::Vector3::One(), 0.5f).OnComplete([self] {
    if (WuQi003* w = self.Get()) w->OnAnimationComplete();
  });
}

engine::GameObject& Beam(engine::GameObject& root, std::string name, float turn) {
  constexpr float kLength = 14.0f;
  engine::GameObject& beam = Child(root, std::move(name));
  beam.GetTransform().SetLocalEulerAngles({0.0f, turn, 0.0f});
  engine::BoxCollider& box = *beam.AddComponent<engine::BoxCollider>();
  // Shifting the centre by half the length makes the box run from z 0 to 14, so the beam starts at
  // the weapon and its turn pivots about that end.
  box.SetCenter({0.0f, 0.0f, kLength / 2.0f});
  box.SetSize({1.0f, 1.0f, kLength});
  box.SetTrigger(true);
  beam.SetLayer(PhysicsLayers::kBullet);
  // Offset and stretched like the box, so the picture covers the same 14 units that hit.
  engine::GameObject& look = Child(beam, "look", {0.0f, 0.0f, kLength / 2.0f});
  look.GetTransform().SetLocalScale({1.0f, 1.0f, kLength});
  engine::SpriteRenderer& renderer = *look.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Resources::FindSprite("Image/line"));
  // Set by hand because Picture would choose the ship layer for this order. On the bullet layer,
  // 3010 keeps the beam beneath the bullets drawn at 3020.
  renderer.SetSortingLayer(DrawLayers::kBullets);
  renderer.SetSortingOrder(kWeaponOrder);
  // Starts switched off, with both its trigger and its picture, which are on this object and its
  // child.
  beam.SetActive(false);
  return beam;
}

void BuildLaser(engine::GameObject& root) {
  WuQi004& weapon = *root.AddComponent<WuQi004>();
  weapon.jiGuang = &Beam(root, WuQi::BulletName("004", "jiGuang"), 0.0f);
  // Turned by 180 degrees, so the two beams together form one line through the weapon, 14 units to
  // each side.
  weapon.jiGuang1 = &Beam(root, WuQi::BulletName("004", "jiGuang1"), 180.0f);
}

void BuildLaunchers(engine::GameObject& root) {
  WuQi005& weapon = *root.AddComponent<WuQi005>();
  weapon.warningRange = &RangeSphere(root, 7.0f);
  // shotCtrl01 left, 02 right, 03 up, 04 down.
  const std::pair<engine::Ref<engine::Animator>*, engine::Vector3> launchers[] = {
      {&weapon.animatorLeft, {-0.9f, 0.0f, 0.0f}},
      {&weapon.animatorRight, {0.9f, 0.0f, 0.0f}},
      {&weapon.animatorUp, {0.0f, 0.0f, 0.9f}},
      {&weapon.animatorDown, {0.0f, 0.0f, -0.9f}}};
  // The position in the table fixes three things at once: the "shotCtrl" number, the weapon's
  // controller slot and the animator reference that gets filled. Reordering the rows would pair
  // controllers with the wrong sides.
  for (size_t i = 0; i < std::size(launchers); ++i) {
    engine::GameObject& launcher = Child(root, fmt::format("shotCtrl{:02}", i + 1), launchers[i].second);
    Picture(launcher, "Image/G_gear", 0.5f, kWeaponOrder);
    engine::Animator& animator = *launcher.AddComponent<engine::Animator>();
    // The parameter is declared under the weapon's own constant, so both sides use the same name.
    animator.AddBool(std::string(WuQi005::NAME_ANIMATOR_ACTIVE));
    *launchers[i].first = &animator;
    HomingShot& missiles = *launcher.AddComponent<HomingShot>();
    Flight(missiles, kMissile, 1, 9.0f, 3.0f);
    missiles.m_homingAngleSpeed = 540.0f;
    missiles.m_setTargetFromTag = false;
    weapon.shotCtrl[i] = &Controller(launcher, missiles);
  }
}

void BuildBlackHoles(engine::GameObject& root) {
  // The slowest bullets in the table of weapons: 1.5 units a second for 6 seconds carries a hole 9
  // units.
  Emitters(root, kFourHoles, root.AddComponent<WuQi006>()->shotCtrl, kHole, 1, 0.0f, 1.5f, 6.0f);
}

void BuildSweepers(engine::GameObject& root) {
  WuQi007& weapon = *root.AddComponent<WuQi007>();
  for (size_t i = 0; i < weapon.shotCtrl.size(); ++i) {
    engine::GameObject& emitter = Child(root, fmt::format("shotCtrl{:02}", i + 1));
    SpiralShot& spiral = *emitter.AddComponent<SpiralShot>();
    Flight(spiral, kNeedle, 12, 10.0f, 2.0f);
    // Successive emitters start half a turn apart: the first at 0, the second at 180 degrees.
    spiral.m_startAngle = 180.0f * static_cast<float>(i);
    // Twelve needles stepped by 30 degrees make one full turn of 360; changing the count or the
    // step alone would leave the sweep short or make it overlap.
    spiral.m_shiftAngle = 30.0f;
    spiral.m_betweenDelay = 0.04f;
    weapon.shotCtrl[i] = &Controller(emitter, spiral);
  }
}

// Works for a weapon whose shotCtrl array has four entries, to match kFourAhead. Each of the four
// emitters fires three bullets 20 degrees apart, 12 in one volley.
template <typename Weapon>
void BuildFrostOrLightning(engine::GameObject& root, const BulletLook& look) {
  Emitters(root, kFourAhead, root.AddComponent<Weapon>()->shotCtrl, look, 3, 20.0f, 6.0f, 3.0f);
}

void BuildNova(engine::GameObject& root) {
  WuQi010& weapon = *root.AddComponent<WuQi010>();
  engine::GameObject& emitter = Child(root, "shotCtrl01");
  CircleShot& ring = *emitter.AddComponent<CircleShot>();
  // Sixteen pellets at 8 units a second for 2 seconds reach 16 units.
  Flight(ring, kPellet, 16, 8.0f, 2.0f);
  weapon.shotCtrl01 = &Controller(emitter, ring);
}

}  // namespace

std::string WuQiTemplates::BulletTemplate(std::string_view mark, std::string_view what) {
  return std::string(PlayerManager::_wuQiPath) + WuQi::BulletName(mark, what);
}

void WuQiTemplates::RegisterAll() {
  using Builder = std::function<void(engine::GameObject&)>;
  // The position in this array is the weapon type passed to WuQiTemplateName, from 0 for
  // BuildRotor to 9 for BuildNova. Moving an entry would register a builder under another weapon's
  // name.
  const Builder weapons[] = {
      BuildRotor,
      BuildEmitters002,
      BuildTurrets,
      BuildLaser,
      BuildLaunchers,
      BuildBlackHoles,
      BuildSweepers,
      [](engine::GameObject& root) { BuildFrostOrLightning<WuQi008>(root, kFrost); },
      [](engine::GameObject& root) { BuildFrostOrLightning<WuQi009>(root, kSpark); },
      BuildNova,
  };
  for (int32_t type = 0; type < static_cast<int32_t>(std::size(weapons)); ++type) {
    engine::Resources::RegisterTemplate(std::string(PlayerManager::_wuQiPath) + PlayerManager::WuQiTemplateName(type),
                                        weapons[type]);
  }
  for (const BulletLook& look : kBullets) {
    // The look is captured by copy, since the builder outlives this loop. The copied string views
    // stay valid because they point at string literals.
    engine::Resources::RegisterTemplate(Path(look), [look](engine::GameObject& root) { BuildBullet(root, look); });
  }
}

}  // namespace game
