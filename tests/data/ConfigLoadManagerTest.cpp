// Reading configuration tables: rows, columns, bad rows, missing files, holes, and the start-up load.
#include "game/data/ConfigLoadManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/Random.h"
#include "tests/data/TableFolder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>

namespace game {
namespace {

// Writes small configuration tables into a folder and loads them through the row loader, the table
// managers and the complete start-up load. A row with a bad column is dropped and logged while its
// neighbours load; a table that cannot be read gives no rows, just an error line and a reason. The
// managers add lookup by id on top of the rows, and the start-up load stops being ok as soon as
// one table cannot serve. A table must be written before the load, and a log capture opened before
// the load whose lines it checks.
constexpr std::string_view kBadRowLine = "--------------->LevelConfig error<---------------";

// The number is passed as text so that a case can put something there that is no integer; with the
// default the row is valid and loads.
std::string LevelRow(int id, std::string_view number = "2") {
  return fmt::format(R"(<LevelConfig id="{}" type="0" map_id="map_normal_01" blood_low="10" blood_high="20" )"
                     R"(foeid="1,4" bossid="0" blood_total="100" Number="{}" Probability="12" />)",
                     id, number);
}

TEST(ConfigLoadManager, ReadsRowsInDocumentOrderAndSkipsOtherElementsAndAttributes) {
  // Attributes are found by name in any order, though the generated tables keep the columns' order.
  const TableFolder tables;
  // The rows come as id 2, then id 1, so a loader that sorted by id would fail here. The second
  // row also has its attributes shuffled.
  tables.Write(
      "PlayerConfig",
      R"(<!-- upgrade levels --><Other id="9" />)"
      R"(<PlayerConfig id="2" shotSpeed="2.25" bulletCount="1" shotPrice="40" atk="11" atkPrice="32" extra="x" />)"
      R"(<PlayerConfig atkPrice="30" atk="10" id="1" shotPrice="30" shotSpeed="2" bulletCount="1" />)");
  const engine::LogCapture log;

  const auto rows = ConfigLoadManager::Load<PlayerConfig>();

  ASSERT_TRUE(rows);
  // Two rows, not three: the Other element has an id as well but is not a PlayerConfig row.
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].id, 2);
  EXPECT_FLOAT_EQ((*rows)[0].shotSpeed, 2.25f);
  EXPECT_EQ((*rows)[0].atk, "11");
  EXPECT_EQ((*rows)[1].id, 1);
  EXPECT_EQ((*rows)[1].atk, "10");
  EXPECT_EQ((*rows)[1].atkPrice, "30");
  // Skipping the Other element and the extra attribute is normal, so it must not leave a log line.
  EXPECT_TRUE(log.Lines().empty());
}

// A text column that is present but empty is a valid value, unlike the empty Number among the bad
// rows below, which is refused.
TEST(ConfigLoadManager, EmptyTextColumnLoadsAsEmptyText) {
  const TableFolder tables;
  tables.Write("StringConfig",
               R"(<StringConfig id="4" chinese_text="射速" english_text="" traditionalchinese_text="射速" />)");

  const auto rows = ConfigLoadManager::Load<StringConfig>();

  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ((*rows)[0].english_text, "");
  EXPECT_EQ((*rows)[0].chinese_text, "射速");
}

TEST(ConfigLoadManager, BadRowIsDroppedWithTwoErrorLinesAndItsNeighboursLoad) {
  struct Case {
    std::string row;
    // The column that the second error line has to name.
    std::string_view column;
  };
  // The first six fail as text: 99999999999 does not fit in 32 bits, one row has no Number at all,
  // and 2O ends in a letter. The next ones parse but are out of range, up to a blood_total of 46
  // digits. In the last three the stray byte is a direct neighbour of the digits in ASCII, ':'
  // after '9' and '/' before '0'. In 1234567:90 it is the eighth byte, inside the first block; in
  // 1234567890: it is the eleventh, in the tail.
  const Case cases[] = {
      {LevelRow(2, "1.5"), "Number"},
      {LevelRow(2, ""), "Number"},
      {LevelRow(2, "99999999999"), "Number"},
      {R"(<LevelConfig id="2" type="0" map_id="m" blood_low="10" blood_high="20" foeid="1" bossid="0" )"
       R"(blood_total="100" Probability="12" />)",
       "Number"},
      {R"(<LevelConfig id="2" type="0" map_id="m" blood_low="10" blood_high="2O" foeid="1" bossid="0" )"
       R"(blood_total="100" Number="1" Probability="12" />)",
       "blood_high"},
      {R"(<LevelConfig id="2" type="0" map_id="m" blood_low="10" blood_high="20" foeid="1" bossid="0" )"
       R"(blood_total="1e5" Number="1" Probability="12" />)",
       "blood_total"},

      // Values that parse but make no sense: negative hit points paid a fortune, a chance above 100.
      {R"(<LevelConfig id="2" type="0" map_id="m" blood_low="-30433" blood_high="20" foeid="1" bossid="0" )"
       R"(blood_total="100" Number="1" Probability="12" />)",
       "blood_low"},
      {R"(<LevelConfig id="2" type="0" map_id="m" blood_low="10" blood_high="20" foeid="1" bossid="0" )"
       R"(blood_total="100" Number="1" Probability="101" />)",
       "Probability"},
      {R"(<LevelConfig id="2" type="7" map_id="m" blood_low="10" blood_high="20" foeid="1" bossid="0" )"
       R"(blood_total="100" Number="1" Probability="12" />)",
       "type"},
      {LevelRow(2, "0"), "Number"},
      {LevelRow(2, "-3"), "Number"},
      {R"(<LevelConfig id="2" type="0" map_id="m" blood_low="10" blood_high="20" foeid="1" bossid="-1" )"
       R"(blood_total="100" Number="1" Probability="12" />)",
       "bossid"},
      {R"(<LevelConfig id="2" type="0" map_id="m" blood_low="10" blood_high="20" foeid="1" bossid="0" )"
       R"(blood_total="1)" +
           std::string(45, '0') + R"(" Number="1" Probability="12" />)",
       "blood_total"},
      // Long hit points are checked eight bytes at a time: a stray byte just beside the digits
      // inside a block, and in the tail after the blocks.
      {R"(<LevelConfig id="2" type="0" map_id="m" blood_low="10" blood_high="20" foeid="1" bossid="0" )"
       R"(blood_total="1234567:90" Number="1" Probability="12" />)",
       "blood_total"},
      {R"(<LevelConfig id="2" type="0" map_id="m" blood_low="10" blood_high="20" foeid="1" bossid="0" )"
       R"(blood_total="12345/78" Number="1" Probability="12" />)",
       "blood_total"},
      {R"(<LevelConfig id="2" type="0" map_id="m" blood_low="10" blood_high="20" foeid="1" bossid="0" )"
       R"(blood_total="1234567890:" Number="1" Probability="12" />)",
       "blood_total"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const TableFolder tables;
    // With the bad row in the middle, a loader that gave up at it would lose id 3, and one that
    // kept it would return three rows.
    tables.Write("LevelConfig", LevelRow(1) + c.row + LevelRow(3));
    const engine::LogCapture log;

    const auto rows = ConfigLoadManager::Load<LevelConfig>();

    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].id, 1);
    EXPECT_EQ((*rows)[1].id, 3);
    // Exactly two lines for each bad row: a fixed one with the table's name, then one with the
    // detail.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, kBadRowLine);
    EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Error);
    // The search includes the quotes around the column name, since a bare word such as type could
    // match elsewhere in the line.
    EXPECT_NE(log.Lines()[1].text.find(fmt::format("\"{}\"", c.column)), std::string::npos) << log.Lines()[1].text;
  }
}

// shotSpeed has to be a finite number above zero, written with a decimal point: 2,5 is refused as
// a whole and not read as 2.
TEST(ConfigLoadManager, FloatColumnRejectsTextAndInfinity) {
  // A rate of 0 ticks 1 / 0 seconds apart; a negative one never.
  for (const std::string_view value : {"fast", "inf", "2,5", "0", "-2"}) {
    SCOPED_TRACE(value);
    const TableFolder tables;
    tables.Write(
        "PlayerConfig",
        fmt::format(R"(<PlayerConfig id="1" shotSpeed="{}" bulletCount="1" shotPrice="1" atk="1" atkPrice="1" />)",
                    value));
    const engine::LogCapture log;

    const auto rows = ConfigLoadManager::Load<PlayerConfig>();

    ASSERT_TRUE(rows);
    // The table itself was readable, so the result holds a value, an empty list. Callers have to
    // tell this from the missing result of an unreadable table.
    EXPECT_TRUE(rows->empty());
    EXPECT_TRUE(log.Contains("--------------->PlayerConfig error<---------------"));
  }
}

TEST(ConfigLoadManager, TableThatCannotBeLoadedLogsItsLineAndGivesNothing) {
  struct Case {
    std::string_view what;
    std::string_view text;  // empty: no file at all
  };
  // The nesting is well-formed XML, so its depth alone has to make the load fail. A parser that
  // recursed without limit could run out of stack here.
  std::string deep = "<root>";
  for (int i = 0; i < 100000; ++i) deep += "<GoldConfig>";
  for (int i = 0; i < 100000; ++i) deep += "</GoldConfig>";
  deep += "</root>";
  // The empty case holds one space because an empty text stands for no file in this test.
  const Case cases[] = {
      {"missing", ""}, {"not XML", "<root><GoldConfig id=\"1\" </root>"}, {"empty", " "}, {"nested 100000 deep", deep}};
  for (const Case& c : cases) {
    // The trace shows the short name, as the deep text alone is about 2.5 MB.
    SCOPED_TRACE(c.what);
    const TableFolder tables;
    if (!c.text.empty()) tables.WriteRaw("GoldConfig", c.text);
    const engine::LogCapture log;
    std::string reason;

    const auto rows = ConfigLoadManager::Load<GoldConfig>(&reason);

    EXPECT_FALSE(rows);
    EXPECT_FALSE(reason.empty());
    // Whatever the cause, the log gets the same single line; the details are left to the reason.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "------读取GoldConfig配置文件错误------>");
  }
}

TEST(ConfigLoadManager, DroppedMiddleRowEndsTheLevelsThereAndReadsAsAbsent) {
  const TableFolder tables;
  // Row 3 has x as its Number and is dropped, which leaves ids 1, 2, 4 and 5.
  tables.Write("LevelConfig", LevelRow(1) + LevelRow(2) + LevelRow(3, "x") + LevelRow(4) + LevelRow(5));
  LevelConfigManager levels;

  ASSERT_TRUE(levels.LoadData());

  // Highest is the end of the unbroken run of ids from 1, not the largest id in the table: 4 and 5
  // are loaded but lie behind the gap.
  EXPECT_EQ(levels.Highest(), 2);
  EXPECT_EQ(levels.dict().size(), 4u);
  EXPECT_EQ(levels.GetData(3), nullptr);
  EXPECT_FALSE(levels.JudgeHasData(3));
  EXPECT_EQ(levels.GetData(0), nullptr);
  // Rows behind the gap can still be looked up by id.
  ASSERT_NE(levels.GetData(4), nullptr);
  EXPECT_EQ(levels.GetData(4)->id, 4);
}

TEST(ConfigLoadManager, IdThatComesTwiceKeepsItsFirstRow) {
  const TableFolder tables;
  // The two rows differ in Number, 2 and 3, which shows which of them was kept.
  tables.Write("LevelConfig", LevelRow(1, "2") + LevelRow(1, "3"));
  LevelConfigManager levels;
  const engine::LogCapture log;

  // A repeated id is logged but does not make the load fail.
  ASSERT_TRUE(levels.LoadData());

  ASSERT_NE(levels.GetData(1), nullptr);
  EXPECT_EQ(levels.GetData(1)->Number, 2);
  EXPECT_TRUE(log.Contains("id 1 appears again"));
}

TEST(ConfigLoadManager, FrostWeaponNeedsNoFirepowerColumnsAndReadsZero) {
  std::string columns = "id=\"1\"";
  for (int k = 0; k < 10; ++k) {
    // Each value is the type's digit followed by a digit for its column, so 83 can come only from
    // firepower8. A mix-up of types or columns would show in the checks below.
    columns += fmt::format(R"( strength{0}="{0}1" strength_expend{0}="{0}2")", k);
    if (k != 7) columns += fmt::format(R"( firepower{0}="{0}3" firepower_expend{0}="{0}4")", k);
  }
  const TableFolder tables;
  // The row does carry a firepower7 of 55, without its expend column. Type 7 must read zero even
  // so.
  tables.Write("armsConfig", fmt::format("<armsConfig {} firepower7=\"55\" />", columns));
  armsConfigManager arms;

  ASSERT_TRUE(arms.LoadData());

  const armsConfig* row = arms.GetData(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Strength(7), "71");
  EXPECT_EQ(row->StrengthExpend(7), "72");
  EXPECT_EQ(row->Firepower(7), "0");
  EXPECT_EQ(row->FirepowerExpend(7), "0");
  EXPECT_EQ(row->Firepower(8), "83");
  EXPECT_EQ(row->FirepowerExpend(0), "04");
  // Types run from 0 to 9; asking for 10 gives zero text instead of reading past the end.
  EXPECT_EQ(row->Strength(10), "0");
}

TEST(ConfigLoadManager, WeaponRowWithoutAFirepowerColumnOfAFiringTypeIsDropped) {
  std::string columns = "id=\"1\"";
  for (int k = 0; k < 10; ++k) {
    columns += fmt::format(R"( strength{0}="1" strength_expend{0}="1")", k);
    // Both 7 and 8 lack their firepower columns, but 7 is exempt, so the error has to name
    // firepower8.
    if (k != 7 && k != 8) columns += fmt::format(R"( firepower{0}="1" firepower_expend{0}="1")", k);
  }
  const TableFolder tables;
  tables.Write("armsConfig", fmt::format("<armsConfig {} />", columns));
  const engine::LogCapture log;

  const auto rows = ConfigLoadManager::Load<armsConfig>();

  ASSERT_TRUE(rows);
  EXPECT_TRUE(rows->empty());
  EXPECT_TRUE(log.Contains("\"firepower8\" is missing"));
}

TEST(ConfigLoadManager, RandomTypeDrawsOnlyWeightedTypesInProportion) {
  // The weights add up to 20, so 4000 draws should give types 1 and 3 about 4000 * 5 / 20 = 1000
  // each and type 9 about 2000.
  const int weights[10] = {0, 5, 0, 5, 0, 0, 0, 0, 0, 10};
  std::string rows;
  for (int type = 0; type < 10; ++type) {
    rows += fmt::format(R"(<limitConfig id="{}" drop_probability="{}" arealv_highest="0" frequency_highest="0" )"
                        R"(strength_highest="40" firepower_highest="40" />)",
                        type, weights[type]);
  }
  const TableFolder tables;
  tables.Write("limitConfig", rows);
  limitConfigManager limits;
  ASSERT_TRUE(limits.LoadData());
  // A fixed seed makes the draws the same on each run.
  engine::Random::InitState(7);

  std::map<int, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[limitConfig::RandomType(limits)];

  // A type with weight 0 must not be drawn even once, so the map has just the keys 1, 3 and 9.
  EXPECT_EQ(drawn.size(), 3u);
  // The margin of 150 is more than four standard deviations, which are about 27 here and 32 for
  // type 9.
  EXPECT_NEAR(drawn[1], 1000, 150);
  EXPECT_NEAR(drawn[3], 1000, 150);
  EXPECT_NEAR(drawn[9], 2000, 150);
}

TEST(ConfigLoadManager, LoadLocalConfigNamesTheFirstTableThatCannotServe) {
  struct Case {
    std::string_view table;
    std::string_view text;
  };
  // One file is cut off, one has a row without its columns, and one is well-formed but has no
  // rows. A table without usable rows fails the start-up load, though Load alone would return an
  // empty list.
  const Case cases[] = {{"GoldConfig", "<root><GoldConfig"},
                        {"limitConfig", "<root><limitConfig id=\"0\" /></root>"},
                        {"PlayerConfig", "<root/>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const TableFolder tables;
    // The full set is copied first and one table is then overwritten, so the broken one is the
    // only table the result can name.
    tables.CopyShipped("assets");
    tables.WriteRaw(c.table, c.text);
    const engine::LogCapture log;
    const engine::Engine engine;

    const ConfigLoadResult result = ConfigLoadManager::LoadLocalConfig();

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(ConfigLoadManager::Loaded());
    EXPECT_EQ(result.table, c.table);
    EXPECT_EQ(result.file.filename(), std::string(c.table) + ".xml");
    EXPECT_NE(result.Message().find(result.file.string()), std::string::npos);
    EXPECT_NE(result.Message().find(c.table), std::string::npos);
  }
}

// No TableFolder is set up here, so the load reads the ordinary tables from their usual place.
TEST(ConfigLoadManager, LoadLocalConfigFillsAllSixTables) {
  const engine::Engine engine;
  const ConfigLoadResult result = ConfigLoadManager::LoadLocalConfig();

  ASSERT_TRUE(result.ok) << result.Message();
  EXPECT_TRUE(ConfigLoadManager::Loaded());
  EXPECT_TRUE(ConfigLoadManager::playerConfig().JudgeHasData(1));
  EXPECT_TRUE(ConfigLoadManager::levelConfig().JudgeHasData(1));
  EXPECT_TRUE(ConfigLoadManager::goldConfig().JudgeHasData(1));
  EXPECT_TRUE(ConfigLoadManager::armsConfigM().JudgeHasData(1));
  // Limit rows are keyed by weapon type, which starts at 0, while the other tables checked by id
  // start at 1.
  EXPECT_TRUE(ConfigLoadManager::limitConfigM().JudgeHasData(0));
  EXPECT_FALSE(ConfigLoadManager::stringConfig().dict().empty());
}

}  // namespace
}  // namespace game
