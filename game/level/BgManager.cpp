// The dust wraps from below the view to the top of the chain; a chip that leaves the bottom comes
// back anywhere in the view, not necessarily at the top.
#include "game/level/BgManager.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DrawLayers.h"

#include <string>

namespace game {
namespace {

constexpr int kDustSprites = 3;
// Size and spacing share this value so that neighbouring sprites meet edge to edge; three of them
// cover 46.5 units.
constexpr float kDustSize = 15.5f;     // world units: one sprite, and the distance between two
constexpr float kDustPicture = 2.56f;  // world units of the dust picture at scale 1
constexpr int kDustOrder = 2;          // over the floor, under the level's own pieces
constexpr int kChipOrder = 6;
constexpr float kChipPicture = 1.5f;  // the chip picture is small: scaled up under the chip's own size
constexpr engine::Color kDustTint{1.0f, 1.0f, 1.0f, 0.55f};
constexpr engine::Color kChipTint{1.0f, 1.0f, 1.0f, 0.3f};

// Dust and chips share the ground sorting layer, so their order numbers alone put the chips (6)
// over the dust (2).
engine::SpriteRenderer& Picture(engine::GameObject& object, std::string_view sprite, int order, engine::Color tint) {
  engine::SpriteRenderer& renderer = *object.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(engine::Resources::FindSprite(sprite));
  renderer.SetSortingLayer(DrawLayers::kGround);
  renderer.SetSortingOrder(order);
  renderer.SetColor(tint);
  return renderer;
}

}  // namespace

void BgManager::RegisterTemplates() {
  engine::Resources::RegisterTemplate(std::string(kChipTemplate), [](engine::GameObject& chip) {
    // The picture sits on a child because PlaceChip overwrites the chip's own scale. The two
    // multiply: 1.5 times 0.2 to 0.8 gives 0.3 to 1.2.
    engine::GameObject& look = chip.GetScene().CreateObject("look", &chip);
    look.GetTransform().SetLocalScale({kChipPicture, kChipPicture, kChipPicture});
    Picture(look, "Image/bg_chip", kChipOrder, kChipTint);
  });
}

BgManager& BgManager::Create(engine::GameObject& rig, float below) {
  engine::GameObject& root = rig.GetScene().CreateObject("BgManager", &rig);
  root.GetTransform().SetLocalPosition({0.0f, -below, 0.0f});
  for (int i = 0; i < kDustSprites; ++i) {
    engine::GameObject& dust = rig.GetScene().CreateObject("bg" + std::to_string(i), &root);
    // The sprites stand at z -15.5, 0 and 15.5, made from the bottom up. CollectBackgrounds relies
    // on that order when it takes the first as the lowest and the last as the highest.
    dust.GetTransform().SetLocalPosition({0.0f, 0.0f, kDustSize * static_cast<float>(i - 1)});
    const float scale = kDustSize / kDustPicture;
    dust.GetTransform().SetLocalScale({scale, scale, scale});
    Picture(dust, "Image/bg_dust", kDustOrder, kDustTint);
  }
  return *root.AddComponent<BgManager>();
}

void BgManager::Start() {
  // Backgrounds are gathered before the chips exist, since the chips become children of this same
  // object.
  CollectBackgrounds();
  CreateChips();
}

void BgManager::CollectBackgrounds() {
  const engine::Transform& self = GetTransform();
  for (int i = 0; i < self.ChildCount(); ++i) {
    engine::GameObject& child = self.GetChild(i)->GetGameObject();
    if (auto* sprite = child.GetComponent<engine::SpriteRenderer>()) {
      _bgs.emplace_back(&child);
      _bgSprites.emplace_back(sprite);
    }
  }
  if (_bgs.empty()) return;
  // The wrap limit lies one sprite below the lowest start: -15.5 - 15.5 = -31.
  _bgDownPos = _bgs.front()->GetTransform().LocalPosition().z - kDustSize;
  // A separate marker keeps the top sprite's starting place (z 15.5), because that sprite itself
  // scrolls away from it.
  engine::GameObject& up = GetGameObject().GetScene().CreateObject("UpPos", &GetGameObject());
  up.GetTransform().SetLocalPosition(_bgs.back()->GetTransform().LocalPosition());
  _bgUpPos = &up;
}

void BgManager::CreateChips() {
  for (engine::Ref<engine::GameObject>& chip : _bgChips) {
    engine::GameObject* const made = engine::Resources::Instantiate(std::string(kChipTemplate), &GetGameObject());
    // The chips not made keep empty references, which DriftChips skips.
    if (made == nullptr) return;  // the loader said why
    chip = made;
    // Every chip starts on the bottom row, z -12. The first drift step carries it below that edge,
    // and the next Update scatters it over the view.
    PlaceChip(*made, false);
  }
}

void BgManager::Update() {
  const float dt = engine::Time::DeltaTime();
  ScrollBackgrounds(dt);
  DriftChips(dt);
}

void BgManager::ScrollBackgrounds(float dt) {
  // The marker exists only if CollectBackgrounds found a sprite, so without one there is nothing
  // to scroll.
  if (!_bgUpPos) return;
  const float top = _bgUpPos->GetTransform().LocalPosition().z;
  for (const engine::Ref<engine::GameObject>& bg : _bgs) {
    if (!bg) continue;
    engine::Transform& t = bg->GetTransform();
    engine::Vector3 at = t.LocalPosition();
    // From -31 up to 15.5 is 46.5 units, three spacings, so a wrapped sprite lands above the other
    // two. The jump subtracts the frame's step as well, because the others move by it in the same
    // pass.
    at.z = at.z < _bgDownPos ? top - _moveSpeed * dt : at.z - _moveSpeed * dt;
    t.SetLocalPosition(at);
  }
}

void BgManager::DriftChips(float dt) {
  for (const engine::Ref<engine::GameObject>& chip : _bgChips) {
    if (!chip) continue;
    engine::Transform& t = chip->GetTransform();
    if (t.LocalPosition().z < kChipBottom) {
      PlaceChip(*chip, true);
      // A chip just placed does not drift until the next frame.
      continue;
    }
    // At 2 units a second a chip placed on row 11 needs 11.5 seconds to reach the bottom edge at
    // -12.
    t.SetLocalPosition(t.LocalPosition() - engine::Vector3{0.0f, 0.0f, kChipSpeed * dt});
  }
}

void BgManager::PlaceChip(engine::GameObject& chip, bool anyRow) {
  // Size, column and row are drawn in this order from one seeded stream, and the row draw is
  // skipped for the bottom row. Reordering or adding a draw changes every later placement.
  const float r = chipDraws_.Range(kChipScaleMin, kChipScaleMax);
  const int column = chipDraws_.Range(kChipColumnMin, kChipColumnEnd);
  const int row = anyRow ? chipDraws_.Range(kChipRowMin, kChipRowEnd) : static_cast<int>(kChipBottom);
  chip.GetTransform().SetLocalScale({r, r, r});
  chip.GetTransform().SetLocalPosition({static_cast<float>(column), 0.0f, static_cast<float>(row)});
}

}  // namespace game
