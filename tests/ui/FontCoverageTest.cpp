// The shipped fonts are cut to the game's characters: every character of every text must still be in
// them, or it draws as a box. When this fails, run scripts/subset-fonts.
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphCache.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::filesystem::path kAssets = "assets";

// Code points of UTF-8 text; the files are ours and valid UTF-8.
std::set<char32_t> Codepoints(const std::string& text) {
  std::set<char32_t> found;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t codepoint = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k) {
      codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    found.insert(codepoint);
    i += static_cast<size_t>(extra) + 1;
  }
  return found;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every text the game can show: printable ASCII (numbers and their suffixes), every language column
// of the string table, the layouts' texts and the texts written in the game's code.
std::set<char32_t> GameCharacters() {
  std::set<char32_t> all;
  for (char32_t c = 0x20; c < 0x7F; ++c) all.insert(c);
  const auto add = [&all](const std::string& text) { all.merge(Codepoints(text)); };
  pugi::xml_document table;
  EXPECT_TRUE(table.load_file((kAssets / "Config/StringConfig.xml").c_str()));
  for (const pugi::xml_node row : table.document_element().children()) {
    for (const pugi::xml_attribute column : row.attributes()) {
      if (std::string(column.name()).ends_with("_text")) add(column.value());
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(kAssets / "UI")) {
    pugi::xml_document layout;
    EXPECT_TRUE(layout.load_file(entry.path().c_str())) << entry.path();
    for (const pugi::xpath_node node : layout.select_nodes("//*[@text]")) add(node.node().attribute("text").value());
  }
  const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator("game")) {
    const std::string source = ReadFile(entry.path());
    for (std::sregex_iterator m(source.begin(), source.end(), literal), end; m != end; ++m) {
      for (const char32_t c : Codepoints((*m)[1].str())) {
        if (c > 0x7E) all.insert(c);
      }
    }
  }
  return all;
}

TEST(ShippedFonts, HoldEveryCharacterOfEveryText) {
  engine::Font main;
  engine::Font fallback;
  ASSERT_TRUE(main.Load(kAssets / engine::GlyphCache::kMainFontFile));
  ASSERT_TRUE(fallback.Load(kAssets / engine::GlyphCache::kFallbackFontFile));
  std::string missing;
  for (const char32_t c : GameCharacters()) {
    if (main.GlyphIndex(c) == 0 && fallback.GlyphIndex(c) == 0)
      missing += fmt::format(" U+{:04X}", static_cast<unsigned>(c));
  }
  EXPECT_EQ(missing, "") << "characters the fonts lack; run scripts/subset-fonts";
}

TEST(ShippedFonts, AreWhatTheGameDrawsWith) {
  engine::Resources::SetAssetRoot(kAssets);
  engine::GlyphCache::SetFontFiles(engine::GlyphCache::kMainFontFile, engine::GlyphCache::kFallbackFontFile);
  const engine::LogCapture capture;
  EXPECT_GE(engine::GlyphCache::Get(U'G', 32).page, 0);
  EXPECT_GE(engine::GlyphCache::Get(U'\u91d1', 32).page, 0);  // from the fallback
  EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
