// The tutorial pages: one full-screen page at a time, which holds a running level still; the page of
// a first hit leads on to the revive offer when it closes.
#pragma once

#include "engine/Ref.h"
#include "game/core/SingleInstance.h"
#include "game/ui/ViewPanel.h"

#include <array>
#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

class View_teach : public ViewPanel, public SingleInstance<View_teach> {
 public:
  static constexpr int32_t kPages = 6;
  static constexpr float kStopDelay = 0.2f;

  engine::Ref<engine::GameObject> bt;
  std::array<engine::Ref<engine::GameObject>, kPages> teachs;

  // When created: registers, binds its pages and hides itself.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetTeach(int32_t p_lv, bool p_revive);
  // The page's button: closes the page and goes on with what the page leads to.
  void ClickCallback();
  bool OnBackKey() override;
  void timeStop();
  int32_t page() const { return _index; }

 protected:
  std::span<const engine::Operation> Operations() const override;

 private:
  int32_t _index = 0;
  bool _revive = false;
};

}  // namespace game
