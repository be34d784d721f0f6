// Detecting the player's language from locale variables, and the --lang option.
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/FakeEnvironment.h"

namespace engine {

// Each row gives a set of locale variables and the language that must come out. LC_ALL wins over
// LC_MESSAGES, which wins over LANG, and an empty variable counts as unset. Anything after a dot
// is ignored, and for Chinese the script or region picks simplified or traditional, with plain
// Chinese when neither decides. No variables at all, C and POSIX mean English.
TEST(SystemLanguage, DetectedFromTheFirstLocaleVariableSet) {
  using L = SystemLanguage;
  struct Case {
    std::map<std::string, std::string> env;
    SystemLanguage expected;
  };
  const Case cases[] = {
      {{}, L::English},
      {{{"LANG", "zh_CN.UTF-8"}}, L::ChineseSimplified},
      {{{"LANG", "zh_SG"}}, L::ChineseSimplified},
      {{{"LANG", "zh_Hans_CN"}}, L::ChineseSimplified},
      {{{"LANG", "zh-Hans"}}, L::ChineseSimplified},
      {{{"LANG", "zh_TW.Big5"}}, L::ChineseTraditional},
      {{{"LANG", "zh_HK.UTF-8"}}, L::ChineseTraditional},
      {{{"LANG", "zh_MO"}}, L::ChineseTraditional},
      {{{"LANG", "zh_Hant_TW"}}, L::ChineseTraditional},
      {{{"LANG", "zh"}}, L::Chinese},
      {{{"LANG", "zh.UTF-8"}}, L::Chinese},
      {{{"LANG", "zh_XX"}}, L::Chinese},
      {{{"LANG", "zha_CN"}}, L::Other},  // Zhuang, not Chinese
      {{{"LANG", "en_GB.UTF-8"}}, L::English},
      {{{"LANG", "en"}}, L::English},
      {{{"LANG", "fr_FR.UTF-8"}}, L::Other},
      {{{"LANG", "C"}}, L::English},
      {{{"LANG", "C.UTF-8"}}, L::English},
      {{{"LANG", "POSIX"}}, L::English},
      {{{"LC_ALL", "zh_TW"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "en_US"}}, L::ChineseTraditional},
      {{{"LC_MESSAGES", "zh_CN"}, {"LANG", "en_US"}}, L::ChineseSimplified},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "zh_CN"}}, L::ChineseSimplified},
      {{{"LC_ALL", "C"}, {"LANG", "zh_CN"}}, L::English},
  };
  for (const Case& c : cases) {
    std::string described;
    for (const auto& [name, value] : c.env) described += name + "=" + value + " ";
    // The fake environment keeps the locale of the machine running the tests out of the result.
    EXPECT_EQ(DetectSystemLanguage(FakeEnvironment(c.env)), c.expected) << described;
  }
}

// The option is matched whole and with its case, so EN and zh_CN give no value. Here zh means
// simplified Chinese, whereas a bare zh locale is detected as the undecided Chinese.
TEST(SystemLanguage, LangOptionKnowsOnlyEnglishAndChinese) {
  struct Case {
    std::string_view option;
    std::optional<SystemLanguage> expected;
  };
  const Case cases[] = {
      {"en", SystemLanguage::English},
      {"zh", SystemLanguage::ChineseSimplified},
      {"EN", std::nullopt},
      {"zh_CN", std::nullopt},
      {"fr", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLanguageOption(c.option), c.expected) << c.option;
}

}  // namespace engine
