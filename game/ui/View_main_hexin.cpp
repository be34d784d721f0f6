// The cores tab: its list, the preview and the core kept when it closes.
#include "game/ui/View_main_hexin.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiImage.h"
#include "game/data/GameStrings.h"
#include "game/data/GameDataManager.h"
#include "game/player/HeXin.h"
#include "game/player/HeXinCollection.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/ui/HeXinCellView.h"

#include <fmt/format.h>

namespace game {

namespace {

// Lets the player browse the cores on the ship while remembering which owned one to keep. Opening
// the tab sets both _recordID and shown_ to the equipped core. Each tap moves shown_ and the
// preview, but only an owned core moves _recordID. Closing hands _recordID to
// HeXinCollection::Equip, so the close button and the back key need no saving of their own.
constexpr std::string_view kCountFormat = "<color=#FFD33A>({0}/{1})</color>";

std::string Localized(int32_t p_id) { return GetString(p_id); }

void PreviewOnShip(int32_t p_id) { PlayerManager::Required().ShowHeXin(p_id); }

// The tab covers the ship's usual place: the ship rises above it while the tab is open.
void ShipTo(PlayerUIAnimationType p_type) {
  Player* const ship = PlayerManager::Required().player.Get();
  if (ship != nullptr && ship->uiAnimation) ship->uiAnimation->SetAnimation(p_type);
}

}  // namespace

void View_main_hexin::Awake() {
  _instance = this;
  scroller = Widget<engine::ScrollList>("scroller");
  group = Widget<engine::ToggleGroup>("group");
  tip = Widget<engine::Text>("tip");
  count_chip = Widget<engine::Text>("count_chip");
  objChipIcon = Widget<engine::UiImage>("objChipIcon");
  OnTap(Widget("bt_close"), [this] {
    PlayTapSound();
    Hide();
  });
  if (scroller) scroller->SetItemBinder([this](engine::GameObject& p_item, int p_index) { BindCell(p_item, p_index); });
}

void View_main_hexin::OnDestroy() {
  // Cleared only if it still points here, so a newer tab that has registered itself in Awake is
  // not lost.
  if (_instance == this) _instance = nullptr;
}

void View_main_hexin::OnEnable() {
  const GameDataManager& manager = GameDataManager::Required();
  const int32_t equipped = manager.gameData.HEXIN_ID();
  _recordID = equipped;
  // Set before the list is filled and scrolled: BindCell marks the cell whose index equals shown_,
  // and JumpIndex scrolls to it.
  shown_ = equipped;
  if (scroller) scroller->SetItemCount(HeXinMgr::hexin_count);
  JumpIndex();
  if (tip) tip->SetText(HeXinMgr::HeXin_tip(equipped));
  if (objChipIcon) objChipIcon->GetGameObject().SetActive(false);
  if (count_chip) count_chip->SetText("");
  ShipTo(PlayerUIAnimationType::ui02);
}

// Whatever was previewed, the ship goes back to an owned core, and that core is saved.
void View_main_hexin::OnDisable() {
  GameDataManager& manager = GameDataManager::Required();
  ShipTo(PlayerUIAnimationType::normal);
  // When Equip returns false, the ship may still wear a previewed core, so its own one is put back
  // here.
  if (!HeXinCollection::Equip(manager, _recordID)) {
    PlayerManager::Required().RefreshHeXin();
  }
}

bool View_main_hexin::OnBackKey() {
  PlayTapSound();
  Hide();
  return true;
}

void View_main_hexin::JumpIndex() {
  if (scroller) scroller->ScrollTo(shown_, 0.5f, 0.5f, kJumpSeconds);
}

void View_main_hexin::BindCell(engine::GameObject& p_item, int p_index) {
  p_item.SetName(fmt::format("Cell {}", p_index));
  p_item.GetOrAddComponent<HeXinCellView>()->SetData(p_index, group.Get(), p_index == shown_,
                                                     [this](int32_t p_id) { CellViewSelected(p_id); });
}

// An owned core is recorded and needs no fragment line; the last core shows its own text instead
// of a count; any other shows its fragments. With core 2 equipped, tapping an owned core 4 and
// then a locked core 5 leaves _recordID at 4 and shown_ at 5, so closing equips 4.
void View_main_hexin::CellViewSelected(int32_t p_dataIndex) {
  if (tip) tip->SetText(HeXinMgr::HeXin_tip(p_dataIndex));
  PlayTapSound();
  const GameDataManager& manager = GameDataManager::Required();
  if (HeXinCollection::Owns(manager.gameData, p_dataIndex)) {
    _recordID = p_dataIndex;
    if (objChipIcon) objChipIcon->GetGameObject().SetActive(false);
    if (count_chip) count_chip->SetText("");
  } else if (p_dataIndex == HeXinCollection::kLastCore) {
    if (objChipIcon) objChipIcon->GetGameObject().SetActive(false);
    if (count_chip) count_chip->SetText(Localized(kLastCoreText));
  } else {
    ShowFragments(p_dataIndex);
  }
  shown_ = p_dataIndex;
  PreviewOnShip(p_dataIndex);
}

// Expects an id that indexes hexin_unlock_count. Without a picture only a warning is logged, and
// the icon and count still show.
void View_main_hexin::ShowFragments(int32_t p_id) {
  const GameData& data = GameDataManager::Required().gameData;
  if (objChipIcon) {
    const std::string picture = "Image/" + HeXinMgr::GetChipImage(p_id);
    if (const engine::Sprite* sprite =
            engine::Resources::Exists(picture) ? engine::Resources::FindSprite(picture) : nullptr) {
      objChipIcon->SetSprite(*sprite);
    } else {
      engine::Log::Warning("cores tab: no fragment picture {}", picture);
    }
    objChipIcon->GetGameObject().SetActive(true);
  }
  // Formatted in two steps: the coloured pair is built first, then placed into the localized
  // sentence. With 3 of 10 fragments the pair reads "(3/10)" inside its colour tag, and the whole
  // takes the place of {0}.
  const std::string count = fmt::format(fmt::runtime(std::string(kCountFormat)), HeXinCollection::Fragments(data, p_id),
                                        HeXinMgr::hexin_unlock_count[static_cast<size_t>(p_id)]);
  if (count_chip) count_chip->SetText(fmt::format(fmt::runtime(Localized(kFragmentsText)), count));
}

}  // namespace game
