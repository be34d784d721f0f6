// The sell confirmation's two answers.
#include "game/ui/View_Self.h"

#include "engine/ui/Text.h"
#include "game/core/BigNumberText.h"
#include "game/data/GameDataManager.h"
#include "game/player/WuQiInventory.h"
#include "game/ui/View_main.h"

namespace game {

// Awake binds the widgets and wires the two buttons. Each showing rewrites the price of the weapon
// equipped at that moment, and with none equipped the text is left as it was.
void View_Self::Awake() {
  btYes = Widget("btYes");
  btNo = Widget("btNo");
  text_price = Widget<engine::Text>("text_price");
  OnTap(btYes.Get(), [this] { BtYesCallback(); });
  OnTap(btNo.Get(), [this] { BtNoCallback(); });
}

void View_Self::OnEnable() {
  const FuWuQiProperty* const weapon = WuQiInventory::Equipped(GameDataManager::Required().gameData);
  if (!text_price || weapon == nullptr) return;
  text_price->SetText(BigIntToString(weapon->PROPERTY_SELL_PRICE));
}

void View_Self::BtYesCallback() {
  PlayTapSound();
  // The panel closes before the sale is handed on; without a View_main instance, yes does no more
  // than close it.
  Hide();
  if (View_main* main = View_main::Instance()) main->SellAffirm();
}

void View_Self::BtNoCallback() {
  PlayTapSound();
  Hide();
}

bool View_Self::OnBackKey() {
  BtNoCallback();
  return true;
}

}  // namespace game
