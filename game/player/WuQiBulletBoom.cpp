// Weapon bullet explosions.
#include "game/player/WuQiBulletBoom.h"

#include "engine/GameObject.h"
#include "engine/platform/Random.h"
#include "game/core/AudioManager.h"
#include "game/core/EffectManager.h"
#include "game/player/PatternBullet.h"

namespace game {

// Plays a sound and effects when the bullet is disabled. LateUpdate copies the bullet's visibility
// during flight, and OnDisable decides by the last copy whether to stay quiet.
void WuQiBulletBoom::LateUpdate() {
  const PatternBullet* bullet = GetComponent<PatternBullet>();
  if (bullet != nullptr && bullet->InFlight()) _visible = bullet->_visible();
}

void WuQiBulletBoom::OnDisable() {
  const bool seen = _visible;
  _visible = false;
  // Destruction disables the component too, and must not set off a bang.
  if (IsDestroying() || GetGameObject().IsDestroying() || (onlyOnScreen_ && !seen)) return;
  AudioManager::Required().Play(sound_);
  EffectManager& effects = EffectManager::Required();
  // The offset is drawn once, so repeated effects land on the same spot.
  const engine::Vector3 at = GetTransform().Position() + engine::Vector3{engine::Random::Range(-0.2f, 0.2f),
                                                                         engine::Random::Range(0.0f, 0.4f), 0.0f};
  for (int i = 0; i < effectCount_; ++i) effects.Play(effect_, at, false);
}

}  // namespace game
