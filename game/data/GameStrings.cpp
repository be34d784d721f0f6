// The string table's texts in the shown language.
#include "game/data/GameStrings.h"

#include "engine/Engine.h"
#include "game/data/ConfigLoadManager.h"

namespace game {

// Finds the string row by id and picks its Chinese or English text by the engine's system
// language. The language is asked for on each lookup that finds a row and is not kept here.
Language CurrentLanguage() {
  switch (engine::Engine::Current().Language()) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
    case engine::SystemLanguage::ChineseTraditional:
      return Language::chinese;
    default:
      return Language::english;
  }
}

std::string GetString(int32_t p_id) {
  const StringConfig* row = ConfigLoadManager::stringConfig().GetData(p_id);
  if (row == nullptr) return {};
  return CurrentLanguage() == Language::chinese ? row->chinese_text : row->english_text;
}

}  // namespace game
