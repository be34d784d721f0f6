// Writing a localized text into its widget.
#include "game/ui/StringEnable.h"

#include "engine/GameObject.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/Text.h"
#include "game/data/GameStrings.h"

#include <charconv>

namespace game {

// Ties a layout's stringId attribute to a component that writes the text with that id. The
// attribute is refused unless the whole value is a number and the widget has a text: "12" passes,
// "12a" does not.
void StringEnable::RegisterLayoutAttribute() {
  engine::UiLayout::AddAttribute("stringId", [](engine::GameObject& widget, std::string_view value) {
    int32_t parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (error != std::errc() || end != value.data() + value.size() || widget.GetComponent<engine::Text>() == nullptr) {
      return false;
    }
    widget.GetOrAddComponent<StringEnable>()->id = parsed;
    return true;
  });
}

void StringEnable::OnEnable() {
  // The first enabling writes nothing; Start does the first write, and later enablings repeat it.
  if (shownOnce_) UpdateString();
}

void StringEnable::UpdateString() {
  shownOnce_ = true;
  if (!_text) _text = GetComponent<engine::Text>();
  if (!_text) return;
  _text->SetText(GetString(id));
}

}  // namespace game
