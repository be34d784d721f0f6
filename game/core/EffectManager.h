// Plays one-shot visual effects at world positions, pooled per effect name.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Vector.h"
#include "game/core/PoolByName.h"
#include "game/core/SingleInstance.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class EffectItem;

class EffectManager : public engine::Behaviour, public SingleInstance<EffectManager> {
 public:
  using EffectList = PoolByName<EffectItem>::List;

  static constexpr std::string_view _effectPath = "Effect/";

  void Awake() override;
  void OnDestroy() override;

  // Shows the effect at `p_pos`; with `p_ranAngle` it lies flat, turned by a whole random angle about y.
  // An empty name shows nothing; a name without a template is logged and shows nothing.
  void Play(std::string_view p_fileName, engine::Vector3 p_pos, bool p_ranAngle);
  // Hides the effect and puts it into the pool of its object's name (called by EffectItem).
  void Recycle(EffectItem& p_effect);

  // Builds idle effects of the name until its pool holds `p_count`, so that play up to that many at
  // once builds nothing; more still build.
  void Reserve(std::string_view p_fileName, size_t p_count);

  // The idle effects of a name; null before the name's first recycle or reserve.
  const EffectList* PoolList(std::string_view p_fileName) const;

 private:
  // A new effect from its template under the manager, not yet shown; null without a template.
  EffectItem* CreateEffect(std::string_view p_fileName);
  static void Place(engine::GameObject& p_effect, engine::Vector3 p_pos, bool p_ranAngle);

  // Effects are children of the manager's object, so every entry lives as long as the manager.
  PoolByName<EffectItem> _effectPool;
};

}  // namespace game
