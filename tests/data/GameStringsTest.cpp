// The string table's texts in the shown language.
#include "game/data/GameStrings.h"

#include "engine/Engine.h"
#include "game/data/ConfigLoadManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Starts an engine for each system language, loads the tables into it and looks up one known id,
// so the text must follow the language given in the options before the engine was built.
TEST(GameStrings, TextsFollowTheSystemLanguage) {
  struct Case {
    engine::SystemLanguage language;
    const char* text;
  };
  const Case cases[] = {
      {engine::SystemLanguage::English, "Attack"},
      {engine::SystemLanguage::Other, "Attack"},
      {engine::SystemLanguage::Chinese, "攻击力"},
      {engine::SystemLanguage::ChineseSimplified, "攻击力"},
      {engine::SystemLanguage::ChineseTraditional, "攻击力"}};  // the traditional column is never shown
  for (const Case& c : cases) {
    engine::EngineOptions options;
    options.language = c.language;
    engine::Engine local(options);
    ASSERT_TRUE(ConfigLoadManager::LoadLocalConfig().ok);
    EXPECT_EQ(GetString(5), c.text);
    // An id without a row gives an empty text in each language, not a failure.
    EXPECT_EQ(GetString(-12345), "");
  }
}

}  // namespace
}  // namespace game
