// A screen panel of the one scene, shown and hidden whole, with its widgets from its layout file.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/UiLayout.h"

#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class ViewPanel : public engine::Behaviour {
 public:
  void Show();
  void Hide();
  bool IsShown() const;
  // The back key (the phone's back button) while this is the topmost shown panel. True when the
  // panel took it; false lets the panel under it answer (a passing message, an overlay).
  virtual bool OnBackKey() { return false; }

  // The panel `name` built from "UI/<name>.xml" under `parent`, with the screen's component, hidden.
  // A missing or broken layout is logged and gives an empty panel (LayoutBuilt() false).
  template <typename T>
  static T& Create(engine::GameObject& parent, std::string_view name) {
    bool built = false;
    engine::GameObject& panel = BuildHidden(parent, name, built);
    T& view = *panel.AddComponent<T>();
    view.layoutBuilt_ = built;
    return view;
  }

  // A widget of this screen by name or path ("bt_get/Text_count"); an error line and null when missing.
  engine::GameObject* Widget(std::string_view path) const;
  template <typename T>
  T* Widget(std::string_view path) const {
    return engine::UiLayout::Find<T>(GetGameObject(), path);
  }

  // Runs `handler` on every tap of `widget` (its pointer adapter's onPointerClick); nothing for null.
  static void OnTap(engine::GameObject* widget, std::function<void()> handler);
  static void SetShown(engine::GameObject* widget, bool shown);
  // The sound of almost every tap on a screen.
  static void PlayTapSound();

  // Whether the panel's widgets came from its layout file.
  bool LayoutBuilt() const { return layoutBuilt_; }

 private:
  bool layoutBuilt_ = true;
  static engine::GameObject& BuildHidden(engine::GameObject& parent, std::string_view name, bool& built);
};

}  // namespace game
