// Text: string widths, wrapping, alignment, colour tags, the Chinese fallback, outlines, glyph pages
// and a missing font.
#include "engine/ui/Text.h"

#include "engine/Log.h"
#include "engine/render/TextureRegistry.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui/FullFonts.h"
#include "tests/engine/ui/UiWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float kSize = 48.0f;

class TextTest : public ::testing::Test {
 protected:
  Text& Label(std::string text, Vector2 size = {600, 400}) {
    GameObject& widget = world.Widget("label", {100, 100}, size);
    Text* label = widget.AddComponent<Text>();
    label->SetFontSize(static_cast<int>(kSize));
    label->SetText(std::move(text));
    return *label;
  }
  static Rect Bounds(const std::vector<Quad>& quads) {
    Rect bounds{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const Quad& q : quads) {
      bounds = {{std::min(bounds.min.x, q.min.x), std::min(bounds.min.y, q.min.y)},
                {std::max(bounds.max.x, q.max.x), std::max(bounds.max.y, q.max.y)}};
    }
    return bounds;
  }

  UiWorld world;
};

TEST_F(TextTest, WidthIsTheSumOfItsCharactersAndGrowsWithTheFontSize) {
  Text& label = Label("");
  label.SetWrap(false);
  auto width = [&label](const char* text) {
    label.SetText(text);
    return label.PreferredWidth();
  };
  const float a = width("Gear");
  const float b = width("fall");
  EXPECT_GT(a, kSize);
  EXPECT_NEAR(width("Gearfall"), a + b, 0.01f);
  EXPECT_NEAR(width("<color=#ff0000>Gear</color>"), a, 0.01f);
  label.SetFontSize(static_cast<int>(2 * kSize));
  EXPECT_NEAR(width("Gear"), 2 * a, 0.01f);
}

TEST_F(TextTest, WrapsAtSpacesOrBetweenChineseCharactersAndStaysInsideItsRect) {
  struct Case {
    const char* text;
    bool wrap;
    int lines;
  };
  const Case cases[] = {
      {"gears grind falling blocks", true, 3},
      {"gears grind falling blocks", false, 1},
      {"齿轮磨碎落下的方块齿轮磨碎", true, 3},  // 13 em-wide characters, 6 to a line
      {"one\ntwo", false, 2},
  };
  Text& label = Label("", {300, 400});
  for (const Case& c : cases) {
    label.SetText(c.text);
    label.SetWrap(c.wrap);
    EXPECT_EQ(label.LineCount(), c.lines) << c.text;
    if (!c.wrap) continue;
    const Rect bounds = Bounds(world.Draw());
    EXPECT_GE(bounds.min.x, 100.0f) << c.text;
    EXPECT_LE(bounds.max.x, 400.0f) << c.text;
  }
}

TEST_F(TextTest, ChineseLinesNeverStartWithClosingOrEndWithOpeningPunctuation) {
  struct Case {
    const char* text;
    const char32_t* first;  // the first line as broken
  };
  // Six em-wide characters to a 300 pixel line: the seventh would start the second line.
  const Case cases[] = {
      {"齿轮磨碎落下，方块", U"齿轮磨碎落"},  // the comma keeps the character before it company
      {"齿轮磨碎落下。", U"齿轮磨碎落"},
      {"齿轮磨碎落（方块）", U"齿轮磨碎落"},  // the bracket goes down with what it opens
      {"齿轮磨碎落下方块", U"齿轮磨碎落下"},  // no punctuation: six to a line as before
  };
  TextStyle style;
  style.fontSize = static_cast<int>(kSize);
  style.wrap = true;
  world.Widget("fonts", {0, 0}, {10, 10});  // the world has set up the fonts
  for (const Case& c : cases) {
    TextLayout layout;
    layout.Build(c.text, style, {300, 400});
    ASSERT_GE(layout.LineCount(), 2) << c.text;
    EXPECT_EQ(layout.LineText(0), c.first) << c.text;
    for (int line = 0; line < layout.LineCount(); ++line) {
      const std::u32string text = layout.LineText(line);
      EXPECT_NE(text.front(), U'，') << c.text;
      EXPECT_NE(text.front(), U'。') << c.text;
      EXPECT_NE(text.back(), U'（') << c.text;
    }
  }
}

TEST_F(TextTest, AlignmentPutsTheBlockAgainstTheChosenEdges) {
  struct Case {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    float x;  // where the glyphs' box should sit: its left edge, centre or right edge
    float y;  // its top, centre or bottom
  };
  // The rect is (100, 100)–(700, 500); glyph boxes sit inside their advance and line by a fraction of an em.
  const Case cases[] = {
      {HorizontalAlignment::Left, VerticalAlignment::Top, 100, 500},
      {HorizontalAlignment::Center, VerticalAlignment::Middle, 400, 300},
      {HorizontalAlignment::Right, VerticalAlignment::Bottom, 700, 100},
      {HorizontalAlignment::Right, VerticalAlignment::Top, 700, 500},
      {HorizontalAlignment::Left, VerticalAlignment::Bottom, 100, 100},
  };
  Text& label = Label("HOH");
  for (const Case& c : cases) {
    label.SetAlignment(c.horizontal, c.vertical);
    const Rect box = Bounds(world.Draw());
    const float x = c.horizontal == HorizontalAlignment::Left    ? box.min.x
                    : c.horizontal == HorizontalAlignment::Right ? box.max.x
                                                                 : 0.5f * (box.min.x + box.max.x);
    const float y = c.vertical == VerticalAlignment::Top      ? box.max.y
                    : c.vertical == VerticalAlignment::Bottom ? box.min.y
                                                              : 0.5f * (box.min.y + box.max.y);
    EXPECT_NEAR(x, c.x, 0.15f * kSize) << static_cast<int>(c.horizontal) << static_cast<int>(c.vertical);
    EXPECT_NEAR(y, c.y, 0.3f * kSize) << static_cast<int>(c.horizontal) << static_cast<int>(c.vertical);
  }
}

TEST_F(TextTest, ColourTagsColourWhatTheyEncloseAndOtherTagsAreJustText) {
  const Color half{1, 1, 1, 0.5f};
  struct Case {
    const char* text;
    size_t glyphs;
    int tagged;      // the glyph drawn in the tag's colour, -1 for none
    Color tagColor;  // its colour, the text's alpha applied
  };
  const Case cases[] = {
      {"a<color=#ff0000>b</color>c", 3, 1, {1, 0, 0, 0.5f}},
      {"<color=#00ff00>x</color>y", 2, 0, {0, 1, 0, 0.5f}},
      {"<b>x", 4, -1, {}},
      {"<color=#zz0000>x", 16, -1, {}},
      {"x</color>", 9, -1, {}},
  };
  Text& label = Label("");
  label.SetColor(half);
  label.SetWrap(false);
  for (const Case& c : cases) {
    label.SetText(c.text);
    const std::vector<Quad>& quads = world.Draw();
    ASSERT_EQ(quads.size(), c.glyphs) << c.text;
    for (size_t i = 0; i < quads.size(); ++i) {
      const Color expected = static_cast<int>(i) == c.tagged ? c.tagColor : half;
      EXPECT_EQ(quads[i].color, expected) << c.text << " glyph " << i;
    }
  }
}

TEST_F(TextTest, ChineseCharactersComeFromTheFallbackFontAtFullWidth) {
  Text& label = Label("中文");
  label.SetWrap(false);
  const std::vector<Quad>& quads = world.Draw();
  ASSERT_EQ(quads.size(), 2u);
  for (const Quad& q : quads) {
    EXPECT_NE(TextureRegistry::Find(q.texture), nullptr);
    EXPECT_GT(q.max.x - q.min.x, 0.6f * kSize);
    EXPECT_GT(q.uvMax.x, q.uvMin.x);
  }
  EXPECT_NEAR(label.PreferredWidth(), 2 * kSize, 0.1f * kSize);
}

TEST_F(TextTest, OutlineDrawsEightOffsetCopiesUnderTheText) {
  Text& label = Label("ab");
  label.SetOutlineColor({0, 0, 0, 1});
  label.SetOutlineWidth(3);
  const std::vector<Quad>& quads = world.Draw();
  ASSERT_EQ(quads.size(), 18u);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(quads[i].color, (Color{0, 0, 0, 1}));
  EXPECT_EQ(quads[16].color, Color::White());
  EXPECT_FLOAT_EQ(quads[0].min.x, quads[16].min.x + 3);  // first copy: to the right
}

TEST_F(TextTest, GlyphPagesAreUploadedOnlyWhenNewGlyphsArrive) {
  Text& label = Label("ab");
  const TextureId page = world.Draw()[0].texture;
  const int version = TextureRegistry::Version(page);
  world.Draw();
  EXPECT_EQ(TextureRegistry::Version(page), version);
  label.SetText("ab\u00e9\u00df");  // characters no test drew at this size before
  world.Draw();
  EXPECT_EQ(TextureRegistry::Version(page), version + 1);
}

TEST(Font, MissingFontFileIsOneLogLineAndTextDrawsNothing) {
  UiWorld world;
  GameObject& widget = world.Widget("label", {0, 0}, {500, 100});
  Text* label = widget.AddComponent<Text>();
  label->SetText("Start");
  LogCapture capture;
  GlyphCache::SetFontFiles("/no/such/font.ttf", "/no/such/fallback.ttc");
  EXPECT_TRUE(world.Draw().empty());
  label->SetText("Start again 中文");
  EXPECT_TRUE(world.Draw().empty());
  EXPECT_EQ(label->PreferredWidth(), 0.0f);
  EXPECT_EQ(capture.Count("/no/such/font.ttf"), 1);
  UseFullFonts();
  EXPECT_EQ(world.Draw().size(), 12u);  // the text is back once the font is
}

}  // namespace
}  // namespace engine
