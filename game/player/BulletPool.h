// The bullets of every template, created on first need under the pool's object and reused once hidden.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "game/core/SingleInstance.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class PatternBullet;

class BulletPool : public engine::Component, public SingleInstance<BulletPool> {
 public:
  using BulletList = std::vector<engine::Ref<PatternBullet>>;

  void Awake() override { RegisterInstance(this); }
  void OnDestroy() override { UnregisterInstance(this); }

  // A hidden bullet of the template placed and shown, or a new one (always with `forceInstantiate`);
  // either way in the updater's list. Null when the template cannot be built.
  PatternBullet* GetBullet(std::string_view prefab, engine::Vector3 position, engine::Quaternion rotation,
                           bool forceInstantiate = false);
  void ReleaseBullet(PatternBullet* bullet);

  // Every bullet made from the template, in flight or idle; null before its first bullet.
  const BulletList* PoolList(std::string_view prefab) const;

 private:
  // From the end; drops the entries of destroyed bullets on the way.
  static PatternBullet* TakeIdle(BulletList& list);
  PatternBullet* Create(std::string_view prefab, BulletList& list);

  std::map<std::string, BulletList, std::less<>> _pooledBullets;
};

}  // namespace game
