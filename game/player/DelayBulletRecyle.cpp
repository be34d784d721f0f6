// The short-delay release of area bullets.
#include "game/player/DelayBulletRecyle.h"

#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/BulletPool.h"
#include "game/player/PatternBullet.h"

namespace game {

// Delays a bullet's release, started by a caller through Get or by LateUpdate once the sphere has
// grown past watchRadius; both share pending_, so only one timer is started at a time, and
// ReleaseLater then hands the bullet to the pool.
void DelayBulletRecyle::Get(PatternBullet* p_bullet) {
  if (p_bullet == nullptr) return;
  engine::GameObject& object = p_bullet->GetGameObject();
  DelayBulletRecyle& delay = *object.GetOrAddComponent<DelayBulletRecyle>();
  delay._bullet = p_bullet;
  if (delay.pending_ || !object.ActiveInHierarchy()) return;
  delay.pending_ = true;
  delay.StartCoroutine(delay.ReleaseLater());
}

void DelayBulletRecyle::LateUpdate() {
  if (pending_ || watchRadius <= 0.0f) return;
  const engine::SphereCollider* sphere = GetComponent<engine::SphereCollider>();
  if (sphere != nullptr && sphere->Radius() > watchRadius) Get(GetComponent<PatternBullet>());
}

engine::Routine DelayBulletRecyle::ReleaseLater() {
  co_await engine::Wait(kDelay);
  pending_ = false;
  // Bullet and pool are looked up after the wait, as either may have gone in the meantime.
  PatternBullet* bullet = _bullet.Get();
  BulletPool* pool = BulletPool::Instance();
  if (bullet != nullptr && pool != nullptr) pool->ReleaseBullet(bullet);
}

}  // namespace game
