// The rotor weapon.
#include "game/player/WuQi001.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Quaternion.h"

namespace game {

// Switching the weapon shows or hides the object that holds the blades, and picks the turning
// speed for the current strength. Update first follows the ship through WuQi::Update, then turns
// the blades about their own y axis while they are active: at 90 degrees per second, a 0.02 s
// frame adds 1.8 degrees.
void WuQi001::WuQiActive(bool p_active) {
  _rotSpeed = ForStrength(kRotSpeeds);
  activeState = p_active;
  if (engine::GameObject* rotor = atkObj.Get()) rotor->SetActive(p_active);
}

void WuQi001::Update() {
  WuQi::Update();
  engine::GameObject* rotor = atkObj.Get();
  if (rotor == nullptr || !rotor->ActiveInHierarchy()) return;
  engine::Transform& t = rotor->GetTransform();
  t.SetLocalRotation(t.LocalRotation() *
                     engine::Quaternion::AngleAxis(_rotSpeed * engine::Time::DeltaTime(), {0.0f, 1.0f, 0.0f}));
}

}  // namespace game
