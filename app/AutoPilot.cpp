// The autopilot's one idea: keep the nearest block at the rim of the saw, on the side where the
// other blocks are farthest away, and keep the finger down so the clock never slows.
#include "AutoPilot.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/enemy/Boss02.h"
#include "game/enemy/BossBase.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyManager.h"
#include "game/enemy/PowerBoss.h"
#include "game/core/God.h"
#include "game/level/Level.h"
#include "game/level/LevelLight.h"
#include "game/level/LevelManager.h"
#include "game/level/Path_Camera.h"
#include "game/player/PlayArea.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace app {

namespace {

constexpr float kShipBodyRadius = 0.35f;
constexpr float kBlockRadius = 0.6f;
constexpr float kSawRadius = 1.3f;
// How far inside the saw's rim the target is held, and how close to a block the ship may come.
constexpr float kRimInset = 0.4f;
constexpr float kSafety = 0.15f;
// A hunter walks into the saw on its own and the ship cuts inside the circle it aims for: it aims
// just beyond the rim.
constexpr float kHunterRimInset = -0.1f;
// A bomber is ground at the saw's very rim, so that its blast falls short of the ship.
constexpr float kBomberRimInset = 0.05f;
// Another hunter closes in while the ship grinds: it is given a wider berth.
constexpr float kHunterSafety = 0.5f;
constexpr float kOrbitStep = 0.6f;  // radians ahead per choice
// A hunter this much bigger (blocks shake when hurt) and this near is circled instead of the nearest.
constexpr float kBiggerHunter = 0.2f;
constexpr float kHunterReach = 6.0f;
constexpr int kSpotsAround = 24;
constexpr float kBoundsMargin = 0.8f;
constexpr float kLookAhead = 0.1f;  // seconds
// Room beyond this does not matter; grinding is worth this much room.
constexpr float kEnoughRoom = 1.0f;
constexpr float kGrindBonus = 1.0f;
constexpr float kTargetSafety = 0.1f;
constexpr float kEdgeComfort = 2.5f;
constexpr float kEdgeWeight = 0.3f;
// A hunter is circled a fifth to an eighth of a turn ahead per choice, so that it keeps turning after
// the ship instead of pushing it into a corner.
constexpr float kOrbitStepLow = 0.35f;   // radians
constexpr float kOrbitStepHigh = 0.85f;  // radians
constexpr float kOrbitBonus = 0.5f;
// The farther out a hunter is, the more the ship draws it back towards the middle.
constexpr float kLureBonus = 0.8f;
// The animation a boss plays while it winds up its blast.
constexpr std::string_view kWindUp = "power Atk";

game::Player* Ship() { return game::PlayerManager::Required().player.Get(); }

// A sphere's radius on the field, with its object's world scale (the ship shrinks at the exit door).
float FieldRadius(const engine::GameObject* object, float fallback) {
  const engine::SphereCollider* const sphere =
      object != nullptr ? object->GetComponent<engine::SphereCollider>() : nullptr;
  if (sphere == nullptr) return fallback;
  const engine::Vector3 scale = object->GetTransform().LossyScale();
  return sphere->Radius() * std::max(scale.x, scale.z);
}

// A dead bomber's blast on the field, with its body's world scale.
float BlastReach(const game::Enemy& bomber) {
  const engine::GameObject* const body = bomber.bodyCollider();
  if (body == nullptr) return bomber.BlastRadius();
  const engine::Vector3 scale = body->GetTransform().LossyScale();
  return bomber.BlastRadius() * std::max(scale.x, scale.z);
}

float SawReach(const game::Player& ship) { return FieldRadius(ship.gearCollision.Get(), kSawRadius); }

float ShipBodyRadius(const game::Player& ship) { return FieldRadius(ship.hpBody.Get(), kShipBodyRadius); }

float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);  // hypot guards against overflow we never meet, at many times the cost
}

bool IsHazard(std::string_view name) {
  return name.find(game::God::NAME_JU) != std::string_view::npos ||
         name.find(game::God::NAME_HUOZHU) != std::string_view::npos;
}

// Where the block is heading: walking to the ship after its first seconds, else its own direction.
engine::Vector3 Velocity(const game::Enemy& enemy, float stepFactor) {
  if (enemy.mAgent && enemy.mAgent->HasPath()) return enemy.mAgent->Velocity();
  return enemy.direction() * (enemy.moveSpeed() * enemy.speedLimit_hurt * stepFactor);
}

float AngleAround(engine::Vector3 center, engine::Vector3 point) {
  return std::atan2(point.z - center.z, point.x - center.x);
}

// In (−π, π].
float Wrapped(float angle) {
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  while (angle > std::numbers::pi_v<float>) angle -= kTurn;
  while (angle <= -std::numbers::pi_v<float>) angle += kTurn;
  return angle;
}

}  // namespace

void AutoPilot::Drive() {
  const game::LevelManager& level = game::LevelManager::Required();
  game::Player* const ship = Ship();
  const game::LevelLight* const door = game::LevelLight::Instance();
  if (ship == nullptr || !level.leveling || (door != nullptr && door->opening)) return;
  const engine::Vector3 at = ship->GetTransform().Position();
  bodyRadius_ = ShipBodyRadius(*ship);
  area_ = game::PlayArea::Current();
  viewMin_ = game::Path_Camera::MIN_WORLD_REALTIME();
  viewMax_ = game::Path_Camera::MAX_WORLD_REALTIME();
  CollectThreats();
  const bool harmless = level.levelConfig().id == 1 || level.IsGoldLevel();
  const Threat* const target = PickTarget(at);
  if (target == nullptr) {
    PointAt(RestingSpot());
    return;
  }
  const engine::Vector3 spot =
      target->hunting && !harmless ? OrbitSpot(at, *target) : ChooseSpot(at, *target, harmless);
  if (target->hunting) KeepOrbit(at, *target, spot);
  PointAt(spot);
}

void AutoPilot::Lift() {
  if (!pressed_) return;
  engine::Input::Release(engine::Input::PointerPosition());
  pressed_ = false;
  target_ = -1;
}

void AutoPilot::CollectThreats() {
  threats_.clear();
  const game::EnemyManager& enemies = game::EnemyManager::Required();
  const game::LevelManager& level = game::LevelManager::Required();
  const float stepFactor = level.IsGoldLevel() ? 1.0f : 2.0f;  // blocks step twice as far in normal levels
  for (const engine::Ref<game::Enemy>& ref : enemies._enemysCache) {
    game::Enemy* const enemy = ref.Get();
    if (enemy == nullptr || !enemy->GetGameObject().ActiveInHierarchy() || enemy->hp() <= game::BigInteger(0)) continue;
    const engine::Vector3 velocity = enemy->OnPath() ? PathVelocity(*enemy) : Velocity(*enemy, stepFactor);
    const bool hunting = enemy->mAgent && enemy->mAgent->HasPath();
    threats_.push_back({enemy->GetTransform().Position(),
                        velocity,
                        FieldRadius(enemy->bodyCollider(), kBlockRadius) + bodyRadius_,
                        enemy->ignore1s(),
                        false,
                        hunting,
                        enemy->type() == game::EnemyType::Enemy08,
                        {}});
  }
  // Blocks first, as the target's pick expects; the blasts and the bosses' attacks after them. A dead
  // bomber flashes before it blasts: a player sees that and keeps out of its reach. Its body still
  // hurts meanwhile: a ship already within the blast's reach leaves it, but never across the body.
  for (const engine::Ref<game::Enemy>& ref : enemies._enemysCache) {
    const game::Enemy* const enemy = ref.Get();
    if (enemy != nullptr && enemy->GetGameObject().ActiveInHierarchy() && enemy->Fusing()) {
      AddHazard(enemy->GetTransform().Position(), FieldRadius(enemy->bodyCollider(), kBlockRadius));
      AddHazard(enemy->GetTransform().Position(), BlastReach(*enemy));
    }
    if (const auto* boss = dynamic_cast<const game::BossBase*>(ref.Get()); boss != nullptr && boss->aiActive) {
      CollectBossAttacks(*boss);
    }
  }
  CollectHazards();
  for (Threat& threat : threats_) threat.ahead = threat.center + threat.velocity * kLookAhead;
}

// A player sees the wind-up and the warning marks: the blast and the fires are kept clear of before they strike.
void AutoPilot::CollectBossAttacks(const game::BossBase& boss) {
  if (const auto* powered = dynamic_cast<const game::PowerBoss*>(&boss)) {
    const engine::GameObject* const power = powered->power.Get();
    const engine::SkeletonAnimation* const skeleton = boss.skeletonAnimation.Get();
    if (power != nullptr && skeleton != nullptr && skeleton->AnimationName() == kWindUp) {
      AddHazard(power->GetTransform().Position(), FieldRadius(power, kSawRadius));
    }
    return;
  }
  const auto* marker = dynamic_cast<const game::Boss02*>(&boss);
  if (marker == nullptr || !marker->IsInvoking("HuoZhu")) return;
  for (size_t i = 0; i < marker->t_posCache.size(); ++i) {
    AddHazard(marker->t_posCache[i], FieldRadius(marker->fires[i].Get(), kBlockRadius));
  }
}

void AutoPilot::AddHazard(engine::Vector3 center, float radius) {
  threats_.push_back({center, {}, radius + bodyRadius_, false, true, false, false, {}});
}

// The level's hazards are found once per level scene; those shown now are threats.
void AutoPilot::CollectHazards() {
  game::Level* const scene = game::LevelManager::Required().levelCache.Get();
  if (scene != hazardsOf_.Get()) {
    hazards_.clear();
    patrollers_.clear();
    hazardsOf_ = scene;
    if (scene != nullptr) FindHazards(scene->GetTransform());
  }
  for (const engine::Ref<engine::GameObject>& ref : hazards_) {
    const engine::GameObject* const hazard = ref.Get();
    if (hazard == nullptr || !hazard->ActiveInHierarchy()) continue;
    AddHazard(hazard->GetTransform().Position(), FieldRadius(hazard, kSawRadius));
  }
}

void AutoPilot::FindHazards(const engine::Transform& under) {
  for (int i = 0; i < under.ChildCount(); ++i) {
    engine::Transform& child = *under.GetChild(i);
    if (IsHazard(child.GetGameObject().Name()) &&
        child.GetGameObject().GetComponent<engine::SphereCollider>() != nullptr) {
      hazards_.emplace_back(&child.GetGameObject());
    }
    FindHazards(child);
  }
}

engine::Vector3 AutoPilot::PathVelocity(game::Enemy& enemy) {
  const engine::Vector3 now = enemy.GetTransform().Position();
  const auto found = std::find_if(patrollers_.begin(), patrollers_.end(),
                                  [&enemy](const Patroller& p) { return p.enemy.Get() == &enemy; });
  if (found == patrollers_.end()) {
    patrollers_.push_back({engine::Ref<game::Enemy>(&enemy), now});
    return {};
  }
  const float dt = engine::Time::DeltaTime();
  const engine::Vector3 velocity = dt > 0.0f ? (now - found->last) / dt : engine::Vector3{};
  found->last = now;
  return velocity;
}

// The nearest block, kept while it lives unless another one comes much closer.
const AutoPilot::Threat* AutoPilot::PickTarget(engine::Vector3 ship) {
  const bool noBlock = std::all_of(threats_.begin(), threats_.end(), [](const Threat& t) { return t.hazard; });
  if (noBlock) {
    target_ = -1;
    return nullptr;
  }
  int nearest = 0;  // blocks come before hazards in the list
  int kept = -1;
  float best = std::numeric_limits<float>::max();
  float keptDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(threats_.size()); ++i) {
    if (threats_[static_cast<size_t>(i)].hazard) continue;
    const float d = FlatDistance(threats_[static_cast<size_t>(i)].center, ship);
    if (d < best) {
      best = d;
      nearest = i;
    }
    const float fromLast = FlatDistance(threats_[static_cast<size_t>(i)].center, lastTargetCenter_);
    if (target_ >= 0 && fromLast < 0.5f && fromLast < keptDistance) {
      keptDistance = fromLast;
      kept = i;
    }
  }
  if (kept >= 0 && FlatDistance(threats_[static_cast<size_t>(kept)].center, ship) < best + 2.0f) nearest = kept;
  // Among hunters the biggest is circled: the smaller ones then follow into its wake.
  for (int i = 0; i < static_cast<int>(threats_.size()); ++i) {
    const Threat& threat = threats_[static_cast<size_t>(i)];
    const Threat& chosen = threats_[static_cast<size_t>(nearest)];
    const bool bigger =
        threat.radius > chosen.radius + kBiggerHunter && FlatDistance(threat.center, ship) < kHunterReach;
    if (threat.hunting && !threat.hazard && (!chosen.hunting || bigger)) {
      nearest = i;
    }
  }
  const int slowing = SlowingBlock(ship);
  if (slowing >= 0) nearest = slowing;
  target_ = nearest;
  lastTargetCenter_ = threats_[static_cast<size_t>(nearest)].center;
  return &threats_[static_cast<size_t>(nearest)];
}

// A block that slows the ship down leaves it unable to circle or run: it goes first.
int AutoPilot::SlowingBlock(engine::Vector3 ship) const {
  const game::Player* const player = Ship();
  if (player == nullptr) return -1;
  int found = -1;
  float best = std::numeric_limits<float>::max();
  for (const engine::Ref<game::Enemy>& ref : player->_limitEnemys) {
    const game::Enemy* const enemy = ref.Get();
    if (enemy == nullptr) continue;
    const engine::Vector3 at = enemy->GetTransform().Position();
    for (int i = 0; i < static_cast<int>(threats_.size()); ++i) {
      const Threat& threat = threats_[static_cast<size_t>(i)];
      const float d = FlatDistance(threat.center, ship);
      if (!threat.hazard && FlatDistance(threat.center, at) < 0.01f && d < best) {
        best = d;
        found = i;
      }
    }
  }
  return found;
}

engine::Vector3 AutoPilot::ChooseSpot(engine::Vector3 ship, const Threat& target, bool contactIsHarmless) {
  if (contactIsHarmless) return target.center;
  const game::Player* const player = Ship();
  // The threat's radius holds the ship's body too: the saw's rim lies that much farther out.
  const float hold = target.radius - bodyRadius_ + (player != nullptr ? SawReach(*player) : kSawRadius) -
                     (target.hunting  ? kHunterRimInset
                      : target.bomber ? kBomberRimInset
                                      : kRimInset);
  // Three rings of spots: at the saw's rim around the target, and ways out when the blocks crowd in
  // too closely to grind. Each ring, with the ship, spans a box; only the threats near it are weighed.
  std::array<std::array<engine::Vector3, kSpotsAround>, 3> rings;
  static const std::array<engine::Vector3, kSpotsAround> kAround = [] {
    std::array<engine::Vector3, kSpotsAround> around;
    for (int k = 0; k < kSpotsAround; ++k) {
      const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / kSpotsAround;
      around[static_cast<size_t>(k)] = {std::cos(angle), 0.0f, std::sin(angle)};
    }
    return around;
  }();
  for (size_t k = 0; k < kSpotsAround; ++k) {
    const engine::Vector3 around = kAround[k];
    rings[0][k] = InsideView(target.center + around * hold + engine::Vector3{0.0f, ship.y, 0.0f});
    rings[1][k] = InsideView(ship + around * 2.5f);
    rings[2][k] = InsideView(ship + around * 5.0f);
  }
  for (size_t r = 0; r < rings.size(); ++r) {
    Box box{ship.x, ship.z, ship.x, ship.z};
    for (const engine::Vector3 spot : rings[r]) {
      box = {std::min(box.minX, spot.x), std::min(box.minZ, spot.z), std::max(box.maxX, spot.x),
             std::max(box.maxZ, spot.z)};
    }
    GatherNear(box, &near_[r]);
  }
  engine::Vector3 best = ship;
  float bestScore = -std::numeric_limits<float>::max();
  const auto consider = [&](engine::Vector3 spot, const Threat* grinding, const Threats& near) {
    if (grinding != nullptr && Room(spot, *grinding, kTargetSafety) < 0.0f) return;
    const float room = Clearance(spot, grinding, kEnoughRoom, near);
    // Grinding is worth nothing where the ship would be hit.
    const float bonus = grinding != nullptr && room >= 0.0f ? kGrindBonus + HuntedBonus(ship, *grinding, spot) : 0.0f;
    const float rest = bonus - 0.05f * FlatDistance(spot, ship) - EdgePenalty(spot);
    if (room + rest <= bestScore) return;  // the way there can only make it worse
    const float score = PathClearance(ship, spot, room, near) + rest;
    if (score > bestScore) {
      bestScore = score;
      best = spot;
    }
  };
  for (size_t k = 0; k < kSpotsAround; ++k) {
    consider(rings[0][k], &target, near_[0]);
    consider(rings[1][k], nullptr, near_[1]);
    consider(rings[2][k], nullptr, near_[2]);
  }
  return best;
}

void AutoPilot::GatherNear(const Box& box, Threats* near) const {
  near->clear();
  // The farthest a threat's room is looked at (RoomUpTo's reach at the widest safety), with a margin
  // far above any rounding.
  constexpr float kMargin = 0.05f;
  const auto distanceSquared = [&box](engine::Vector3 p) {
    const float dx = std::max({box.minX - p.x, 0.0f, p.x - box.maxX});
    const float dz = std::max({box.minZ - p.z, 0.0f, p.z - box.maxZ});
    return dx * dx + dz * dz;
  };
  for (const Threat& threat : threats_) {
    const float reach = kEnoughRoom + threat.radius + std::max({kSafety, kHunterSafety, kTargetSafety}) + kMargin;
    if (distanceSquared(threat.center) < reach * reach || distanceSquared(threat.ahead) < reach * reach) {
      near->push_back(&threat);
    }
  }
}

// A hunter circled at the saw's rim turns after the ship and stays put; the other hunters that follow
// gather behind it. The ship keeps its way round unless the spot ahead is crowded or against an edge.
engine::Vector3 AutoPilot::OrbitSpot(engine::Vector3 ship, const Threat& target) {
  const game::Player* const player = Ship();
  const float hold =
      target.radius - bodyRadius_ + (player != nullptr ? SawReach(*player) : kSawRadius) - kHunterRimInset;
  const float now = AngleAround(target.center, ship);
  for (const float sign : {orbitSign_, -orbitSign_}) {
    const float angle = now + sign * kOrbitStep;
    const engine::Vector3 around{std::cos(angle), 0.0f, std::sin(angle)};
    const engine::Vector3 spot = InsideView(target.center + around * hold + engine::Vector3{0.0f, ship.y, 0.0f});
    GatherNear({std::min(ship.x, spot.x), std::min(ship.z, spot.z), std::max(ship.x, spot.x), std::max(ship.z, spot.z)},
               &near_[0]);
    if (Room(spot, target, kTargetSafety) < 0.0f || Clearance(spot, &target, 0.0f, near_[0]) < 0.0f) continue;
    if (PathClearance(ship, spot, 0.0f, near_[0]) < 0.0f) continue;
    orbitSign_ = sign;
    return spot;
  }
  return ChooseSpot(ship, target, false);
}

float AutoPilot::HuntedBonus(engine::Vector3 ship, const Threat& target, engine::Vector3 spot) const {
  if (!target.hunting) return 0.0f;
  const float step = orbitSign_ * Wrapped(AngleAround(target.center, spot) - AngleAround(target.center, ship));
  const float orbit = step >= kOrbitStepLow && step <= kOrbitStepHigh ? kOrbitBonus : 0.0f;
  return orbit + LureBonus(target, spot);
}

float AutoPilot::LureBonus(const Threat& target, engine::Vector3 spot) const {
  const engine::Vector3 min = viewMin_;
  const engine::Vector3 max = viewMax_;
  const engine::Vector3 middle = (min + max) * 0.5f;
  const float outX = std::fabs(target.center.x - middle.x) / std::max((max.x - min.x) * 0.5f, 1.0f);
  const float outZ = std::fabs(target.center.z - middle.z) / std::max((max.z - min.z) * 0.5f, 1.0f);
  const float toMiddle = FlatDistance(middle, target.center);
  const float toSpot = FlatDistance(spot, target.center);
  if (toMiddle <= 0.0f || toSpot <= 0.0f) return 0.0f;
  const float facing = ((middle.x - target.center.x) * (spot.x - target.center.x) +
                        (middle.z - target.center.z) * (spot.z - target.center.z)) /
                       (toMiddle * toSpot);
  return kLureBonus * std::min(std::max(outX, outZ), 1.0f) * facing;
}

// The way round follows the spot chosen: when the room lies the other way, the ship turns back.
void AutoPilot::KeepOrbit(engine::Vector3 ship, const Threat& target, engine::Vector3 spot) {
  const float step = Wrapped(AngleAround(target.center, spot) - AngleAround(target.center, ship));
  if (std::fabs(step) >= kOrbitStepLow) orbitSign_ = step > 0.0f ? 1.0f : -1.0f;
}

// Blocks bounce off the view's edges: a ship near one (or near the counters) has no way out there.
float AutoPilot::EdgePenalty(engine::Vector3 spot) const {
  const engine::Vector3 min = viewMin_;
  engine::Vector3 max = viewMax_;
  max.z = area_.max.z + game::PlayArea::kShipHalfSize;
  const float nearest = std::min({spot.x - min.x, max.x - spot.x, spot.z - min.z, max.z - spot.z});
  return nearest < kEdgeComfort ? kEdgeWeight * (kEdgeComfort - nearest) : 0.0f;
}

engine::Vector3 AutoPilot::InsideView(engine::Vector3 spot) const {
  const engine::Vector3 min = viewMin_;
  const engine::Vector3 max = viewMax_;
  spot.x = std::clamp(spot.x, min.x + kBoundsMargin, max.x - kBoundsMargin);
  spot.z = std::clamp(spot.z, min.z + kBoundsMargin, max.z - kBoundsMargin);
  return area_.Clamp(spot);  // where a drag can take the ship
}

// Room between the ship's body at `spot` and a block, now and a moment ahead.
float AutoPilot::Room(engine::Vector3 spot, const Threat& threat, float safety) {
  return std::min(FlatDistance(spot, threat.center) - threat.radius - safety,
                  FlatDistance(spot, threat.ahead) - threat.radius - safety);
}

float AutoPilot::RoomUpTo(engine::Vector3 spot, const Threat& threat, float safety, float enough) {
  // Beyond this from both places the block takes, its room exceeds `enough` by far more than any rounding.
  constexpr float kSlack = 0.01f;
  const float reach = enough + threat.radius + safety + kSlack;
  if (reach <= 0.0f) return std::min(enough, Room(spot, threat, safety));
  for (const engine::Vector3 at : {threat.center, threat.ahead}) {
    const float dx = spot.x - at.x;
    const float dz = spot.z - at.z;
    if (dx * dx + dz * dz < reach * reach) return std::min(enough, Room(spot, threat, safety));
  }
  return enough;
}

// Room along the way there: the ship must not cross a block to reach a spot. A blast the ship stands
// in already can only be left, so the way out of it does not count against a spot.
float AutoPilot::PathClearance(engine::Vector3 from, engine::Vector3 to, float enough, const Threats& near) {
  float room = enough;
  for (const Threat* threat : near) {
    if (threat->hazard && Room(from, *threat, 0.0f) < 0.0f) continue;
    for (const float share : {0.25f, 0.5f, 0.75f}) {
      room = std::min(room, RoomUpTo(from + (to - from) * share, *threat, kTargetSafety, enough));
    }
  }
  return room;
}

// Room to the nearest block other than the one being ground.
float AutoPilot::Clearance(engine::Vector3 spot, const Threat* grinding, float enough, const Threats& near) {
  float room = enough;
  for (const Threat* threat : near) {
    if (threat != grinding && !threat->harmless) {
      room = std::min(room, RoomUpTo(spot, *threat, threat->hunting ? kHunterSafety : kSafety, enough));
    }
  }
  return room;
}

// With the field clear the ship waits low in the middle of the view.
engine::Vector3 AutoPilot::RestingSpot() const {
  const engine::Vector3 min = viewMin_;
  const engine::Vector3 max = viewMax_;
  return {(min.x + max.x) * 0.5f, 0.0f, min.z + (max.z - min.z) * 0.25f};
}

// Presses on the ship itself (so the ship sits under the finger), then drags to `world`.
void AutoPilot::PointAt(engine::Vector3 world) {
  const engine::Camera* const camera = engine::Camera::Main();
  game::Player* const ship = Ship();
  if (camera == nullptr || ship == nullptr) return;
  const auto toScreen = [camera](engine::Vector3 point) {
    const engine::Vector3 viewport = camera->WorldToViewportPoint(point);
    return engine::Vector2{viewport.x * static_cast<float>(engine::Screen::Width()),
                           viewport.y * static_cast<float>(engine::Screen::Height())};
  };
  if (!pressed_) {
    engine::Input::Press(toScreen(ship->GetTransform().Position()));
    if (hand_) hand_->Press(ship->GetTransform().Position());
    pressed_ = true;
    return;
  }
  // The level's start put the ship in place and stopped its mover: lift and press again.
  if (ship->mAgent && !ship->mAgent->Enabled()) {
    Lift();
    return;
  }
  engine::Input::Move(toScreen(hand_ ? hand_->Follow(world, engine::Time::DeltaTime()) : world));
}

}  // namespace app
