// Enemy block trees: the agent on the root; "p" with the five coloured bodies, the label and the
// ornament; the warning sphere; the body sphere; the bomber's flash. The Enemy component is added
// by the pool.
#include "game/enemy/EnemyTemplates.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/PhysicsLayers.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyManager.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>
#include <string>

namespace game {
namespace {

constexpr int kTypes = 13;
constexpr int kStarType = 9;
constexpr int kBomberType = 8;
constexpr int kStarPoints = 5;
// So that a body sprite is about as wide as the body sphere at every size.
constexpr float kBodyScale = 1.2f;
constexpr float kStarPointReach = 0.6f;
constexpr float kStarPointRadius = 0.25f;
constexpr float kChaseSpeed = 3.0f;
constexpr int kLabelFontSize = 36;
constexpr float kLineWidth = 0.08f;
constexpr float kSkillSeconds = 0.5f;

engine::GameObject& Part(engine::GameObject& parent, std::string name) {
  return parent.GetScene().CreateObject(std::move(name), &parent);
}

void ShowSprite(engine::GameObject& object, const std::string& sprite) {
  object.AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Resources::FindSprite(sprite));
}

void AddTrigger(engine::GameObject& object, float radius) {
  auto* sphere = object.AddComponent<engine::SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetTrigger(true);
}

// One sprite child per colour level, level 1 first; the animator plays the self-copier's skill.
void BuildBody(engine::GameObject& p, int type) {
  engine::GameObject& body = Part(p, std::string(Enemy::NAME_BODY));
  body.GetTransform().SetLocalScale({kBodyScale, kBodyScale, kBodyScale});
  auto* animator = body.AddComponent<engine::Animator>();
  animator->AddState("idle", 1.0f);
  animator->AddState("skill", kSkillSeconds);
  animator->SetEnabled(false);
  for (int level = 1; level <= Enemy::kColorLevels; ++level) {
    ShowSprite(Part(body, fmt::format("lv{}", level)), fmt::format("Image/enemy{:02}_{}", type, level));
  }
}

void BuildLabel(engine::GameObject& p) {
  engine::GameObject& label = Part(p, std::string(Enemy::NAME_TEXT));
  auto* text = Part(label, "Text").AddComponent<engine::Text>();
  text->SetFontSize(kLabelFontSize);
  text->SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  text->SetOutlineWidth(2.0f);
  text->SetRaycastTarget(false);
}

// Laid flat, so that spinning about its own forward axis turns it on the field. The star's capture
// points sit around it, each turned so that its up vector points outwards.
void BuildOrnament(engine::GameObject& p, int type) {
  engine::GameObject& ornament = Part(p, std::string(Enemy::NAME_ORNAMENT));
  ornament.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  ornament.GetTransform().SetLocalScale({kBodyScale, kBodyScale, kBodyScale});
  ShowSprite(ornament, fmt::format("Image/enemy{:02}_ornament", type));
  if (type != kStarType) return;
  for (int i = 0; i < kStarPoints; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / kStarPoints;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    engine::GameObject& point = Part(ornament, fmt::format("startPoint{:02}", i + 1));
    const engine::Vector3 outwards{std::sin(radians), std::cos(radians), 0.0f};
    point.GetTransform().SetLocalPosition(outwards * kStarPointReach);
    point.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -degrees});
    AddTrigger(point, kStarPointRadius);
    point.SetLayer(PhysicsLayers::kBlockSense);
  }
}

void BuildBombFlash(engine::GameObject& root, int type) {
  engine::GameObject& flash = Part(root, "enemy08_bomb_effect");
  if (type == kBomberType) {
    flash.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    ShowSprite(flash, "Image/enemy08_ornament");
    flash.GetComponent<engine::SpriteRenderer>()->SetColor({1.0f, 0.85f, 0.5f, 0.8f});
  }
  flash.SetActive(false);
}

void BuildBlock(engine::GameObject& root, int type) {
  root.AddComponent<engine::NavAgent>()->SetSpeed(kChaseSpeed);
  engine::GameObject& p = Part(root, "p");
  BuildBody(p, type);
  BuildLabel(p);
  BuildOrnament(p, type);
  engine::GameObject& warning = Part(root, std::string(Enemy::NAME_WARNING));
  AddTrigger(warning, EnemyTemplates::kWarningRadius);
  // Only the healer reads the blocks in its warning sphere; every other type only looks for the ship.
  warning.SetLayer(type == static_cast<int>(EnemyType::Enemy02) ? PhysicsLayers::kBlockSense : PhysicsLayers::kShipSense);
  engine::GameObject& body = Part(root, "Enemy");
  AddTrigger(body, EnemyTemplates::kBodyRadius);
  body.SetLayer(PhysicsLayers::kBlockBody);
  BuildBombFlash(root, type);
}

void BuildLine(engine::GameObject& root, engine::Color color) {
  auto* line = root.AddComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  line->SetWidth(kLineWidth);
  line->SetColor(color);
}

}  // namespace

void EnemyTemplates::RegisterAll() {
  for (int type = 1; type <= kTypes; ++type) {
    const std::string_view name = EnemyManager::TemplateName(static_cast<EnemyType>(type));
    engine::Resources::RegisterTemplate(std::string(EnemyManager::_enemyPath) + std::string(name),
                                        [type](engine::GameObject& root) { BuildBlock(root, type); });
  }
  engine::Resources::RegisterTemplate(std::string(kHpLineTemplate), [](engine::GameObject& root) {
    BuildLine(root, {0.3f, 1.0f, 0.4f, 0.8f});
  });
  engine::Resources::RegisterTemplate(std::string(kBuffLineTemplate), [](engine::GameObject& root) {
    BuildLine(root, {0.4f, 0.6f, 1.0f, 0.8f});
  });
}

}  // namespace game
