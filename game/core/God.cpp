// The root's game-wide services: vibration gate, localized text, big-number display, the event's phase change.
#include "game/core/God.h"

#include "engine/Engine.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/MoneyActivite.h"

#include <algorithm>
#include <array>

namespace game {

std::span<const engine::Operation> God::Operations() const {
  static constexpr engine::Operation kOperations[] = {{"ShakeEnd", &engine::CallOperation<&God::ShakeEnd>}};
  return kOperations;
}

void God::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void God::Setshakeing(bool value) {
  _shakeing = value;
  Invoke("ShakeEnd", 0.1f);
}

void God::CutActivite() {
  if (GameDataManager* manager = GameDataManager::Instance()) MoneyActivite::CutActivite(*manager);
}

std::string God::GetString(int32_t p_id) const {
  const StringConfig* row = ConfigLoadManager::stringConfig.GetData(p_id);
  if (row == nullptr) return {};
  return CurrentLanguage() == Language::chinese ? row->chinese_text : row->english_text;
}

Language God::CurrentLanguage() {
  switch (engine::Engine::Current().Language()) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
    case engine::SystemLanguage::ChineseTraditional: return Language::chinese;
    default: return Language::english;
  }
}

std::string God::BigIntToString(const BigInteger& p_num) const {
  if (p_num.Sign() < 0) return "-" + BigIntToString(-p_num);
  const int digits = p_num.DecimalDigits();
  if (digits <= 3) return p_num.ToString();
  static constexpr std::array<char, 8> kSuffixes = {'K', 'M', 'B', 'T', 'P', 'E', 'Z', 'Y'};
  const std::array<const BigInteger*, 8> divisors = {&_bigK, &_bigM, &_bigB, &_bigT, &_bigP, &_bigE, &_bigZ, &_bigY};
  const size_t tier = std::min<size_t>(static_cast<size_t>((digits - 1) / 3), kSuffixes.size()) - 1;
  const BigInteger& d = *divisors[tier];
  const BigInteger whole = p_num / d;
  const BigInteger tenth = (p_num % d) / (d / 10);
  return whole.ToString() + "." + tenth.ToString() + kSuffixes[tier];
}

}  // namespace game
