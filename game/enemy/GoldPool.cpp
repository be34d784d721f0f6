// Catching coins: the coin back to its pool with a sound, the counter's pulse, the credit.
#include "game/enemy/GoldPool.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/AudioManager.h"
#include "game/enemy/GoldAnimation.h"
#include "game/level/LevelManager.h"
#include "game/player/BulletPool.h"
#include "game/player/PatternBullet.h"

namespace game {
namespace {
constexpr engine::Vector3 kPulseScale{1.5f, 1.5f, 1.5f};
constexpr float kPulseTime = 0.01f;
}  // namespace

// Coins home in on canvas points, so the catcher has to stand in the same canvas coordinates. With
// no gold_pos set it stays where it was placed.
void GoldPool::Start() {
  if (const engine::GameObject* place = gold_pos.Get()) {
    const engine::Vector2 point = GoldAnimation::CanvasPoint(*place);
    GetTransform().SetPosition({point.x, point.y, 0.0f});
  }
}

void GoldPool::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& coin = other.GetGameObject();
  // The mark is matched anywhere in the name, so a coin whose name has something added around the
  // mark is still caught.
  if (coin.Name().find(kCoinMark) == std::string::npos) return;
  // A marked object without a PatternBullet is neither released nor heard, but it still pulses the
  // icon and pays.
  if (PatternBullet* bullet = coin.GetComponent<PatternBullet>()) {
    AudioManager::Required().Play("Sound_money");
    if (BulletPool* pool = BulletPool::Instance()) {
      pool->ReleaseBullet(bullet);
    } else {
      bullet->Release();
    }
  }
  Pulse();
  // The coin is read after its release, so releasing must leave the object and its GoldCoin value
  // intact until this returns.
  Credit(coin);
}

void GoldPool::OnDisable() {
  if (type != GoldPoolView::MainView) return;
  // The launcher is built after its counters, so the scene's teardown takes it first.
  if (GoldAnimation* gold = GoldAnimation::Instance()) gold->CreditMainGold();
}

void GoldPool::Pulse() {
  engine::GameObject* icon = goldIcon.Get();
  if (icon == nullptr) return;
  icon->GetTransform().SetLocalScale(kPulseScale);
  // The icon ends at scale 1 whatever it had before, and a catch during the pulse starts again
  // from 1.5.
  engine::Tween::Scale(icon->GetTransform(), engine::Vector3::One(), kPulseTime);
}

void GoldPool::Credit(const engine::GameObject& coin) {
  GoldAnimation& gold = GoldAnimation::Required();
  if (type == GoldPoolView::MainView) {
    gold.CreditMainGold();
    return;
  }
  LevelManager& level = LevelManager::Required();
  // The worth travels with the coin: if coins worth 5 are in flight when a launch worth 8 sets
  // gameGoldCount, they still pay 5. The shared value serves just a coin without GoldCoin.
  if (const GoldCoin* worth = coin.GetComponent<GoldCoin>()) {
    level.AddGold(worth->value);
  } else {
    level.AddGold(gold.gameGoldCount);
  }
}

}  // namespace game
