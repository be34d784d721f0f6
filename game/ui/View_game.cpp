// The in-game screen follows the level manager's events; its prompts hide themselves after a while.
#include "game/ui/View_game.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/AudioManager.h"
#include "game/core/BigNumberText.h"
#include "game/data/GameStrings.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/MoneyActivite.h"
#include "game/level/LevelManager.h"
#include "game/ui/UIMananger.h"
#include "game/ui/ViewLevelTag.h"
#include "game/ui/View_buffTimer.h"
#include "game/ui/View_set.h"

#include <fmt/format.h>

#include <string>

namespace game {

namespace {

// Half size: the field's top, where blocks come in, stays clear.
constexpr engine::Vector3 kStripScale{0.5f, 0.5f, 1.0f};

// Every three-star box comes with the win of a multiple of this level.
constexpr int32_t kBoxLevelStep = 50;
// The marker sits on the top edge of its badge, mostly above it, so the number stays readable.
constexpr float kBoxTagLift = 24.0f;

std::string String(int32_t p_id) { return GetString(p_id); }

engine::GameObject* ParentOf(const engine::Component* widget) {
  if (widget == nullptr) return nullptr;
  engine::Transform* const parent = widget->GetTransform().Parent();
  return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

engine::Vector2 Divide(engine::Vector2 a, engine::Vector2 b) {
  return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f};
}

// Lays `widget` over the canvas rectangle `area`, measured from its parent's bottom left.
void Cover(engine::GameObject& widget, const engine::Rect& area) {
  engine::RectTransform* const rect = widget.GetComponent<engine::RectTransform>();
  const engine::Transform* const parent = widget.GetTransform().Parent();
  if (rect == nullptr || parent == nullptr) return;
  const engine::Placement above = engine::RectTransform::PlacementOf(parent->GetGameObject());
  rect->SetAnchorMin({0.0f, 0.0f});
  rect->SetAnchorMax({0.0f, 0.0f});
  rect->SetPivot({0.0f, 0.0f});
  rect->SetAnchoredPosition(Divide(area.min - above.rect.min, above.scale));
  rect->SetSizeDelta(Divide(area.Size(), above.scale));
}

// Puts the middle of `widget` on the canvas point `at`, keeping its size.
void Centre(engine::GameObject& widget, engine::Vector2 at) {
  const engine::Vector2 half = engine::RectTransform::PlacementOf(widget).rect.Size() * 0.5f;
  Cover(widget, {at - half, at + half});
}

// A text prompt shows with its panel, the text's parent.
void ShowTextPrompt(engine::Text* p_prompt, const std::string& p_text) {
  if (p_prompt == nullptr) return;
  p_prompt->SetText(p_text);
  ViewPanel::SetShown(ParentOf(p_prompt), true);
}

bool LevelExists(int32_t p_level) {
  return p_level >= 1 && p_level <= static_cast<int32_t>(ConfigLoadManager::levelConfig().dict().size());
}

}  // namespace

std::span<const engine::Operation> View_game::Operations() const {
  static constexpr engine::Operation kOperations[] = {{"HidePrompt", &engine::CallOperation<&View_game::HidePrompt>}};
  return kOperations;
}

void View_game::Awake() {
  _instance = this;
  BindWidgets();
  SubscribeToLevel();
  OnTap(bt_set.Get(), [this] { Click_Set_Callback(); });
  FitBossWarning();
}

void View_game::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void View_game::BindWidgets() {
  prograssBar = Widget<engine::UiImage>("prograssBar");
  text_gold_count = Widget<engine::Text>("text_gold_count");
  text_enemy_count = Widget<engine::Text>("text_enemy_count");
  text_box_count = Widget<engine::Text>("text_box_count");
  text_money_count = Widget<engine::Text>("text_money_count");
  text_level_current = Widget<engine::Text>("text_level_current");
  text_level_last = Widget<engine::Text>("text_level_last");
  text_level_next = Widget<engine::Text>("text_level_next");
  boxTag = Widget("boxTag");
  bossWarning = Widget("bossWarning");
  text_prompt_boss = Widget<engine::Text>("text_prompt_boss");
  text_prompt_wave = Widget<engine::Text>("text_prompt_wave");
  objPrompt_smallBoss = Widget("objPrompt_smallBoss");
  objprompt_gold = Widget("objprompt_gold");
  bt_set = Widget("bt_set");
  if (engine::GameObject* holder = Widget("levelTag")) {
    holder->GetTransform().SetLocalScale(kStripScale);
    levelTag = &ViewLevelTag::Create(*holder);
  }
  if (engine::GameObject* list = Widget("buffTimer")) View_buffTimer::Create(*list);
}

void View_game::SubscribeToLevel() {
  LevelManager& level = LevelManager::Required();
  level.event_get_gold_count.AddListener(Delegate<>(this, &View_game::Event_gold_callback), true);
  level.event_level_progress.AddListener(Delegate<>(this, &View_game::event_enemy_callback), true);
  level.event_get_box_count.AddListener(Delegate<>(this, &View_game::Event_box_callback), true);
  level.event_money_count.AddListener(Delegate<>(this, &View_game::Event_money_callback), true);
  level.event_last_wave.AddListener(Delegate<int32_t>(this, &View_game::Event_last_wave_callback));
  level.event_door_open.AddListener(Delegate<>(static_cast<ViewPanel*>(this), &ViewPanel::Hide), false);
}

// The warning covers the whole area the prompts lie on, and shows and hides with the boss prompt.
void View_game::FitBossWarning() {
  engine::GameObject* const panel = ParentOf(text_prompt_boss.Get());
  engine::Transform* const area = panel != nullptr ? panel->GetTransform().Parent() : nullptr;
  if (!bossWarning || area == nullptr) return;
  const engine::Rect whole = engine::RectTransform::PlacementOf(area->GetGameObject()).rect;
  bossWarning->GetTransform().SetParent(&panel->GetTransform(), false);
  Cover(*bossWarning, whole);
}

// Each time shown, just before the level starts: nothing collected yet, the level about to be played.
void View_game::OnEnable() {
  ShowMoney(0.0f);
  HidePrompt();
  if (text_gold_count) text_gold_count->SetText("0");
  if (text_box_count) text_box_count->SetText("0");
  if (text_enemy_count) text_enemy_count->SetText(String(kProgressText) + "100%");
  ShowLevel(GameDataManager::Required().gameData.UNLOCK_LEVEL_COUNT);
}

void View_game::ShowLevel(int32_t p_level) {
  shownLevel_ = p_level;
  ShowLevelNumbers(p_level);
  if (levelTag) levelTag->SetTag(p_level, false);
  PlaceBoxTag(p_level);
}

// A badge shows only a level the table has.
void View_game::ShowLevelNumbers(int32_t p_level) {
  const std::pair<engine::Text*, int32_t> numbers[] = {
      {text_level_last.Get(), p_level - 1}, {text_level_current.Get(), p_level}, {text_level_next.Get(), p_level + 1}};
  for (const auto& [text, number] : numbers) {
    if (text == nullptr) continue;
    text->SetText(std::to_string(number));
    SetShown(ParentOf(text), LevelExists(number));
  }
}

// The marker stands on the top of the badge of the level whose win gives the box.
void View_game::PlaceBoxTag(int32_t p_level) {
  if (!boxTag) return;
  const engine::Text* target = nullptr;
  if (p_level > 0 && p_level % kBoxLevelStep == 0) target = text_level_current.Get();
  if (p_level > 0 && p_level % kBoxLevelStep == kBoxLevelStep - 1) target = text_level_next.Get();
  const engine::GameObject* const badge = ParentOf(target);
  const bool shown = badge != nullptr && badge->ActiveSelf();
  boxTag->SetActive(shown);
  if (!shown) return;
  const engine::Rect rect = engine::RectTransform::PlacementOf(*badge).rect;
  Centre(*boxTag, {(rect.min.x + rect.max.x) * 0.5f, rect.max.y + kBoxTagLift});
}

void View_game::Event_last_wave_callback(int32_t p_isboss) { ShowPrompt(p_isboss != 0); }

void View_game::ShowPrompt(bool p_isboss) {
  // A newer prompt keeps its full time: the older one's hide must not cut it short.
  CancelInvoke("HidePrompt");
  Invoke("HidePrompt", kPromptSeconds);
  AudioManager::Required().Play("warning");
  const int32_t type = LevelManager::Required().levelConfig().type;
  const std::string text = String(p_isboss ? kBossText : kWaveText);
  switch (type) {
    case 0:
    case 2:
      ShowTextPrompt(text_prompt_wave.Get(), text);
      break;
    case 1:
      SetShown(objprompt_gold.Get(), true);
      break;
    case 3:
      ShowTextPrompt(text_prompt_boss.Get(), text);
      break;
    case 4:
      SetShown(objPrompt_smallBoss.Get(), true);
      break;
    default:
      break;
  }
}

void View_game::HidePrompt() {
  SetShown(ParentOf(text_prompt_boss.Get()), false);
  SetShown(ParentOf(text_prompt_wave.Get()), false);
  SetShown(objprompt_gold.Get(), false);
  SetShown(objPrompt_smallBoss.Get(), false);
}

void View_game::Event_gold_callback() {
  if (text_gold_count) text_gold_count->SetText(BigIntToString(LevelManager::Required()._get_gold_count));
}

void View_game::Event_box_callback() {
  if (text_box_count) text_box_count->SetText(std::to_string(LevelManager::Required()._get_box_count));
}

void View_game::Event_money_callback() { ShowMoney(LevelManager::Required()._get_money_count()); }

// Whole event points, or nothing at all while the level has paid none.
void View_game::ShowMoney(float p_money) {
  if (!text_money_count) return;
  text_money_count->SetText(p_money > 0.0f ? fmt::format("{}", MoneyActivite::Points(p_money)) : std::string());
  text_money_count->GetGameObject().SetActive(p_money > 0.0f);
}

// The screen opens before the level is entered: once it is, the strip shows the level being played
// (another than the unlocked one when a level is entered by number).
void View_game::event_enemy_callback() {
  const LevelManager& level = LevelManager::Required();
  if (level.leveling && level.playingLevel() != shownLevel_) ShowLevel(level.playingLevel());
  const int32_t progress = level.levelProgress();
  if (prograssBar) prograssBar->SetFillAmount(1.0f - static_cast<float>(progress) / 100.0f);
  if (text_enemy_count) text_enemy_count->SetText(String(kProgressText) + fmt::format(" {0}%", 100 - progress));
}

bool View_game::OnBackKey() {
  Click_Set_Callback();
  return true;
}

void View_game::Click_Set_Callback() {
  PlayTapSound();
  if (!LevelManager::Required().leveling) return;
  if (const UIMananger& ui = UIMananger::Required(); ui.view_set) ui.view_set->Show();
  engine::Time::SetTimeScale(0.0f);
}

}  // namespace game
