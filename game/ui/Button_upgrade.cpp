// The upgrade button's states, its free upgrade by video and the wiring of its three children.
#include "game/ui/Button_upgrade.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/core/BigNumberText.h"
#include "game/core/UIEventListener.h"
#include "game/data/GameDataManager.h"
#include "game/platform/AdManager.h"

#include <array>
#include <string_view>

namespace game {

namespace {

// In the order of the states.
constexpr std::array<std::string_view, 3> kChildren = {"Button_free", "Button_price", "Button_max"};
constexpr engine::Color kShort{1.0f, 0.25f, 0.2f, 1.0f};

// Accepts null, so a missing child button simply leaves its price text unset.
engine::Text* CountText(engine::GameObject* button) {
  return button != nullptr ? engine::UiLayout::Find<engine::Text>(*button, "Text_count") : nullptr;
}

}  // namespace

// Safe to repeat: the flag makes later calls return at once, so the child list is not filled
// twice. The children are added in the order of kChildren, which makes their positions equal the
// state numbers.
void Button_upgrade::Init() {
  if (initialized_) return;
  initialized_ = true;
  for (const std::string_view name : kChildren)
    _btPool.emplace_back(engine::UiLayout::FindObject(GetGameObject(), name));
  _price = CountText(Child(kPrice));
  _freePrice = CountText(Child(kFree));
  engine::GameObject* const free = Child(kFree);
  if (free == nullptr) return;
  // The free button's taps ask for the video; its click list (the upgrade) runs only once it is watched.
  if (engine::Button* button = free->GetComponent<engine::Button>()) button->SetEnabled(false);
  UIEventListener::Get(*free)->onPointerClick.Set(
      [this](const engine::PointerEventData& data) { ClickFreeUpgrade(data); });
}

// Gives null for a state outside the list, which includes every state before Init has filled it.
engine::GameObject* Button_upgrade::Child(int32_t p_state) const {
  if (p_state < 0 || static_cast<size_t>(p_state) >= _btPool.size()) return nullptr;
  return _btPool[static_cast<size_t>(p_state)].Get();
}

void Button_upgrade::Set(int32_t p_type, const BigInteger& p_price) {
  Init();
  const std::string shown = BigIntToString(p_price);
  if (_price) _price->SetText(shown);
  if (_freePrice) _freePrice->SetText(shown);
  // Strictly less, so gold exactly equal to the price still pays.
  const bool shortOfGold = GameDataManager::Required().gameData.GOLD_COUNT() < p_price;
  state_ = p_type;
  if (p_type != kMax && shortOfGold) {
    // Keeps the full price, not the missing part. With 80 gold and a price of 100, the video
    // grants 100, making 180 before the upgrade action runs.
    _free_gold_count = p_price;
    state_ = kFree;
  }
  if (_price) _price->SetColor(state_ == kFree ? kShort : engine::Color::White());
  // The index is the state, so the matching child is shown and the others are hidden.
  for (size_t i = 0; i < _btPool.size(); ++i) {
    if (_btPool[i]) _btPool[i]->SetActive(static_cast<int32_t>(i) == state_);
  }
}

void Button_upgrade::SetCallback(const std::function<void()>& p_callback) {
  Init();
  for (const engine::Ref<engine::GameObject>& child : _btPool) {
    engine::Button* const button = child ? child->GetComponent<engine::Button>() : nullptr;
    // Listeners add up, so a caller should set its action once for a button. The free child needs
    // it too, because ADfinishCallback invokes that child's click list.
    if (button != nullptr) button->onClick.AddListener(p_callback);
  }
}

void Button_upgrade::ClickFreeUpgrade(const engine::PointerEventData& /*p_data*/) {
  // The last argument marks this button as the owner of the request; OnDisable withdraws it by the
  // same pointer.
  AdManager::AskRewardVideo(
      ADScene::rewardVideo_upgrade, [this] { ADfinishCallback(); }, this);
}

void Button_upgrade::ADfinishCallback() {
  if (freeCallback_) {
    freeCallback_();
    return;
  }
  GameData& record = GameDataManager::Required().gameData;
  // The gold must be added before the click list runs, so that the upgrade action finds the price
  // covered.
  record.SetGOLD_COUNT(record.GOLD_COUNT() + _free_gold_count);
  engine::GameObject* const free = Child(kFree);
  if (engine::Button* button = free != nullptr ? free->GetComponent<engine::Button>() : nullptr)
    button->onClick.Invoke();
}

void Button_upgrade::OnDisable() {
  if (AdManager* ads = AdManager::Instance()) ads->WithdrawReward(this);
}

}  // namespace game
