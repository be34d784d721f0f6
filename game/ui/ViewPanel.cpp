// Showing and hiding a panel whole; its widgets by name.
#include "game/ui/ViewPanel.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AudioManager.h"
#include "game/core/UIEventListener.h"

#include <string>

namespace game {

// Shows and hides a screen's panel by switching its whole object. A panel is created hidden and
// without widgets; Show makes them before it activates the object, so code that wakes with the
// panel can find them. Widget looks them up, and OnTap and SetShown take the result unchecked, as
// null is ignored.
void ViewPanel::Show() {
  engine::UiLayout::MakeWidgets(GetGameObject());
  GetGameObject().SetActive(true);
}

void ViewPanel::Hide() { GetGameObject().SetActive(false); }

bool ViewPanel::IsShown() const { return GetGameObject().ActiveSelf(); }

engine::GameObject* ViewPanel::Widget(std::string_view path) const {
  return engine::UiLayout::FindObject(GetGameObject(), path);
}

void ViewPanel::OnTap(engine::GameObject* widget, std::function<void()> handler) {
  if (widget == nullptr) return;
  // Adds to the widget's listeners, so binding the same widget twice runs both handlers.
  UIEventListener::Get(*widget)->onPointerClick.AddListener(
      [handler = std::move(handler)](const engine::PointerEventData&) { handler(); });
}

void ViewPanel::SetShown(engine::GameObject* widget, bool shown) {
  if (widget != nullptr) widget->SetActive(shown);
}

void ViewPanel::PlayTapSound() { AudioManager::Required().Play("Sound_ui_dianji"); }

engine::GameObject& ViewPanel::BuildHidden(engine::GameObject& parent, std::string_view name, bool& built) {
  // Most screens are never shown in a given run: each makes its widgets when first shown.
  engine::GameObject* panel = engine::UiLayout::BuildHidden(name, parent);
  // Noted before the fallback below fills the pointer, or a failed layout would count as built.
  built = panel != nullptr;
  if (panel == nullptr) {
    // An empty panel over the whole parent, so Create still has an object to return.
    panel = &parent.GetScene().CreateObject(std::string(name), &parent);
    engine::RectTransform& cover = *panel->AddComponent<engine::RectTransform>();
    cover.SetAnchorMin({0.0f, 0.0f});
    cover.SetAnchorMax({1.0f, 1.0f});
    cover.SetSizeDelta({0.0f, 0.0f});
  }
  // Hidden before Create adds the screen's component, which therefore does not come to life until
  // Show.
  panel->SetActive(false);
  return *panel;
}

}  // namespace game
