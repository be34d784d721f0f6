// The event's taps, by the same buttons a player uses.
#include "EventBot.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "game/platform/AdManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/View_over.h"
#include "game/ui/View_yamaxun.h"

namespace app {

namespace {

// Null in gives null out, so callers can pass an unset reference straight through.
engine::GameObject* Visible(engine::GameObject* widget) {
  return widget != nullptr && widget->ActiveInHierarchy() ? widget : nullptr;
}

}  // namespace

engine::GameObject* EventTarget() {
  const game::UIMananger& ui = game::UIMananger::Required();
  if (ui.view_yaMaXun && ui.view_yaMaXun->IsShown()) {
    // A button that cannot be pressed is passed over; ScreenBot can then close the panel with its
    // close button.
    const engine::Button* const exchange = ui.view_yaMaXun->bt_get.Get();
    if (exchange != nullptr && exchange->Interactable()) return Visible(&exchange->GetGameObject());
  }
  const game::AdManager* const ads = game::AdManager::Instance();
  // Nothing is tapped while a video ad plays; with no AdManager there is none to wait for.
  if (ui.view_over && ui.view_over->IsShown() && (ads == nullptr || !ads->isVideoing)) {
    if (Visible(ui.view_over->money_get_view.Get()) != nullptr) return Visible(ui.view_over->bt_money_get.Get());
  }
  return nullptr;
}

}  // namespace app
