// The analytics file: each line {"time": <game seconds>, "event": "...", "level"|"id": "..."}.
#include "game/platform/AnalyticsManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <utility>

namespace game {

namespace {

// Searched by scene, so the order is free. The two banner and the two table occasions are left
// out, and Event writes nothing for them.
constexpr std::array<std::pair<ADScene, std::string_view>, 12> kEventIds{{
    {ADScene::rewardVideo_mainView, "qv005"},
    {ADScene::rewardVideo_overView, "qv006"},
    {ADScene::rewardVideo_box, "qv002"},
    {ADScene::rewardVideo_box_chip, "qv011"},
    {ADScene::rewardVideo_reviveView, "qv001"},
    {ADScene::rewardVideo_lottery, "qv003"},
    {ADScene::rewardVideo_upgrade, "qv004"},
    {ADScene::rewardVideo_money, "qv007"},
    {ADScene::rewardVideo_money_yamaxun, "qv010"},
    {ADScene::rewardVideo_money_rate, "qv008"},
    {ADScene::rewardVideo_money_share, "qv009"},
    {ADScene::openActive, "qv000"},
}};

// Level 3 becomes "level3".
std::string LevelName(int32_t p_level) { return fmt::format("level{}", p_level); }

}  // namespace

void AnalyticsManager::Awake() {
  RegisterInstance(this);
  Write("start", "channel", kChannel);
}

void AnalyticsManager::OnDestroy() {
  // Written while the instance is still registered, as the counterpart of the "start" line from
  // Awake.
  Write("quit", "channel", kChannel);
  UnregisterInstance(this);
}

void AnalyticsManager::StartLevel(int32_t p_level) { Write("level_start", "level", LevelName(p_level)); }

void AnalyticsManager::FinishLevel(int32_t p_level) { Write("level_finish", "level", LevelName(p_level)); }

void AnalyticsManager::FailLevel(int32_t p_level) { Write("level_fail", "level", LevelName(p_level)); }

void AnalyticsManager::Pause() { Write("pause", "channel", kChannel); }

void AnalyticsManager::Resume() { Write("resume", "channel", kChannel); }

void AnalyticsManager::Event(ADScene p_scene) {
  const std::string_view id = EventId(p_scene);
  // An empty id means the occasion is not in the table, so no line is written.
  if (!id.empty()) Write("event", "id", id);
}

std::string_view AnalyticsManager::EventId(ADScene p_scene) {
  // Compares one entry after another; with no match the loop falls through to the empty id.
  for (const auto& [scene, id] : kEventIds) {
    if (scene == p_scene) return id;
  }
  return {};
}

// Without a data folder nothing is written; a file that cannot be opened is logged once.
void AnalyticsManager::Write(std::string_view event, std::string_view key, std::string_view value) {
  const auto& folder = engine::Engine::Current().DataFolder();
  if (!folder) return;
  // Opened for append and closed again on each call, so lines of earlier sessions stay and a
  // finished call leaves no line in the stream's buffer.
  std::ofstream file(*folder / kFileName, std::ios::app);
  if (!file) {
    // The flag silences only the log: later calls still try to open the file and write again once
    // that works.
    if (!writeFailed_) engine::Log::Warning("analytics: cannot append to {}", (*folder / kFileName).string());
    writeFailed_ = true;
    return;
  }
  // The doubled braces print as single ones. StartLevel(3) at 12.5 s gives
  // {"time":12.50,"event":"level_start","level":"level3"}. Values go in unescaped, so callers must
  // pass text without quotes or backslashes.
  file << fmt::format(R"({{"time":{:.2f},"event":"{}","{}":"{}"}})", engine::Time::GameTime(), event, key, value)
       << '\n';
}

}  // namespace game
