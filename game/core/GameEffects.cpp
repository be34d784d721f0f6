// How long and how large each effect plays: hits are quick and small, explosions longer and wider.
#include "game/core/GameEffects.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/DrawLayers.h"
#include "game/core/EffectManager.h"

#include <iterator>
#include <string>

namespace game {
namespace {

struct Look {
  float seconds;
  float scale;  // the renderer spreads the dots by the object's scale
};

constexpr Look kHit{0.3f, 0.6f};
constexpr Look kStrongHit{0.45f, 0.8f};
constexpr Look kBurst{0.6f, 1.0f};
constexpr Look kExplosion{0.8f, 1.4f};
constexpr Look kBigExplosion{1.0f, 1.8f};

// In the order of GameEffects::kNames.
constexpr Look kLooks[] = {
    kHit,         kBurst,        kHit,         kStrongHit,   {0.5f, 1.0f}, kBurst,        kBurst,
    kBurst,       {0.5f, 0.9f},  {0.5f, 0.9f}, {0.5f, 0.9f}, kExplosion,   kBigExplosion, {1.0f, 0.8f},
    {1.5f, 1.2f}, kBigExplosion, {0.5f, 1.0f}, kExplosion,   {0.9f, 1.6f}, {0.9f, 1.6f},
};
static_assert(std::size(kLooks) == GameEffects::kNames.size());

void Build(engine::GameObject& root, Look look) {
  root.GetTransform().SetLocalScale({look.scale, look.scale, look.scale});
  auto& particles = *root.AddComponent<engine::ParticleSystem>();
  particles.SetDuration(look.seconds);
  particles.SetLooping(false);
  particles.SetPlayOnAwake(true);
  particles.SetSortingLayer(DrawLayers::kEffects);
}

}  // namespace

void GameEffects::RegisterAll() {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const Look look = kLooks[i];
    engine::Resources::RegisterTemplate(std::string(EffectManager::_effectPath) + std::string(kNames[i]),
                                        [look](engine::GameObject& root) { Build(root, look); });
  }
}

}  // namespace game
