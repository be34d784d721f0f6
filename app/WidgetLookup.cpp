// A short list of (screen, path) answers: the bots ask for a few dozen widgets in all.
#include "WidgetLookup.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/ui/UiLayout.h"

#include <string>
#include <vector>

namespace app {

namespace {

struct Found {
  engine::Ref<engine::GameObject> screen;
  std::string path;
  engine::Ref<engine::GameObject> widget;
};

std::vector<Found>& Answers() {
  static std::vector<Found> answers;
  return answers;
}

std::string_view LastPart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool Under(const engine::GameObject& widget, const engine::GameObject& screen) {
  for (const engine::Transform* at = widget.GetTransform().Parent(); at != nullptr; at = at->Parent()) {
    if (at == &screen.GetTransform()) return true;
  }
  return false;
}

bool StillHolds(const Found& found, std::string_view path) {
  const engine::GameObject* const widget = found.widget.Get();
  const engine::GameObject* const screen = found.screen.Get();
  return widget != nullptr && screen != nullptr && widget->Name() == LastPart(path) && Under(*widget, *screen);
}

}  // namespace

engine::GameObject* FindWidget(const engine::GameObject& screen, std::string_view path) {
  std::vector<Found>& answers = Answers();
  Found* slot = nullptr;
  for (Found& found : answers) {
    if (found.screen.Get() != &screen || found.path != path) continue;
    if (StillHolds(found, path)) return found.widget.Get();
    slot = &found;
    break;
  }
  engine::GameObject* const widget = engine::UiLayout::FindObject(screen, path);
  if (widget == nullptr) return nullptr;
  // Answers of screens that are gone make room first.
  if (slot == nullptr) {
    std::erase_if(answers, [](const Found& found) { return found.screen.Get() == nullptr; });
    // A weak reference only marks the screen; it does not change it.
    slot = &answers.emplace_back(Found{const_cast<engine::GameObject*>(&screen), std::string(path), nullptr});
  }
  slot->widget = widget;
  return widget;
}

}  // namespace app
