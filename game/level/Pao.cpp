// The pick is drawn first and the chance second, as the scene authors expect from the seed.
#include "game/level/Pao.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/Random.h"

namespace game {

void Pao::Start() {
  if (paos.empty()) {
    engine::Log::Warning("random pick '{}' has nothing to pick from", GetGameObject().Name());
    return;
  }
  const int picked = engine::Random::Range(0, static_cast<int>(paos.size()));
  const bool show = engine::Random::Range(0, 100) < kShowPercent;
  for (size_t i = 0; i < paos.size(); ++i) {
    if (engine::GameObject* option = paos[i].Get()) option->SetActive(show && static_cast<int>(i) == picked);
  }
}

}  // namespace game
