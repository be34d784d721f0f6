// Boss trees: a block's parts at boss size (the five coloured bodies, label, ornament, warning and
// body spheres), the skeleton's animations, and each boss's own pieces: the call-in spot and its
// directions and the power attack, or the six fire spots.
#include "game/enemy/BossTemplates.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/DrawLayers.h"
#include "game/core/GameValues.h"
#include "game/core/PhysicsLayers.h"
#include "game/enemy/Boss01.h"
#include "game/enemy/Boss02.h"
#include "game/enemy/Boss05.h"
#include "game/enemy/EnemyTemplates.h"

#include <fmt/core.h>

#include <initializer_list>
#include <string>

namespace game {
namespace {

constexpr float kSpriteScale = 3.6f;  // the body sphere's width and a little more
constexpr float kWarningRadius = 3.5f;
constexpr int kLabelFontSize = 48;
constexpr int kPowerOrder = BossBase::kLayer + 10;
constexpr int kFireOrder = 60;
constexpr float kFireRadius = 0.8f;
constexpr engine::Vector3 kCreateSpot{0.0f, 0.0f, -2.2f};

struct Clip {
  const char* name;
  float seconds;
};
constexpr Clip kClips[] = {{"wait", 1.0f}, {"boss comeing", 1.5f}, {"Standby", 1.0f},
                           {"die", 2.0f},  {"Normal Atk", 1.0f},   {"power Atk", 1.0f}};

engine::GameObject& Part(engine::GameObject& parent, std::string name) {
  return parent.GetScene().CreateObject(std::move(name), &parent);
}

void ShowSprite(engine::GameObject& object, const std::string& sprite, float scale) {
  object.GetTransform().SetLocalScale({scale, scale, scale});
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(engine::Resources::FindSprite(sprite));
  renderer->SetSortingLayer(DrawLayers::kBlocks);
}

engine::SphereCollider& AddTrigger(engine::GameObject& object, float radius, int layer) {
  auto* sphere = object.AddComponent<engine::SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetTrigger(true);
  object.SetLayer(layer);
  return *sphere;
}

// The parts a block has, drawn with the tiles of block type `look`.
void BuildBlockParts(engine::GameObject& root, int look) {
  root.AddComponent<engine::NavAgent>();
  auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
  for (const Clip& clip : kClips) skeleton->AddAnimation(clip.name, clip.seconds);
  skeleton->SetStartingAnimation("wait", true);

  engine::GameObject& p = Part(root, "p");
  engine::GameObject& body = Part(p, std::string(Enemy::NAME_BODY));
  body.AddComponent<engine::Animator>()->SetEnabled(false);
  for (int level = 1; level <= Enemy::kColorLevels; ++level) {
    ShowSprite(Part(body, fmt::format("lv{}", level)), fmt::format("Image/enemy{:02}_{}", look, level), kSpriteScale);
  }
  EnemyTemplates::AddLabel(p, kLabelFontSize);
  engine::GameObject& ornament = Part(p, std::string(Enemy::NAME_ORNAMENT));
  ShowSprite(ornament, fmt::format("Image/enemy{:02}_ornament", look), kSpriteScale);
  ornament.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});

  AddTrigger(Part(root, std::string(Enemy::NAME_WARNING)), kWarningRadius, PhysicsLayers::kShipSense);
  AddTrigger(Part(root, std::string(GameValues::NAME_ENEMY)), BossTemplates::kBodyRadius, PhysicsLayers::kBlockBody);
}

// A trigger named as a fire, so that the ship is hurt by touching it; hidden until it strikes.
engine::GameObject& Fire(engine::GameObject& parent, std::string name, float radius, int order) {
  engine::GameObject& fire = Part(parent, std::move(name));
  AddTrigger(fire, radius, PhysicsLayers::kDefault);
  auto* sprite = Part(fire, "image").AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(engine::Resources::FindSprite("Image/huozhu"));
  sprite->SetSortingLayer(DrawLayers::kBlocks);
  sprite->SetSortingOrder(order);
  sprite->GetTransform().SetLocalScale({2.0f * radius, 2.0f * radius, 2.0f * radius});
  fire.SetActive(false);
  return fire;
}

// The call-in spot in front of the boss, a fan of directions down the field, and the power attack.
void BuildPowerParts(engine::GameObject& root, std::initializer_list<float> yaws, engine::Vector3 powerAt,
                     float powerRadius) {
  Part(root, std::string(PowerBoss::kCreateSpot)).GetTransform().SetLocalPosition(kCreateSpot);
  engine::GameObject& dirs = Part(root, std::string(PowerBoss::kDirs));
  int n = 0;
  for (const float yaw : yaws) {
    Part(dirs, fmt::format("dir{}", ++n)).GetTransform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
  }
  Fire(root, fmt::format("{}_power", GameValues::NAME_HUOZHU), powerRadius, kPowerOrder)
      .GetTransform()
      .SetLocalPosition(powerAt);
}

void BuildBoss01(engine::GameObject& root) {
  BuildBlockParts(root, 4);
  BuildPowerParts(root, {150.0f, 180.0f, 210.0f}, {0.0f, 0.0f, -3.0f}, 2.0f);
  root.AddComponent<Boss01>();
}

void BuildBoss02(engine::GameObject& root) {
  BuildBlockParts(root, 6);
  engine::GameObject& fires = Part(root, std::string(Boss02::kFires));
  for (int i = 1; i <= Boss02::kSpots; ++i) {
    Fire(fires, fmt::format("{}{}", GameValues::NAME_HUOZHU, i), kFireRadius, kFireOrder);
  }
  root.AddComponent<Boss02>();
}

void BuildBoss05(engine::GameObject& root) {
  BuildBlockParts(root, 10);
  BuildPowerParts(root, {135.0f, 165.0f, 195.0f, 225.0f}, engine::Vector3::Zero(), 3.0f);
  root.AddComponent<Boss05>();
}

}  // namespace

void BossTemplates::RegisterAll() {
  engine::Resources::RegisterTemplate(std::string(kBoss01), BuildBoss01);
  engine::Resources::RegisterTemplate(std::string(kBoss02), BuildBoss02);
  engine::Resources::RegisterTemplate(std::string(kBoss05), BuildBoss05);
}

}  // namespace game
