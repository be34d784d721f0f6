// The effect pools per name: reuse an idle effect, or build one from its template under the manager.
#include "game/core/EffectManager.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/platform/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/EffectItem.h"

namespace game {

void EffectManager::Awake() { RegisterInstance(this); }

void EffectManager::OnDestroy() { UnregisterInstance(this); }

void EffectManager::Play(std::string_view p_fileName, engine::Vector3 p_pos, bool p_ranAngle) {
  if (p_fileName.empty()) return;
  if (EffectItem* idle = _effectPool.TakeFirst(p_fileName)) {
    Place(idle->GetGameObject(), p_pos, p_ranAngle);
    idle->GetGameObject().SetActive(true);
    idle->Play();
    return;
  }
  EffectItem* const made = CreateEffect(p_fileName);
  if (made == nullptr) return;
  Place(made->GetGameObject(), p_pos, p_ranAngle);
  made->Play();
}

void EffectManager::Reserve(std::string_view p_fileName, size_t p_count) {
  EffectList& idle = _effectPool.Of(p_fileName);
  idle.reserve(p_count);
  while (idle.size() < p_count) {
    EffectItem* const made = CreateEffect(p_fileName);
    if (made == nullptr) return;
    // Shown once and put back at once (into `idle`): its first show in play then builds nothing either.
    made->Play();
    made->Recycle();
  }
}

EffectItem* EffectManager::CreateEffect(std::string_view p_fileName) {
  // A missing template is logged by the resource lookup.
  engine::GameObject* made = engine::Resources::Instantiate(std::string(_effectPath) + std::string(p_fileName));
  if (made == nullptr) return nullptr;
  made->SetName(std::string(p_fileName));
  made->GetTransform().SetParent(&GetTransform(), true);
  EffectItem& effect = *made->AddComponent<EffectItem>();
  if (auto* particle = made->GetComponent<engine::ParticleSystem>()) {
    effect.Init(particle);
  } else {
    effect.Init(made->GetComponent<engine::Animator>());
  }
  return &effect;
}

// Without a random angle the orientation stays the template's, or the one it was last shown with.
void EffectManager::Place(engine::GameObject& p_effect, engine::Vector3 p_pos, bool p_ranAngle) {
  engine::Transform& transform = p_effect.GetTransform();
  transform.SetPosition(p_pos);
  if (!p_ranAngle) return;
  const int angle = engine::Random::Range(0, 360);
  transform.SetRotation(engine::Quaternion::Euler({90.0f, static_cast<float>(angle), 0.0f}));
}

void EffectManager::Recycle(EffectItem& p_effect) {
  engine::GameObject& effect = p_effect.GetGameObject();
  effect.SetActive(false);
  _effectPool.Of(effect.Name()).push_back(&p_effect);
}

const EffectManager::EffectList* EffectManager::PoolList(std::string_view p_fileName) const {
  return _effectPool.Find(p_fileName);
}

}  // namespace game
