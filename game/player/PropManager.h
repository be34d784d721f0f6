// The power-ups of a level: drops and their pool, the active timed effects with their end calls, and
// the companion ship's summon.
#pragma once

#include "engine/Behaviour.h"
#include "engine/CallbackList.h"
#include "engine/Ref.h"
#include "engine/math/Vector.h"
#include "game/core/FreeEventListener.h"
#include "game/core/PoolByName.h"
#include "game/core/SingleInstance.h"
#include "game/player/PropType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Prop;

class PropManager : public engine::Behaviour, public SingleInstance<PropManager> {
 public:
  static constexpr std::string_view _propPath = "Prop/";

  engine::CallbackList<> event_prop_direnBianDa;
  // For the screens: a timed power-up (its PropType) starts or restarts.
  FreeEventListener event_buff;
  std::vector<engine::Ref<Prop>> _propCache;
  std::vector<PropType> _hasProp;
  float _propDuration = 10.0f;
  int32_t _propBoxCount = 0;
  int32_t fanBei_count_shotSpeed = 0;
  int32_t orderInLayer = 100;

  void Awake() override;
  void OnDestroy() override;

  void Create(PropType p_type, engine::Vector3 p_pos);
  void GetProp(PropType p_type);
  bool ContainProp(PropType p_type) const;
  void Recycle(Prop* p_prop);
  void ClearAllProp();
  void ClearPlayer2();
  void PropClear();
  // Recycled power-ups of a template name, each listed once; null before the name's first recycle.
  const PoolByName<Prop>::List* PoolList(std::string_view p_name) const { return _propPool.Find(p_name); }

  // The delayed end actions.
  void End_HuoLi_QiangHua();
  void Refresh_ShotSpeed_FanBei();
  void End_ShotSpeed_FanBei();
  void End_EnemySpeed_XueRuo();
  void End_ZhaoHuanDuiYou();
  void RecylePlayer2();
  void End_DianShiChengJin();
  void End_DongLiSuoJian();
  void End_DiRenJiaSu();
  void End_EnemyBodyx2();

  static std::string_view TemplateName(PropType p_type);
  static std::string_view EndCallName(PropType p_type);

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  void RefreshShips();
  void RemoveProp(PropType p_type);
  // Cancels a pending call of the name and schedules it again after `p_delay`.
  void Restart(std::string_view p_call, float p_delay);
  void SummonPlayer2();
  bool RefuseDrop(PropType p_type);
  Prop* TakeIdle(std::string_view p_name);
  Prop* Build(PropType p_type, std::string_view p_name, engine::Vector3 p_pos);

  PoolByName<Prop> _propPool;
};

}  // namespace game
