// The main screen's wiring, its panels and the ship's two upgrades.
#include "game/ui/View_main.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/CharacterMover.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/AudioManager.h"
#include "game/core/DecimalShift.h"
#include "game/core/EffectManager.h"
#include "game/core/BigNumberText.h"
#include "game/data/GameStrings.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/level/CameraCtrl.h"
#include "game/level/LevelTag.h"
#include "game/level/LevelManager.h"
#include "game/platform/AdManager.h"
#include "game/platform/Rank_grade_shareMgr.h"
#include "game/player/HeXin.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/player/ShipUpgrades.h"
#include "game/ui/Button_upgrade.h"
#include "game/ui/UIMananger.h"
#include "game/ui/ViewLevelTag.h"
#include "game/ui/View_game.h"
#include "game/ui/View_loginReward.h"
#include "game/ui/View_lottery.h"
#include "game/ui/View_money.h"
#include "game/ui/View_quit.h"
#include "game/ui/View_set.h"
#include "game/ui/View_share.h"
#include "game/ui/View_Self.h"
#include "game/ui/View_box_hexin.h"
#include "game/ui/View_main_hexin.h"
#include "game/ui/View_teach.h"
#include "game/ui/View_teach_bt.h"
#include "game/ui/View_timeLevel.h"
#include "game/ui/View_yamaxun.h"
#include "game/ui/WuQiIcon.h"
#include "game/ui/WuQiPanel.h"
#include "game/player/WuQiInventory.h"

#include <fmt/format.h>

#include <array>
#include <optional>

namespace game {

namespace {

// Seconds after the screen appears before the ship takes its normal pose.
constexpr float kShowHeroDelay = 0.5f;
constexpr float kFirstFrameWait = 0.1f;
constexpr float kLevelPanelSlide = 1.0f;
constexpr float kLevelPanelX = engine::Canvas::kReferenceWidth / 2.0f;
constexpr int32_t kAdChancePercent = 50;
constexpr int32_t kLotteryFromLevel = 6;
// The level is appended to this, giving one settings key for each level's tutorial step.
constexpr std::string_view kTeachKey = "teachbt";

// The tutorial's steps on the main screen, by level.
constexpr int32_t kTeachMoneyLevel = 2;
constexpr int32_t kTeachShipLevel = 3;
constexpr int32_t kTeachBoxLevel = 5;
constexpr int32_t kTeachLotteryLevel = 6;
constexpr int32_t kTeachWeaponsLevel = 10;

GameData& Data() { return GameDataManager::Required().gameData; }

std::string Short(const BigInteger& p_value) { return BigIntToString(p_value); }

std::string Localized(int32_t p_id) { return GetString(p_id); }

void SetText(const engine::Ref<engine::Text>& p_text, std::string p_value) {
  if (p_text) p_text->SetText(std::move(p_value));
}

// Null while there is no ship; callers check before they use it.
Player* Ship() { return PlayerManager::Required().player.Get(); }

}  // namespace

// Takes the middle of the widget's rectangle, the mean of its two corners, and has the camera turn
// it into a world point: corners (100, 200) and (300, 260) give (200, 230) on the canvas. Without
// a main camera the result is the world origin, so callers still get a usable point.
engine::Vector3 View_main::WorldPointUnder(const engine::GameObject& p_widget) {
  const engine::Camera* const camera = engine::Camera::Main();
  if (camera == nullptr) return engine::Vector3::Zero();
  const engine::Rect rect = engine::RectTransform::PlacementOf(p_widget).rect;
  return camera->CanvasToWorldPoint((rect.min + rect.max) * 0.5f, camera->GetTransform().Position().y);
}

// The methods that can be called by name. Invoke in OnEnable passes "ShowHero" as text, so a
// renamed entry must be changed there too.
std::span<const engine::Operation> View_main::Operations() const {
  static constexpr engine::Operation kOperations[] = {
      {"ShowHero", &engine::CallOperation<&View_main::ShowHero>},
      {"ActiveMoneyTime", &engine::CallOperation<&View_main::ActiveMoneyTime>}};
  return kOperations;
}

void View_main::Awake() {
  _instance = this;
  Bind();
}

void View_main::OnDestroy() {
  // Cleared only if it still points here, so that a screen created in the meantime keeps its
  // registration.
  if (_instance == this) _instance = nullptr;
  // A request for the idle income that was still waiting ends with this screen.
  autoShouYiPending_ = false;
}

// Finds the widgets and adds the components that the screen drives. A widget may be absent from
// the layout, which is why later code tests each reference before use. The taps wired in Wire come
// later, from FirstFrame.
void View_main::Bind() {
  obj_bg = Widget("obj_bg");
  startObj = Widget("startObj");
  text_start = Widget<engine::Text>("text_start");
  logo = Widget("logo");
  day_gold = Widget("day_gold");
  bt_set = Widget("bt_set");
  bt_loginReward = Widget("bt_loginReward");
  bt_rank = Widget("bt_rank");
  bt_lottery = Widget("bt_lottery");
  bt_timeLevel = Widget("bt_timeLevel");
  btShare = Widget("btShare");
  bt_money = Widget("bt_money");
  icon_share_money = Widget("icon_share_money");
  text_gold_count = Widget<engine::Text>("text_gold_count");
  text_dimond_count = Widget<engine::Text>("text_dimond_count");
  text_tickets_count = Widget<engine::Text>("text_tickets_count");
  text_count_money = Widget<engine::Text>("text_count_money");
  if (engine::GameObject* holder = Widget("levelTag")) {
    ViewLevelTag& strip = ViewLevelTag::Create(*holder);
    // This strip never moves on (a won level comes back through the result screen), so its waiting
    // and leaving places stay empty.
    for (const size_t place : {size_t{3}, size_t{4}}) {
      if (strip.tags[place]) strip.tags[place]->GetGameObject().SetActive(false);
    }
    levelTag = &strip;
  }
  text_level_last = Widget<engine::Text>("text_level_last");
  text_level_current = Widget<engine::Text>("text_level_current");
  text_level_next = Widget<engine::Text>("text_level_next");
  if (text_level_current) {
    // The panel that slides is the parent of the current level's number, so everything under that
    // parent moves with it.
    if (engine::Transform* panel = text_level_current->GetTransform().Parent()) levelPanel_ = &panel->GetGameObject();
  }
  viewPlane = Widget("viewPlane");
  viewFuWuQi = Widget("viewFuWuQi");
  bt_plane = Widget<engine::Toggle>("bt_plane");
  bt_wuQi = Widget<engine::Toggle>("bt_wuQi");
  tag_up_plane = Widget("tag_up_plane");
  tag_up_wuQi = Widget("tag_up_wuQi");
  text_shot_lv = Widget<engine::Text>("text_shot_lv");
  text_atk_lv = Widget<engine::Text>("text_atk_lv");
  text_shot_count = Widget<engine::Text>("text_shot_count");
  text_atk_count = Widget<engine::Text>("text_atk_count");
  if (engine::GameObject* button = Widget("bt_shot_up")) bt_shot_up = button->GetOrAddComponent<Button_upgrade>();
  if (engine::GameObject* button = Widget("bt_atk_up")) bt_atk_up = button->GetOrAddComponent<Button_upgrade>();
  if (engine::GameObject* icon = Widget("icon_wuQi")) icon_wuQi = icon->GetOrAddComponent<WuQiIcon>();
  if (engine::GameObject* icon = Widget("icon_heXin")) {
    HeXin& cores = *icon->GetOrAddComponent<HeXin>();
    // An entry is added even when its widget is not found, so that the position in objs stays
    // equal to the core's id.
    for (int32_t id = 0; id < HeXinMgr::hexin_count; ++id) cores.objs.emplace_back(Widget(fmt::format("hexin{}", id)));
    icon_heXin = &cores;
  }
  riChangShouYi = Widget("riChangShouYi");
  bt_box = Widget("bt_box");
  bt_box_level = Widget("bt_box_level");
  BindShouYi();
  BindEvent();
  // The weapons panel is a component on the viewFuWuQi object and binds its own widgets; without
  // that object, wuQiPanel stays empty and the calls passed on to it do nothing.
  if (viewFuWuQi) {
    wuQiPanel = viewFuWuQi->GetOrAddComponent<WuQiPanel>();
    wuQiPanel->Bind();
  }
}

void View_main::Start() { StartCoroutine(FirstFrame()); }

// Once, after the first showing's own steps have run.
engine::Routine View_main::FirstFrame() {
  // The ad service may be absent; the screen then starts without the interstitial.
  if (AdManager* ads = AdManager::Instance()) {
    ads->LoadInterstitial();
    ads->ShowInterstitial(ADScene::table_overView);
  }
  RefreshMainView();
  // Both panels start closed. PanelOpen reads their active state, so one left active would make
  // the first tap on the screen close it instead of starting a level.
  for (const engine::Ref<engine::GameObject>* hidden :
       {&bt_rank, &viewPlane, &viewFuWuQi, &bt_money, &obj_yaMaXun_lock}) {
    SetShown(hidden->Get(), false);
  }
  if (text_timeMoney) SetShown(&text_timeMoney->GetGameObject(), false);
  Wire();
  Subscribe();
  // The level panel's two places, in its parent's coordinates: centred, and lifted out of the panels' way.
  if (levelPanel_) {
    // The y read here becomes the lowered place, so the panel must not have slid yet: a lifted
    // panel would be measured as its own resting position.
    const float y = levelPanel_->GetTransform().LocalPosition().y;
    _level_pos_up = {kLevelPanelX, y + kLevelPanelRise, 0.0f};
    _level_pos_down = {kLevelPanelX, y, 0.0f};
  }
  co_await engine::Wait(kFirstFrameWait);
  // Set before the waiting request is answered, so that from here on the screen counts as ready.
  firstFrameDone_ = true;
  RefreshRiChangShouYi();
  // The login reward may have closed and asked for the idle income before this point; the request
  // was held in autoShouYiPending_ and is carried out now.
  if (autoShouYiPending_) RiChangShow_auto();
  ShowBanner();
  // OnEnable has already tried this once. Repeating it does no harm: a step already given is found
  // by its settings key, and one that was held back gets another chance.
  ShowTeach();
}

// Connects the widgets to their handlers. It belongs to the first frame alone, since listeners are
// added, not replaced, and a second pass would run the toggles' handlers twice for one change.
void View_main::Wire() {
  OnTap(startObj.Get(), [this] { TouCallback(); });
  OnTap(bt_set.Get(), [this] { ClickSetCallback(); });
  OnTap(btShare.Get(), [this] { ClickShareCallback(); });
  OnTap(bt_money.Get(), [this] { ClickMoneyCallback(); });
  OnTap(bt_loginReward.Get(), [this] { ClickLoginRewardCallback(); });
  OnTap(bt_rank.Get(), [this] { ClickRankCallback(); });
  OnTap(bt_lottery.Get(), [this] { ClickLotteryCallback(); });
  OnTap(bt_timeLevel.Get(), [this] { ClickTimeLevelCallback(); });
  // The two tabs react to a change of value, so setting them from code with SetIsOn runs these
  // handlers just as a tap does. OpenWuQiTab and CloseOpenPanel count on that.
  if (bt_plane) bt_plane->onValueChanged.AddListener([this](bool on) { BtPlaneCallback(on); });
  if (bt_wuQi) bt_wuQi->onValueChanged.AddListener([this](bool on) { BtWuQiCallback(on); });
  if (bt_shot_up) bt_shot_up->SetCallback([this] { Bt_shot_up_callback(); });
  if (bt_atk_up) bt_atk_up->SetCallback([this] { Bt_atk_up_callback(); });
  // The two box buttons and the frame of the weapon icon all lead to the weapons tab.
  OnTap(bt_box.Get(), [this] { OpenWuQiTab(); });
  OnTap(bt_box_level.Get(), [this] { OpenWuQiTab(); });
  OnTap(Widget("icon_wuQi_frame"), [this] { OpenWuQiTab(); });
  if (icon_heXin) OnTap(&icon_heXin->GetGameObject(), [this] { ClickHeXinCallback(); });
  WireShouYi();
}

// The events carry no value: each handler reads the current figure from the record, so it shows
// the latest state however many changes came before. The box event goes to the weapons panel too,
// which keeps its own display.
void View_main::Subscribe() {
  GameDataManager& manager = GameDataManager::Required();
  manager.event_gold_count.AddListener(Delegate<>(this, &View_main::EventGoldCallback), true);
  manager.event_diamond_count.AddListener(Delegate<>(this, &View_main::EventDiamondCallback), true);
  manager.event_tickets_count.AddListener(Delegate<>(this, &View_main::EventTicketsCallback), true);
  manager.event_box_count.AddListener(Delegate<>(this, &View_main::EventBoxCallback), true);
  if (wuQiPanel) manager.event_box_count.AddListener(Delegate<>(wuQiPanel.Get(), &WuQiPanel::EventBoxCallback), true);
  manager.event_money_state.AddListener(Delegate<>(this, &View_main::EventMoneyStateCallback), true);
  manager.event_money_count.AddListener(Delegate<>(this, &View_main::EventMoneyCountCallback), true);
  manager.event_heXin_id.AddListener(Delegate<>(this, &View_main::EventHeXinIDCallback), true);
}

// Prepares the ship first, then the texts, the idle income, the banner and the tutorial. It runs
// at each showing, so what it starts must bear being started again.
void View_main::OnEnable() {
  SetShown(obj_bg.Get(), true);
  if (Player* ship = Ship()) {
    engine::Transform& body = ship->GetTransform();
    body.SetLocalScale({kShipScale, kShipScale, kShipScale});
    // Only the ship's own moves stop: the level strip and other screens keep theirs.
    engine::Tween::Kill(body);
    // The mover is switched off so that it does not steer the ship while the screen's own poses
    // place it.
    if (ship->mAgent) ship->mAgent->SetEnabled(false);
    CameraCtrl::Required().ResetPosition();
    // Called by its name in Operations. The screen may be left within this half second, which is
    // why ShowHero looks first whether it is still shown.
    Invoke("ShowHero", kShowHeroDelay);
  }
  RefreshMainView();
  StartCoroutine(ShouYiRoutine());
  ShowBanner();
  ShowTeach();
}

// The counterpart of OnEnable: the backdrop goes and the banner loaded there is taken down, so
// that it does not stay over the next screen.
void View_main::OnDisable() {
  SetShown(obj_bg.Get(), false);
  if (AdManager* ads = AdManager::Instance()) ads->DestroyBanner(ADScene::banner_mainView);
}

void View_main::ShowHero() {
  if (IsShown()) ShipTo(PlayerUIAnimationType::normal);
}

// Redraws the figures, icons and upgrade marks from the record. Call it after a change that no
// event announces, or that may alter what the player can afford.
void View_main::RefreshMainView() {
  const GameData& data = Data();
  EventMoneyCountCallback();
  SetText(text_gold_count, Short(data.GOLD_COUNT()));
  SetText(text_dimond_count, Short(data.DIAMOND_COUNT()));
  SetText(text_tickets_count, Short(data.TICKETS_COUNT()));
  RefreshLevelNumbers(data.UNLOCK_LEVEL_COUNT);
  // With no weapon equipped the icon keeps the picture it had.
  if (const FuWuQiProperty* weapon = WuQiInventory::Equipped(data); weapon != nullptr && icon_wuQi) {
    icon_wuQi->SetIcon(weapon->PROPERTY_TYPE);
  }
  if (icon_heXin) icon_heXin->SetHeXin(data.HEXIN_ID());
  SetShown(tag_up_plane.Get(), PlaneUpgradeAffordable());
  SetShown(tag_up_wuQi.Get(), WuQiUpgradeAffordable());
}

void View_main::RefreshLevelNumbers(int32_t p_level) {
  if (levelTag) levelTag->SetTag(p_level, false);
  SetText(text_level_current, std::to_string(p_level));
  SetText(text_level_last, std::to_string(p_level - 1));
  SetText(text_level_next, std::to_string(p_level + 1));
  // As on the level strip: no level 0, none beyond the table.
  if (text_level_last) SetShown(&text_level_last->GetGameObject(), p_level > 1);
  // The next level is shown only while its number is below the table's size. With 100 rows, level
  // 98 still shows 99, while at level 99 the next number is hidden.
  if (text_level_next) {
    SetShown(&text_level_next->GetGameObject(),
             p_level + 1 < static_cast<int32_t>(ConfigLoadManager::levelConfig().dict().size()));
  }
  SetText(text_start, fmt::format(fmt::runtime(Localized(kStartText)), p_level));
}

// Only upgrades below their top level count: a top-level upgrade is never on offer.
bool View_main::PlaneUpgradeAffordable() const {
  const GameData& data = Data();
  return ShipUpgrades().CanBuyAny(data);
}

// Decides the mark on the weapons tab; the inventory does the comparing of prices with the record.
bool View_main::WuQiUpgradeAffordable() const {
  const GameData& data = Data();
  return WuQiInventory::CanBuyAnyUpgrade(data);
}

// Puts p_goldCount in place of the balance; it does not add to it. The whole view is redrawn
// because the marks on both tabs depend on the gold.
void View_main::SetAccountGold(const BigInteger& p_goldCount) {
  GameData& data = Data();
  data.SetGOLD_COUNT(p_goldCount);
  RefreshMainView();
}

// A missing panel counts as closed.
bool View_main::PanelOpen() const {
  return (viewFuWuQi && viewFuWuQi->ActiveSelf()) || (viewPlane && viewPlane->ActiveSelf());
}

// Closes one panel per call, the weapons panel before the ship's. The panel is hidden first and
// its toggle turned off after, so the screen and the tabs agree again.
void View_main::CloseOpenPanel() {
  if (viewFuWuQi && viewFuWuQi->ActiveSelf()) {
    ShowWuQiView(false);
    // Turning the toggle off runs BtWuQiCallback, which calls ShowWuQiView(false) once more; that
    // finds the panel already hidden and changes nothing.
    if (bt_wuQi) bt_wuQi->SetIsOn(false);
    return;
  }
  if (viewPlane && viewPlane->ActiveSelf()) {
    ShowPlane(false);
    // ShowPlane only hides the panel. The logo comes back and the level panel slides down through
    // the toggle's handler, BtPlaneCallback.
    if (bt_plane) bt_plane->SetIsOn(false);
    ShipTo(PlayerUIAnimationType::normal);
  }
}

// Each press takes away one layer: the idle income dialog, then an open panel, and only with
// neither open does it ask about quitting. It returns true in each case, so the key counts as
// handled here.
bool View_main::OnBackKey() {
  if (view_MeiRiShouYi && view_MeiRiShouYi->ActiveSelf()) {
    ClickCloseShouYiCallback();
  } else if (PanelOpen()) {
    CloseOpenPanel();
  } else {
    View_quit::Ask();
  }
  return true;
}

// The start area has two uses. With a panel open the tap closes it, perhaps with an ad, and starts
// nothing; otherwise the main screen gives way to the game screen and the highest unlocked level
// begins.
void View_main::TouCallback() {
  if (PanelOpen()) {
    FullScreenAdByChance();
    CloseOpenPanel();
    return;
  }
  Hide();
  if (UIMananger& ui = UIMananger::Required(); ui.view_game) ui.view_game->Show();
  LevelManager::Required().EnterLevel(Data().UNLOCK_LEVEL_COUNT);
}

// Runs for taps and for SetIsOn alike. Opening fills in the texts and prices before the panel
// appears, clears away the logo and lifts the level panel; closing undoes this and returns the
// ship to its normal pose.
void View_main::BtPlaneCallback(bool p_on) {
  PlayTapSound();
  if (p_on) {
    RefreshPlaneView();
    ShowDecorations(false);
    ShipTo(PlayerUIAnimationType::ui02);
    SlideLevelPanel(true);
  } else {
    ShowDecorations(true);
    SlideLevelPanel(false);
    ShipTo(PlayerUIAnimationType::normal);
  }
  ShowPlane(p_on);
}

// The idle income entry and the ship panel take turns: one is shown when the other is hidden.
void View_main::ShowPlane(bool p_on) {
  SetShown(viewPlane.Get(), p_on);
  SetShown(riChangShouYi.Get(), !p_on);
}

void View_main::BtWuQiCallback(bool p_on) {
  PlayTapSound();
  ShowWuQiView(p_on);
  // The two panels are not shown together, so a ship panel still open goes when the weapons tab
  // changes. This also brings back the idle income entry.
  if (viewPlane && viewPlane->ActiveSelf()) ShowPlane(false);
}

// Acts only when the state really changes. CloseOpenPanel and the toggle's handler can both ask
// for the same state, and the second request must not restart the slide or the ship's pose.
void View_main::ShowWuQiView(bool p_active) {
  if (!viewFuWuQi) return;
  const bool shown = viewFuWuQi->ActiveSelf();
  if (p_active && !shown) {
    ShowDecorations(false);
    viewFuWuQi->SetActive(true);
    RefreshWuQiView();
    SlideLevelPanel(true);
  } else if (!p_active && shown) {
    ShowDecorations(true);
    viewFuWuQi->SetActive(false);
    SlideLevelPanel(false);
    ShipTo(PlayerUIAnimationType::normal);
  }
}

void View_main::RefreshWuQiView() {
  if (wuQiPanel) wuQiPanel->RefreshWuQiView();
}

// If the tab is off, turning it on is enough: its handler plays the sound and opens the panel. If
// it is already on, setting it again would bring no change to react to, so the sound and the panel
// are handled here.
void View_main::OpenWuQiTab() {
  if (bt_wuQi && !bt_wuQi->IsOn()) {
    bt_wuQi->SetIsOn(true);
  } else {
    PlayTapSound();
    ShowWuQiView(true);
  }
}

void View_main::ClickHeXinCallback() {
  PlayTapSound();
  if (UIMananger& ui = UIMananger::Required(); ui.view_main_hexin) ui.view_main_hexin->Show();
}

// Passed on to the weapons panel, like the other weapon calls below; this screen keeps no weapon
// state of its own for them.
void View_main::CellViewSelected(int32_t p_dataIndex) {
  if (wuQiPanel) wuQiPanel->CellViewSelected(p_dataIndex);
}

void View_main::Property_up(int32_t p_index) {
  if (wuQiPanel) wuQiPanel->Property_up(p_index);
}

void View_main::SellAffirm() {
  if (wuQiPanel) wuQiPanel->SellAffirm();
}

// The logo and the daily gold make room while a panel is open.
void View_main::ShowDecorations(bool p_shown) {
  SetShown(day_gold.Get(), p_shown);
  SetShown(logo.Get(), p_shown);
}

void View_main::SlideLevelPanel(bool p_up) {
  if (!levelPanel_) return;
  engine::Transform& panel = levelPanel_->GetTransform();
  // The running slide is stopped first; otherwise quick switching would leave two tweens pulling
  // the panel to different places. The new slide starts from wherever the panel is.
  engine::Tween::Kill(panel);
  engine::Tween::LocalMove(panel, p_up ? _level_pos_up : _level_pos_down, kLevelPanelSlide)
      .SetEase(engine::Ease::OutExpo);
}

// Does nothing when there is no ship or it has no UI animation, so callers need not check.
void View_main::ShipTo(PlayerUIAnimationType p_type) {
  Player* const ship = Ship();
  if (ship != nullptr && ship->uiAnimation) ship->uiAnimation->SetAnimation(p_type);
}

// The draw is compared with a chance of 50 out of 100, so about half the calls show an ad. Without
// an ad service no draw is made.
void View_main::FullScreenAdByChance() {
  AdManager* const ads = AdManager::Instance();
  if (ads != nullptr && engine::Random::Range(0, 100) < kAdChancePercent)
    ads->ShowInterstitial(ADScene::table_overView);
}

void View_main::ClickSetCallback() {
  PlayTapSound();
  if (UIMananger& ui = UIMananger::Required(); ui.view_set) ui.view_set->Show();
}

void View_main::ClickShareCallback() {
  PlayTapSound();
  // The money icon on the button decides: while it is visible the tap opens the share screen,
  // otherwise it shares directly.
  if (icon_share_money && icon_share_money->ActiveSelf()) {
    if (UIMananger& ui = UIMananger::Required(); ui.view_share) ui.view_share->Show();
    return;
  }
  if (Rank_grade_shareMgr* share = Rank_grade_shareMgr::Instance()) {
    share->Share();
  } else {
    engine::Log::Warning("main screen: no share service");
  }
}

void View_main::ClickMoneyCallback() {
  PlayTapSound();
  const UIMananger& ui = UIMananger::Required();
  const GameData& data = Data();
  // The event type picks the screen: 0 opens view_money, 1 opens view_yaMaXun, and any other value
  // opens neither.
  if (data.activiteType() == 0 && ui.view_money) ui.view_money->Show(false);
  if (data.activiteType() == 1 && ui.view_yaMaXun) ui.view_yaMaXun->Show(false);
}

void View_main::ClickLoginRewardCallback() {
  PlayTapSound();
  if (UIMananger& ui = UIMananger::Required(); ui.view_loginReward) ui.view_loginReward->Show();
}

void View_main::ClickRankCallback() { PlayTapSound(); }

void View_main::ClickLotteryCallback() {
  PlayTapSound();
  if (UIMananger& ui = UIMananger::Required(); ui.view_lottery) ui.view_lottery->Show();
}

void View_main::ClickTimeLevelCallback() {
  PlayTapSound();
  if (UIMananger& ui = UIMananger::Required(); ui.view_timeLevel) ui.view_timeLevel->Show();
}

void View_main::ClickSellCallback() {
  if (wuQiPanel) wuQiPanel->ClickSellCallback();
}

void View_main::BtBoxCallback() {
  if (wuQiPanel) wuQiPanel->BtBoxCallback();
}

void View_main::BtBoxLevelCallback() {
  if (wuQiPanel) wuQiPanel->BtBoxLevelCallback();
}

// Fills the ship panel from the record's two upgrade levels. A level with no row in the table
// leaves the old figure standing.
void View_main::RefreshPlaneView() {
  const GameData& data = Data();
  const int32_t atkLv = data.PLAYER_ATK_LV;
  const int32_t shotLv = data.PLAYER_SHOTSPEED_LV;
  SetText(text_atk_lv, Localized(kAttackLabel) + fmt::format("（Lv.{0}）", atkLv));
  SetText(text_shot_lv, Localized(kRateLabel) + fmt::format("（Lv.{0}）", shotLv));
  const PlayerConfig* const atkRow = ConfigLoadManager::playerConfig().GetData(atkLv);
  const PlayerConfig* const shotRow = ConfigLoadManager::playerConfig().GetData(shotLv);
  if (atkRow != nullptr) {
    const std::optional<BigInteger> atk = BigInteger::Parse(atkRow->atk);
    // An attack value that cannot be read as a number is shown just as the table has it.
    SetText(text_atk_count, atk ? Short(*atk) : atkRow->atk);
  }
  // Ten times the table's ticks per second, as the table writes it: 1.5 shows as 15, 2.14 as 21.4.
  if (shotRow != nullptr) SetText(text_shot_count, ShiftedDecimal(shotRow->shotSpeed, 1));
  const auto set = [&data](Button_upgrade* p_button, ShipUpgrades::Kind p_kind) {
    if (p_button == nullptr) return;
    // No price means the upgrade is at its top level, so the button shows its maximum state and
    // the zero passed along is only a filler.
    const std::optional<BigInteger> price = ShipUpgrades().Price(data, p_kind);
    p_button->Set(price ? Button_upgrade::kPrice : Button_upgrade::kMax, price.value_or(BigInteger()));
  };
  set(bt_atk_up.Get(), ShipUpgrades::Kind::Attack);
  set(bt_shot_up.Get(), ShipUpgrades::Kind::Rate);
}

void View_main::Bt_shot_up_callback() { Upgrade(ShipUpgrades::Kind::Rate, text_shot_count.Get()); }

void View_main::Bt_atk_up_callback() { Upgrade(ShipUpgrades::Kind::Attack, text_atk_count.Get()); }

// Shared by both upgrade buttons. Buy decides and pays; with any outcome but Bought, the method
// ends after the tap sound. The effect appears over the figure that has just risen.
void View_main::Upgrade(ShipUpgrades::Kind p_kind, const engine::Text* p_effectAt) {
  PlayTapSound();
  if (ShipUpgrades().Buy(GameDataManager::Required(), p_kind) != ShipUpgrades::Outcome::Bought) return;
  if (p_effectAt != nullptr) {
    EffectManager::Required().Play("MagicSoftmuzzleFire", WorldPointUnder(p_effectAt->GetGameObject()), false);
  }
  AudioManager::Required().Play("Prop");
  // Both are needed: the first redraws the gold and the tab marks, the second the levels, figures
  // and prices in the open panel.
  RefreshMainView();
  RefreshPlaneView();
}

// A change of gold also runs EventLotteryCallback, so the two stay in step.
void View_main::EventGoldCallback() {
  SetText(text_gold_count, Short(Data().GOLD_COUNT()));
  EventLotteryCallback();
}

void View_main::EventDiamondCallback() { SetText(text_dimond_count, Short(Data().DIAMOND_COUNT())); }

void View_main::EventTicketsCallback() { SetText(text_tickets_count, Short(Data().TICKETS_COUNT())); }

void View_main::EventHeXinIDCallback() {
  const GameData& data = Data();
  if (icon_heXin) icon_heXin->SetHeXin(data.HEXIN_ID());
}

void View_main::ShowBanner() {
  if (AdManager* ads = AdManager::Instance()) ads->LoadBanner(ADScene::banner_mainView);
}

// Gives the tutorial step of the current level at most once. The checks that hold it back come
// before the key is written, so a step delayed by another dialog is tried again at the next call.
void View_main::ShowTeach() {
  GameData& data = Data();
  const int32_t level = data.UNLOCK_LEVEL_COUNT;
  // Done before the checks below, so the lottery button appears from level 6 whether or not a
  // tutorial step can be shown.
  SetShown(bt_lottery.Get(), level >= kLotteryFromLevel);
  View_teach_bt* const highlight = View_teach_bt::Instance();
  if (highlight == nullptr) return;
  const UIMananger& ui = UIMananger::Required();
  if (ui.view_loginReward && ui.view_loginReward->IsShown()) return;
  if (view_MeiRiShouYi && view_MeiRiShouYi->ActiveSelf()) return;  // the tutorial waits for the idle dialog
  engine::SettingsStore& settings = engine::Engine::Current().GetSettings();
  // Level 5, for example, gives the key "teachbt5".
  const std::string key = fmt::format("{}{}", kTeachKey, level);
  if (settings.HasKey(key)) return;
  // Only the key's presence counts, not the 0 stored under it. It is written for levels without a
  // step as well.
  settings.SetInt(key, 0);
  View_teach* const page = ui.view_teach.Get();
  switch (level) {
    case kTeachMoneyLevel:
      if (bt_money && bt_money->ActiveSelf()) highlight->SetTeach(View_teach_bt::kMoneyButton);
      break;
    case kTeachShipLevel:
      if (page != nullptr) page->SetTeach(0, false);
      break;
    case kTeachBoxLevel:
      // With no box the count becomes 1; a player who already has 3 keeps 3.
      if (data.BOX_COUNT() <= 0) data.SetBOX_COUNT(1);  // a free box to learn with
      if (page != nullptr) page->SetTeach(4, false);
      break;
    case kTeachLotteryLevel:
      highlight->SetTeach(4);
      break;
    case kTeachWeaponsLevel:
      if (page != nullptr) page->SetTeach(5, false);
      break;
    default:
      break;
  }
}

// The order of this list is what the tutorial's indices refer to: 4 is the lottery button, as
// ShowTeach passes it. Moving an entry would highlight the wrong button. An index out of range,
// such as -1, or a widget that was not found gives null.
engine::GameObject* View_main::TeachButton(int index) const {
  const std::array<engine::GameObject*, View_teach_bt::kButtons> buttons = {
      bt_plane ? &bt_plane->GetGameObject() : nullptr,
      bt_atk_up ? &bt_atk_up->GetGameObject() : nullptr,
      bt_box.Get(),
      bt_wuQi ? &bt_wuQi->GetGameObject() : nullptr,
      bt_lottery.Get(),
      bt_loginReward.Get(),
      bt_money.Get()};
  if (index < 0 || index >= static_cast<int>(buttons.size())) return nullptr;
  return buttons[static_cast<size_t>(index)];
}

}  // namespace game
