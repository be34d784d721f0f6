// Lifting a main-screen button above the dimmer keeps its place on the canvas; hiding the overlay
// puts every lifted button back as it sat.
#include "game/ui/View_teach_bt.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/data/GameStrings.h"
#include "game/ui/View_main.h"

#include <algorithm>

namespace game {

namespace {

// The chains of highlights: after the ship button its attack upgrade, and so on.
int32_t NextInChain(int32_t p_btIndex) {
  switch (p_btIndex) {
    case 0:
      return 1;
    case 2:
      return 3;
    case 4:
      return 5;
    default:
      return -1;
  }
}

// A canvas point in the frame of a widget anchored at `layer`'s bottom left.
engine::Vector2 InLayer(engine::Vector2 canvasPoint, const engine::Placement& layer) {
  return {(canvasPoint.x - layer.rect.min.x) / layer.scale.x, (canvasPoint.y - layer.rect.min.y) / layer.scale.y};
}

}  // namespace

void View_teach_bt::Awake() {
  RegisterInstance(this);
  btP_teach = Widget("btP_teach");
  shou = Widget("shou");
  text = Widget<engine::Text>("text");
  OnTap(&GetGameObject(), [this] { closeCallback(); });
  Hide();
}

void View_teach_bt::OnDisable() {
  for (int32_t i = 0; i < kButtons; ++i) PutBack(i);
}

void View_teach_bt::OnDestroy() { UnregisterInstance(this); }

void View_teach_bt::SetButtons(const Buttons& p_buttons) {
  for (size_t i = 0; i < p_buttons.size(); ++i) teach_bts[i] = p_buttons[i];
}

void View_teach_bt::SetTeach(int32_t p_btIndex) {
  if (p_btIndex < 0 || p_btIndex >= kButtons) {
    engine::Log::Error("tutorial highlight: no button {}; buttons are 0 to {}", p_btIndex, kButtons - 1);
    return;
  }
  TakeButtons();
  const engine::GameObject* const button = teach_bts[static_cast<size_t>(p_btIndex)].Get();
  if (button == nullptr || !btP_teach) {
    engine::Log::Error("tutorial highlight: button {} or the highlight layer is missing", p_btIndex);
    return;
  }
  if (IsShown()) Hide();  // a highlight already up gives its button back first
  btIndex = p_btIndex;
  Show();
  Lift(p_btIndex);
  if (text) {
    text->SetText(p_btIndex == kMoneyButton ? GetString(kMoneyHint) : std::string());
  }
}

void View_teach_bt::ClickCallback() {
  if (!IsShown()) return;  // the buttons keep this listener after the tutorial
  Hide();
  if (text) text->SetText(std::string());
  const int32_t next = NextInChain(btIndex);
  if (next >= 0) SetTeach(next);
}

// Back is a tap on the dimmer: the highlighted step still wants its own tap.
bool View_teach_bt::OnBackKey() {
  closeCallback();
  return true;
}

// The player must tap the button itself while it is there to tap.
void View_teach_bt::closeCallback() {
  const engine::GameObject* const button = teach_bts[static_cast<size_t>(btIndex)].Get();
  if (button == nullptr || !button->ActiveSelf()) ClickCallback();
}

// A tap reaches the first widget up from the pointer that handles taps: for a button made of child
// buttons (the upgrade button's free, price and max states) those children hear it, not the root.
void View_teach_bt::ListenToTaps(engine::GameObject& button) {
  OnTap(&button, [this] { ClickCallback(); });
  for (int i = 0; i < button.GetTransform().ChildCount(); ++i) {
    engine::GameObject& child = button.GetTransform().GetChild(i)->GetGameObject();
    if (child.GetComponent<engine::Button>() != nullptr || child.GetComponent<engine::Toggle>() != nullptr) {
      OnTap(&child, [this] { ClickCallback(); });
    }
  }
}

// On the first highlight: the main screen's buttons unless some were handed in; every button also
// reports its taps here, and its parent is remembered.
void View_teach_bt::TakeButtons() {
  if (subscribed_) return;
  subscribed_ = true;
  const bool handedIn =
      std::any_of(teach_bts.begin(), teach_bts.end(), [](const auto& button) { return bool(button); });
  const View_main* const main = View_main::Instance();
  for (size_t i = 0; i < teach_bts.size(); ++i) {
    if (!handedIn && main != nullptr) teach_bts[i] = main->TeachButton(static_cast<int>(i));
    engine::GameObject* const button = teach_bts[i].Get();
    if (button == nullptr) continue;
    ListenToTaps(*button);
    const engine::Transform* const parent = button->GetTransform().Parent();
    teach_bts_parent[i] = parent != nullptr ? &parent->GetGameObject() : nullptr;
  }
}

void View_teach_bt::Lift(int32_t p_btIndex) {
  engine::GameObject& button = *teach_bts[static_cast<size_t>(p_btIndex)];
  engine::RectTransform* const rect = button.GetComponent<engine::RectTransform>();
  if (rect == nullptr) {
    engine::Log::Error("tutorial highlight: button '{}' is not a widget", button.Name());
    return;
  }
  const engine::Placement at = engine::RectTransform::PlacementOf(button);
  seats_[static_cast<size_t>(p_btIndex)] = {rect->AnchorMin(), rect->AnchorMax(), rect->AnchoredPosition(),
                                            rect->SizeDelta()};
  button.GetTransform().SetParent(&btP_teach->GetTransform(), false);
  const engine::Placement layer = engine::RectTransform::PlacementOf(*btP_teach);
  const engine::Vector2 pivot = rect->Pivot();
  const engine::Vector2 pivotPoint{at.rect.min.x + pivot.x * at.rect.Width(),
                                   at.rect.min.y + pivot.y * at.rect.Height()};
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({0.0f, 0.0f});
  rect->SetSizeDelta(at.size);
  rect->SetAnchoredPosition(InLayer(pivotPoint, layer));
  engine::RectTransform* const hand = shou ? shou->GetComponent<engine::RectTransform>() : nullptr;
  if (hand != nullptr) hand->SetAnchoredPosition(InLayer(at.rect.min + at.rect.Size() * 0.5f, layer) + kHandOffset);
}

void View_teach_bt::PutBack(int32_t p_btIndex) {
  engine::GameObject* const button = teach_bts[static_cast<size_t>(p_btIndex)].Get();
  if (button == nullptr || !btP_teach || button->GetTransform().Parent() != &btP_teach->GetTransform()) return;
  engine::GameObject* const parent = teach_bts_parent[static_cast<size_t>(p_btIndex)].Get();
  if (parent == nullptr) {
    engine::Log::Warning("tutorial highlight: the parent of button '{}' is gone; it stays above the dimmer",
                         button->Name());
    return;
  }
  button->GetTransform().SetParent(&parent->GetTransform(), false);
  const Seat& seat = seats_[static_cast<size_t>(p_btIndex)];
  engine::RectTransform& rect = *button->GetComponent<engine::RectTransform>();
  rect.SetAnchorMin(seat.anchorMin);
  rect.SetAnchorMax(seat.anchorMax);
  rect.SetAnchoredPosition(seat.anchoredPosition);
  rect.SetSizeDelta(seat.sizeDelta);
}

}  // namespace game
