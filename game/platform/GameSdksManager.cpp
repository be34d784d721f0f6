// The SDKs' start-up lines, in the order the services are told.
#include "game/platform/GameSdksManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/TextSettings.h"
#include "game/data/GameDataManager.h"
#include "game/data/MoneyActivite.h"
#include "game/platform/ADScene.h"
#include "game/platform/AnalyticsManager.h"

#include <fmt/format.h>

#include <cctype>

namespace game {

namespace {

// Reads one flat JSON object (string keys; string, number, true, false or null values) and hands
// each string value to `field`; false for anything else.
class FlatJsonReader {
 public:
  // Keeps a view and no copy, so the text must outlive the reader.
  explicit FlatJsonReader(std::string_view text) : text_(text) {}

  // Hands values over while still parsing, so `field` may have run before the result turns out
  // false; the caller must then discard what it collected. A repeated key is handed over each
  // time.
  template <typename Field>
  bool Read(Field&& field) {
    if (!Take('{')) return false;
    // An empty object is valid and calls `field` for nothing.
    if (Take('}')) return AtEnd();
    do {
      std::optional<std::string> key = String();
      if (!key || !Take(':')) return false;
      // Peek does not skip blanks as Take does, so they have to go before the quote test.
      SkipSpace();
      if (Peek() == '"') {
        std::optional<std::string> value = String();
        if (!value) return false;
        field(*key, *value);
      } else if (!Bare()) {
        return false;
      }
    } while (Take(','));
    // Text after the closing brace makes the read fail. A trailing comma fails earlier, because
    // the loop then expects another key.
    return Take('}') && AtEnd();
  }

 private:
  // The zero character stands for the end of the text and spares the callers a bounds check.
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void SkipSpace() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])) != 0) ++at_;
  }
  // On a mismatch the character stays unread, so another one can be tried; skipped blanks stay
  // skipped.
  bool Take(char c) {
    SkipSpace();
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  bool AtEnd() {
    SkipSpace();
    return at_ == text_.size();
  }
  // A quoted string; escapes other than \uXXXX are decoded, those are kept as written.
  std::optional<std::string> String() {
    if (!Take('"')) return std::nullopt;
    std::string out;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return out;
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash as the last character has nothing to escape, so the string counts as
      // unfinished.
      if (at_ >= text_.size()) return std::nullopt;
      const char escaped = text_[at_++];
      switch (escaped) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u':
          // Only the backslash and the u are put back here; the digits after them are copied by
          // the loop as ordinary characters.
          out += "\\u";
          break;
        // Covers the escaped quote, backslash and slash, which stand for themselves.
        default:
          out += escaped;
          break;
      }
    }
    // The text ended before the closing quote.
    return std::nullopt;
  }
  // A number, true, false or null: read up to the next separator.
  bool Bare() {
    const size_t from = at_;
    while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' &&
           std::isspace(static_cast<unsigned char>(text_[at_])) == 0) {
      ++at_;
    }
    // False when nothing stood there, as in {"a":}.
    return at_ > from;
  }

  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

void GameSdksManager::SetInstallSource(std::string_view campaign) {
  // "organic" is stored as an empty name, the form IsOrganic tests for. StartAttribution copies it
  // during Awake, so a later call does not change a manager already running.
  installSource_ = campaign == kOrganic ? std::string() : std::string(campaign);
}

void GameSdksManager::Awake() {
  RegisterInstance(this);
  GetGameObject().SetName(std::string(kObjectName));
  StartSocialSdk();
  // The install report is handled inside this call, so the event-open line is written only if an
  // AnalyticsManager has registered by then.
  StartAttribution();
}

void GameSdksManager::OnDestroy() { UnregisterInstance(this); }

// Its initialisation completes at once; the deferred app link is asked for afterwards.
void GameSdksManager::StartSocialSdk() const {
  engine::Log::Info("social SDK: initialised, app id {}, interface version {}", kSocialAppId, kSocialInterfaceVersion);
  engine::Log::Info("social SDK: deferred app link: none");
}

void GameSdksManager::StartAttribution() {
  const std::string devKey = AttributionDevKey();
  engine::Log::Info("attribution: developer key set ({} characters), app id {}, callback receiver {}", devKey.size(),
                    kAttributionAppId, kObjectName);
  // Has to be set before IsOrganic is asked, since that reads campaign_.
  campaign_ = installSource_;
  // The {:?} format puts the campaign in quotes and escapes it, so a quote in the name does not
  // end the JSON string early.
  conversionData_ = IsOrganic() ? std::string(R"({"install_status":"Organic"})")
                                : fmt::format(R"({{"install_status":"Non-organic","campaign":{:?}}})", campaign_);
  onConversionDataSuccess(conversionData_);
}

std::string GameSdksManager::AttributionDevKey() {
  const std::optional<std::string> setting = engine::TextSettings::Get(kAttributionDevKeySetting);
  // A setting that is present but empty counts as missing.
  return setting && !setting->empty() ? *setting : std::string(kAttributionDevKey);
}

std::optional<std::string> GameSdksManager::InstallStatus(std::string_view p_report) {
  std::optional<std::string> status;
  const bool read = FlatJsonReader(p_report).Read([&status](const std::string& key, const std::string& value) {
    // With a repeated key the last value wins.
    if (key == "install_status") status = value;
  });
  // A status may have been picked up before the text turned out malformed, so it counts only if
  // the whole report was read.
  return read ? status : std::nullopt;
}

void GameSdksManager::onConversionDataSuccess(std::string_view p_report) {
  engine::Log::Info("attribution: conversion data: {}", p_report);
  const std::optional<std::string> status = InstallStatus(p_report);
  if (!status) {
    engine::Log::Warning("attribution: the report has no readable install status; the event stays closed");
    return;
  }
  if (*status != MoneyActivite::kCampaignInstall) return;
  // When Open returns false nothing is logged or sent, so a repeated report does not count an
  // opening that did not happen.
  if (!MoneyActivite::Open(GameDataManager::Required())) return;
  engine::Log::Info("attribution: campaign install, the event opens");
  if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->Event(ADScene::openActive);
}

}  // namespace game
