// The result screen: what it shows each time it opens, its badge row, its offers and its two ways
// back to the main screen.
#include "game/ui/View_over.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/BigNumberText.h"
#include "game/data/GameStrings.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/DateTime.h"
#include "game/data/GameDataManager.h"
#include "game/data/MoneyActivite.h"
#include "game/enemy/GoldAnimation.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelTag.h"
#include "game/platform/AdManager.h"
#include "game/player/HeXin.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerUIAnimation.h"
#include "game/ui/UIMananger.h"
#include "game/ui/ViewLevelTag.h"
#include "game/ui/View_box_hexin.h"
#include "game/ui/View_getWuQi.h"
#include "game/ui/View_main.h"
#include "game/ui/View_rateUs.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace game {

namespace {

// The numbers 59, 97 and 112 are ids that Localized looks up in the string table. The text behind
// kFailText must keep its one placeholder, which ShowOutcome fills.
constexpr int32_t kFailText = 59;       // "Failed: {0}% of the blocks were left"
constexpr int32_t kMoneyTip = 97;       // the event's first stage
constexpr int32_t kExchangeTip = 112;   // its exchange stage
constexpr int32_t kRateEvery = 3;       // the rate offer after wins that unlock 4, 7, 10, …
constexpr int32_t kCoreBoxSure = 2;     // past this many results without an offer, the next offers
constexpr int32_t kCoreBoxChance = 50;  // percent, otherwise
// Times here are in seconds. After a win the badge row waits kStampWait, lets the stamp grow, then
// slides for kSlide.
constexpr float kStampWait = 1.0f;
constexpr float kSlide = 1.0f;
constexpr float kMoneyFlight = 0.5f;
constexpr float kShakeSeconds = 0.1f;
constexpr engine::Vector3 kShake{0.3f, 0.3f, 0.3f};
constexpr engine::Vector3 kStripScale{0.75f, 0.75f, 1.0f};

// Delayed calls go by name, so each string here must match the one given to Invoke,
// InvokeRepeating and CancelInvoke below. Renaming a method means changing both places.
constexpr engine::Operation kOperations[] = {
    {"EnableGet", &engine::CallOperation<&View_over::EnableGet>},
    {"ActiveMoneyTime", &engine::CallOperation<&View_over::ActiveMoneyTime>},
};

GameData& Data() { return GameDataManager::Required().gameData; }

void Save() { GameDataManager::Required().SaveAtFrameEnd(); }

std::string Localized(int32_t p_id) { return GetString(p_id); }

std::string ShortForm(const BigInteger& p_value) { return BigIntToString(p_value); }

// An empty reference is skipped, so a layout without one of the text widgets still opens.
void SetText(const engine::Ref<engine::Text>& p_text, std::string p_value) {
  if (p_text) p_text->SetText(std::move(p_value));
}

// A level without a row in the level table counts as having no boss, as does a row whose bossid is
// 0.
bool HasBoss(int32_t p_level) {
  const LevelConfig* const row = ConfigLoadManager::levelConfig().GetData(p_level);
  return row != nullptr && row->bossid != 0;
}

// Takes the screen as a pointer to a UIMananger field, so one helper serves screens of different
// types. An empty field shows nothing.
template <typename Panel>
void ShowScreen(engine::Ref<Panel> UIMananger::*p_field) {
  UIMananger& ui = UIMananger::Required();
  if (ui.*p_field) (ui.*p_field)->Show();
}

}  // namespace

std::span<const engine::Operation> View_over::Operations() const { return kOperations; }

// Finds the widgets by name once and ties the buttons to their handlers. The methods below check
// most references before use, so a widget missing from the layout costs only its own part of the
// screen.
void View_over::Awake() {
  text_timeMoney = Widget<engine::Text>("text_timeMoney");
  text_money_count = Widget<engine::Text>("text_money_count");
  text_tip = Widget<engine::Text>("text_tip");
  bt_money_get = Widget("bt_money_get");
  bt_money_close = Widget("bt_money_close");
  image_money = Widget("image_money");
  money_get_view = Widget("money_get_view");
  bt_get = Widget("bt_get");
  bt_get_double = Widget("bt_get_double");
  bt_share = Widget("bt_share");
  text_gold = Widget<engine::Text>("text_gold");
  text_gold_double = Widget<engine::Text>("text_gold_double");
  bossTag = Widget("bossTag");
  prograssBar = Widget<engine::UiImage>("prograssBar");
  text_level_win = Widget("text_level_win");
  text_level_fail = Widget<engine::Text>("text_level_fail");
  // The own row first: the shared strip brings widgets of the same names (its stamp).
  BindBadgeRow();
  if (engine::GameObject* holder = Widget("levelTag")) {
    // The shared strip is wider than the screen; here it sits above the screen's own, larger row.
    holder->GetTransform().SetLocalScale(kStripScale);
    levelTag = &ViewLevelTag::Create(*holder);
  }
  SetShown(bt_share.Get(), false);
  OnTap(bt_get.Get(), [this] { Click_Get_Callback(); });
  OnTap(bt_get_double.Get(), [this] { Click_GetDouble_Callback(); });
  OnTap(bt_share.Get(), [this] { Click_Share_Callback(); });
  OnTap(bt_money_get.Get(), [this] { Click_GetMoney_Callback(); });
  OnTap(bt_money_close.Get(), [this] { Click_close_moneyViewCallback(); });
}

// The stamp rides on the centre badge, above its plate, and leaves with it after a win.
void View_over::BindBadgeRow() {
  level000_obj = Widget("level000_obj");
  // Pointers to the four fields let one loop fill them: index 0 looks for "level001_obj", index 3
  // for "level004_obj". A holder that is not found leaves its field empty.
  const std::array<engine::Ref<LevelTag>*, 4> badges = {&level001_obj, &level002_obj, &level003_obj, &level004_obj};
  for (size_t i = 0; i < badges.size(); ++i) {
    if (engine::GameObject* holder = Widget(fmt::format("level00{}_obj", i + 1)))
      *badges[i] = &LevelTag::Create(*holder);
  }
  level_X = Widget("level_X");
  if (level_X && level002_obj) level_X->GetTransform().SetParent(&level002_obj->GetTransform(), false);
}

std::array<LevelTag*, 4> View_over::Badges() const {
  return {level001_obj.Get(), level002_obj.Get(), level003_obj.Get(), level004_obj.Get()};
}

// Index i stands for level00i_obj and matches _levelPos[i]. A missing badge leaves a null at its
// index instead of closing the gap, so callers must test each entry.
std::array<engine::Transform*, 5> View_over::Places() const {
  std::array<engine::Transform*, 5> places{};
  if (level000_obj) places[0] = &level000_obj->GetTransform();
  const std::array<LevelTag*, 4> badges = Badges();
  for (size_t i = 0; i < badges.size(); ++i) {
    if (badges[i] != nullptr) places[i + 1] = &badges[i]->GetTransform();
  }
  return places;
}

// Takes one copy of the level's result and builds the whole screen from it. Later callbacks, such
// as a finished video or the closing rate offer, read that copy and not the level manager, so they
// pay and decide by the result shown here.
void View_over::OnEnable() {
  const LevelManager& level = LevelManager::Required();
  settled_ = Settled{};
  settled_.win = level.levelSettle == SettleType::Win;
  settled_.gold = level._get_gold_count;
  settled_.money = level._get_money_count();
  settled_.progress = level.levelProgress();
  settled_.unlocked = Data().UNLOCK_LEVEL_COUNT;
  open_ = true;

  if (levelTag) levelTag->SetTag(settled_.unlocked, settled_.win);
  ShowGold();
  StartCoroutine(BadgeRow());
  // The money offer and the core-box offer exclude each other: a win with money gets the first,
  // and anything else goes to OfferCoreBox, which turns losses away itself.
  if (settled_.money > 0.0f && settled_.win) {
    OfferMoney();
  } else {
    OfferCoreBox();
    // The widgets keep their state from the last opening, so an earlier money offer has to be
    // hidden explicitly.
    SetShown(text_timeMoney ? &text_timeMoney->GetGameObject() : nullptr, false);
    SetShown(money_get_view.Get(), false);
    SetShown(image_money.Get(), false);
  }
  ShowOutcome();
  // The bar shows what was left, not what was destroyed: progress 70 fills 0.3 of it, which agrees
  // with the 30 percent in the fail text.
  if (prograssBar) prograssBar->SetFillAmount(1.0f - static_cast<float>(settled_.progress) / 100.0f);
  if (AdManager* ads = AdManager::Instance()) ads->LoadBanner(ADScene::banner_overView);
  SetShown(bt_get.Get(), false);
  // Drops a call still pending from an earlier opening, which would otherwise show the button
  // before this opening's own delay is over.
  CancelInvoke("EnableGet");
  Invoke("EnableGet", kGetDelay);
}

// The second text uses the same product that ADfinishCallback pays out: 1200 gold shows 3600
// beside it. Change the factor only through kGoldTimes, so that text and payout stay equal.
void View_over::ShowGold() {
  SetText(text_gold, ShortForm(settled_.gold));
  SetText(text_gold_double, ShortForm(settled_.gold * BigInteger(kGoldTimes)));
}

void View_over::OfferMoney() {
  SetShown(text_timeMoney ? &text_timeMoney->GetGameObject() : nullptr, true);
  // Without the cancel, opening the screen again could leave two timers ticking. The zero delay
  // fills the countdown at the start instead of a second later.
  CancelInvoke("ActiveMoneyTime");
  InvokeRepeating("ActiveMoneyTime", 0.0f, 1.0f);
  SetShown(money_get_view.Get(), true);
  const GameData& data = Data();
  SetText(text_tip, Localized(data.activiteType() != 0 ? kExchangeTip : kMoneyTip));
  SetShown(image_money.Get(), false);
  SetText(text_money_count, fmt::format("{}", MoneyActivite::Points(settled_.money)));
}

// After three results in a row without an offer the fourth offers for sure; the draw is made only
// before that.
void View_over::OfferCoreBox() {
  // A loss, or a win for which RandomHeXinChip gives 0, leaves before the counter is touched, so
  // it neither adds to the row of misses nor ends it.
  if (!settled_.win || HeXinMgr::RandomHeXinChip() == 0) return;
  const GameData& data = Data();
  // In this state the box is shown without a draw, and the count of misses stays as it was.
  if (data.ACTIVITE_MONEY_STATE()) {
    ShowScreen(&UIMananger::view_box_hexin);
    return;
  }
  // The draw succeeds for 0 to 49 out of 0 to 99. With misses at 0, 1 and 2 it decides; at 3 the
  // left side is already true and no number is drawn.
  if (_noBox_hexin > kCoreBoxSure || engine::Random::Range(0, 100) < kCoreBoxChance) {
    _noBox_hexin = 0;
    ShowScreen(&UIMananger::view_box_hexin);
    return;
  }
  _noBox_hexin += 1;
}

void View_over::ShowOutcome() {
  SetShown(text_level_win.Get(), settled_.win);
  SetShown(text_level_fail ? &text_level_fail->GetGameObject() : nullptr, !settled_.win);
  if (!settled_.win) {
    // The pattern comes from the string table at run time, so fmt cannot check it while compiling
    // and needs fmt::runtime. A malformed pattern would throw here.
    SetText(text_level_fail, fmt::format(fmt::runtime(Localized(kFailText)), 100 - settled_.progress));
    return;
  }
  GameData& data = Data();
  // A win that unlocks level 50, 100 or 150 adds a three-star box. The test for more than 0
  // matters because 0 also divides evenly.
  if (settled_.unlocked > 0 && settled_.unlocked % kThreeStarEvery == 0) {
    data.SetBOX_COUNT_3STAR(data.BOX_COUNT_3STAR() + 1);
    View_getWuQi::Required().Set_box(1, true);
  }
  Save();
}

// Hiding stops the badge row and the screen's reward; the money timer has nothing to show any more.
void View_over::OnDisable() {
  // While the object is being destroyed nothing below may run: it would save and could open the
  // rate screen during teardown.
  if (IsDestroying()) return;
  open_ = false;
  CancelInvoke("ActiveMoneyTime");
  if (AdManager* ads = AdManager::Instance()) ads->WithdrawReward(this);
  Save();
  OfferRate();
}

void View_over::OfferRate() const {
  const GameData& data = Data();
  // The rate offer needs a win that carried money and a player who has not rated yet. The unlocked
  // level comes from the copy made on opening: 7 gives 6 % 3 = 0 and offers, 8 gives 1 and does
  // not.
  if (data.rated || !settled_.win || settled_.money <= 0.0f) return;
  if ((settled_.unlocked - 1) % kRateEvery == 0) ShowScreen(&UIMananger::view_rate);
}

void View_over::EnableGet() { SetShown(bt_get.Get(), true); }

// Runs once a second while the offer stands. When the time is up it stops its own timer and
// removes the offer together with the countdown, so the money can no longer be asked for.
void View_over::ActiveMoneyTime() {
  const GameData& data = Data();
  const int64_t left = MoneyActivite::SecondsLeft(data);
  if (left <= 0) {
    CancelInvoke("ActiveMoneyTime");
    SetShown(money_get_view.Get(), false);
    SetShown(text_timeMoney ? &text_timeMoney->GetGameObject() : nullptr, false);
    return;
  }
  SetText(text_timeMoney, MoneyActivite::TimeText(left));
}

void View_over::Click_Get_Callback() {
  if (!open_) return;  // the coins of this result are already flying
  if (AdManager* ads = AdManager::Instance()) ads->DestroyBanner(ADScene::banner_overView);
  PlayTapSound();
  Collect(settled_.gold);
  // The full-screen ad comes after Collect, when this screen is already closed and the coins are
  // under way. With a limit of 5, the first result that can show it is one with level 6 unlocked.
  AdManager* const ads = AdManager::Instance();
  if (ads != nullptr && settled_.unlocked > kInterstitialAfter) ads->ShowInterstitial(ADScene::table_overView);
}

void View_over::Click_GetDouble_Callback() {
  PlayTapSound();
  if (!open_) return;
  // The last argument names this screen as the owner of the reward. OnDisable withdraws by the
  // same pointer, so the two must stay the same.
  AdManager::AskRewardVideo(
      ADScene::rewardVideo_overView, [this] { ADfinishCallback(); }, this);
}

void View_over::ADfinishCallback() {
  if (!open_) return;  // a report after the plain collect pays nothing
  if (AdManager* ads = AdManager::Instance()) ads->DestroyBanner(ADScene::banner_overView);
  Collect(settled_.gold * BigInteger(kGoldTimes));
}

// The gold reaches the purse when the first coin lands on the main screen's counter.
void View_over::Collect(const BigInteger& p_gold) {
  open_ = false;
  Hide();
  ShowScreen(&UIMananger::view_main);
  const PlayerManager& players = PlayerManager::Required();
  if (players.player && players.player->uiAnimation) players.player->uiAnimation->SetInitPosition();
  GoldAnimation::Required().CreatedGold_MainView(p_gold);
}

bool View_over::OnBackKey() {
  // The button's visibility is the test, so back follows the same delay as the button itself. The
  // result is true in both cases, also when nothing was collected.
  if (bt_get && bt_get->ActiveSelf()) Click_Get_Callback();
  return true;
}

// No coins fly any more: the payout in flight is credited at once.
void View_over::CollectBeforeQuit() {
  // Gold not yet taken is first sent on its way like a normal collect, then credited with the next
  // call. If it was taken before, only that next call matters, so it stands outside the condition.
  if (open_) Collect(settled_.gold);
  GoldAnimation::Required().CreditMainGold();
}

void View_over::Click_Share_Callback() { PlayTapSound(); }

void View_over::Click_GetMoney_Callback() {
  const GameData& data = Data();
  const ADScene scene = data.activiteType() != 0 ? ADScene::rewardVideo_money_yamaxun : ADScene::rewardVideo_money;
  AdManager::AskRewardVideo(
      scene, [this] { ADfinish_GetMoney_Callback(); }, this);
}

// Nothing is saved here: the screen saves when it closes.
void View_over::ADfinish_GetMoney_Callback() {
  // The visible offer serves as the mark that the money is still due. The credit below is followed
  // by hiding it, so a second report stops here and pays nothing more.
  if (!open_ || !money_get_view || !money_get_view->ActiveSelf()) return;  // the offer was taken or closed
  GameData& data = Data();
  if (settled_.money > 0.0f) {
    const int64_t credited = MoneyActivite::Credit(data, settled_.money);
    View_getWuQi::Required().Set_money(credited);
  }
  SetShown(money_get_view.Get(), false);
  // The money is already credited at this point. A missing widget costs only the flight of the
  // icon.
  if (!image_money || !bt_money_get || !text_timeMoney) return;
  engine::Transform& icon = image_money->GetTransform();
  const engine::Transform& timer = text_timeMoney->GetTransform();
  const engine::GameObject& target =
      timer.ChildCount() > 0 ? timer.GetChild(0)->GetGameObject() : timer.GetGameObject();
  // The icon's anchors sit at the screen's bottom left, so its position is a canvas point.
  const engine::Vector2 from = GoldAnimation::CanvasPoint(*bt_money_get);
  const engine::Vector2 to = GoldAnimation::CanvasPoint(target);
  // The icon is placed before it is switched on, so it does not appear for a moment where the last
  // flight ended.
  icon.SetLocalPosition({from.x, from.y, 0.0f});
  image_money->SetActive(true);
  engine::Tween::Kill(icon);
  engine::Tween::LocalMove(icon, {to.x, to.y, 0.0f}, kMoneyFlight).SetEase(engine::Ease::Linear).OnComplete([this] {
    MoveFinish();
  });
}

void View_over::MoveFinish() {
  SetShown(image_money.Get(), false);
  if (text_timeMoney) engine::Tween::ShakeScale(text_timeMoney->GetTransform(), kShakeSeconds, kShake);
}

// The money offer is not taken.
void View_over::Click_close_moneyViewCallback() { SetShown(money_get_view.Get(), false); }

// The tweens act on the transforms, apart from the routine that started them. One left over from
// the last opening would keep pulling a badge away from the place BadgeRow has just given it.
void View_over::StopBadgeTweens() {
  for (const engine::Transform* place : Places()) {
    if (place != nullptr) engine::Tween::Kill(*place);
  }
  if (level_X) engine::Tween::Kill(level_X->GetTransform());
}

// Each badge shows its own level when there is one; the boss mark follows the centre.
void View_over::SetBadgeLevels(int32_t p_centre) {
  const std::array<LevelTag*, 4> badges = Badges();
  for (size_t i = 0; i < badges.size(); ++i) {
    if (badges[i] != nullptr) badges[i]->SetTag(p_centre - 1 + static_cast<int32_t>(i));
  }
  SetShown(bossTag.Get(), HasBoss(p_centre));
}

// Lays the row out and, after a win, stamps the centre and moves everything one place on. With
// level 8 unlocked by a win it starts with 7 in the centre and ends with 8 there; after a loss at
// 8 it starts with 8 and stays.
engine::Routine View_over::BadgeRow() {
  StopBadgeTweens();
  const std::array<engine::Transform*, 5> places = Places();
  // The layout's positions are read only at the first opening. After a win the badges rest one
  // place further on, so reading them again would shift the row with each win.
  if (!positionsKept_) {
    for (size_t i = 0; i < places.size(); ++i) {
      if (places[i] != nullptr) _levelPos[i] = places[i]->LocalPosition();
    }
    positionsKept_ = true;
  }
  const int32_t unlocked = settled_.unlocked;
  SetBadgeLevels(settled_.win ? unlocked - 1 : unlocked);
  SetShown(level_X.Get(), false);
  // Starts at 1 because level000_obj is only a target and stays put. Index 2 is the centre and
  // gets the large scale, which also undoes the scales left by an earlier slide.
  for (size_t i = 1; i < places.size(); ++i) {
    if (places[i] == nullptr) continue;
    places[i]->SetLocalPosition(_levelPos[i]);
    places[i]->SetLocalScale(i == 2 ? _levelScale_max : _levelScale_min);
  }
  if (!settled_.win) co_return;

  co_await engine::Wait(kStampWait);
  ViewLevelTag::PopStamp(level_X.Get());
  co_await engine::Wait(ViewLevelTag::kStampGrow);
  // The boss mark does not slide with the badges. It switches to the newly unlocked level just
  // before that level moves into the centre.
  SetShown(bossTag.Get(), HasBoss(unlocked));
  for (size_t i = 1; i < places.size(); ++i) {
    // Badge i goes to the kept place of i - 1, so the previous level ends on the spot of
    // level000_obj and the next one in the centre.
    if (places[i] != nullptr)
      engine::Tween::LocalMove(*places[i], _levelPos[i - 1], kSlide).SetEase(engine::Ease::OutExpo);
  }
  // The old centre shrinks while its follower grows, over the same time and easing as the slide,
  // so size and place arrive together.
  if (places[2] != nullptr) engine::Tween::Scale(*places[2], _levelScale_min, kSlide).SetEase(engine::Ease::OutExpo);
  if (places[3] != nullptr) engine::Tween::Scale(*places[3], _levelScale_max, kSlide).SetEase(engine::Ease::OutExpo);
}

}  // namespace game
