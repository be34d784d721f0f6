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
#include "game/core/DrawLayers.h"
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
constexpr int kLabelFontSize = 40;
// The label's area is the world text's, scaled down to about the body's inner width at scale 1.
constexpr float kLabelScale = 0.45f;
constexpr float kLabelOutline = 5.0f;  // canvas pixels at scale 1
constexpr engine::Color kLabelOutlineColor{0.04f, 0.05f, 0.12f, 1.0f};
constexpr float kLineWidth = 0.08f;
constexpr float kSkillSeconds = 0.5f;

engine::GameObject& Part(engine::GameObject& parent, std::string name) {
  return parent.GetScene().CreateObject(std::move(name), &parent);
}

void ShowSprite(engine::GameObject& object, const std::string& sprite) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(engine::Resources::FindSprite(sprite));
  renderer->SetSortingLayer(DrawLayers::kBlocks);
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
  EnemyTemplates::AddLabel(p, kLabelFontSize);
  BuildOrnament(p, type);
  engine::GameObject& warning = Part(root, std::string(Enemy::NAME_WARNING));
  AddTrigger(warning, EnemyTemplates::kWarningRadius);
  // Contacts only with the ship: the healer reads the blocks in its sphere by asking (Enemy::ReadHealReach).
  warning.SetLayer(PhysicsLayers::kShipSense);
  engine::GameObject& body = Part(root, "Enemy");
  AddTrigger(body, EnemyTemplates::kBodyRadius);
  body.SetLayer(PhysicsLayers::kBlockBody);
  BuildBombFlash(root, type);
}

void BuildLine(engine::GameObject& root, engine::Color color) {
  auto* line = root.AddComponent<engine::LineRenderer>();
  line->SetSortingLayer(DrawLayers::kBlocks);
  line->SetPositionCount(2);
  line->SetWidth(kLineWidth);
  line->SetColor(color);
}

}  // namespace

void EnemyTemplates::AddLabel(engine::GameObject& p, float fontSize) {
  engine::GameObject& label = Part(Part(p, std::string(Enemy::NAME_TEXT)), "Text");
  label.GetTransform().SetLocalScale({kLabelScale, kLabelScale, kLabelScale});
  auto* text = label.AddComponent<engine::Text>();
  text->SetFontSize(static_cast<int>(std::lround(fontSize / kLabelScale)));
  text->SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  text->SetOutlineColor(kLabelOutlineColor);
  text->SetOutlineWidth(kLabelOutline / kLabelScale);
  text->SetRaycastTarget(false);
  text->SetSortingLayer(DrawLayers::kBlocks);
}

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
