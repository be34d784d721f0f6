// The hint line: full-width, centred, outlined, at a fifth of the canvas's height.
#include "game/ui/ViewHint.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

// Builds the hint line in code, without a layout file: the panel is stretched over the canvas,
// then a child with the text is placed on it. The caller gets the text widget, still empty, and
// writes the words itself.
constexpr int kFontSize = 64;
constexpr engine::Vector2 kSize{1000.0f, 140.0f};
constexpr float kHeightShare = 0.2f;

}  // namespace

engine::Text& ViewHint::Add(engine::GameObject& panel) {
  engine::RectTransform& cover = *panel.GetOrAddComponent<engine::RectTransform>();
  cover.SetAnchorMin({0.0f, 0.0f});
  cover.SetAnchorMax({1.0f, 1.0f});
  cover.SetSizeDelta({0.0f, 0.0f});
  engine::GameObject& line = panel.GetScene().CreateObject("text_hint", &panel);
  engine::RectTransform& place = *line.AddComponent<engine::RectTransform>();
  // Both anchors on one point, so kSize is the line's real size; on a canvas 1920 high the point
  // lies at 384.
  place.SetAnchorMin({0.5f, kHeightShare});
  place.SetAnchorMax({0.5f, kHeightShare});
  place.SetSizeDelta(kSize);
  engine::Text& text = *line.AddComponent<engine::Text>();
  text.SetFontSize(kFontSize);
  text.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  text.SetOutlineWidth(3.0f);
  // Taps go through the line to whatever is under it.
  text.SetRaycastTarget(false);
  return text;
}

}  // namespace game
