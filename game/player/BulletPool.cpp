// Bullet lists per template: reuse of hidden bullets, creation under the pool, release.
#include "game/player/BulletPool.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "game/player/BulletUpdater.h"
#include "game/player/PatternBullet.h"

namespace game {
namespace {
// Hands out bullets by template: a request finds or opens the template's list, takes a hidden
// entry or builds a new one, then places it, shows it and adds it to the updater. Release is left
// to the bullet itself and its entry stays in the list, so an inactive object is what marks a
// bullet as free for the next request.
constexpr size_t kListCapacity = 1024;
}  // namespace

PatternBullet* BulletPool::GetBullet(std::string_view prefab, engine::Vector3 position, engine::Quaternion rotation,
                                     bool forceInstantiate) {
  auto found = _pooledBullets.find(prefab);
  if (found == _pooledBullets.end()) {
    found = _pooledBullets.emplace(std::string(prefab), BulletList()).first;
    found->second.reserve(kListCapacity);
  }
  BulletList& list = found->second;
  PatternBullet* bullet = forceInstantiate ? nullptr : TakeIdle(list);
  if (bullet == nullptr) bullet = Create(prefab, list);
  if (bullet == nullptr) return nullptr;
  engine::Transform& transform = bullet->GetTransform();
  transform.SetPosition(position);
  transform.SetRotation(rotation);
  // Shown before it is added, since AddBullet ignores a bullet that is not active and enabled.
  bullet->GetGameObject().SetActive(true);
  if (BulletUpdater* updater = BulletUpdater::Instance()) updater->AddBullet(*bullet);
  return bullet;
}

PatternBullet* BulletPool::TakeIdle(BulletList& list) {
  // Walking backwards keeps the indexes still to visit valid when an entry is erased: dropping
  // entry 5 shifts only the entries after it, which were already checked.
  for (size_t i = list.size(); i-- > 0;) {
    PatternBullet* bullet = list[i].Get();
    if (bullet == nullptr || bullet->GetGameObject().IsDestroying()) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (!bullet->GetGameObject().ActiveSelf()) return bullet;
  }
  return nullptr;
}

PatternBullet* BulletPool::Create(std::string_view prefab, BulletList& list) {
  // A missing template is logged by the resource lookup.
  engine::GameObject* made = engine::Resources::Instantiate(prefab, &GetGameObject());
  if (made == nullptr) return nullptr;
  PatternBullet* bullet = made->GetOrAddComponent<PatternBullet>();
  list.emplace_back(bullet);
  return bullet;
}

void BulletPool::ReleaseBullet(PatternBullet* bullet) {
  if (bullet != nullptr) bullet->Release();
}

const BulletPool::BulletList* BulletPool::PoolList(std::string_view prefab) const {
  const auto found = _pooledBullets.find(prefab);
  return found == _pooledBullets.end() ? nullptr : &found->second;
}

}  // namespace game
