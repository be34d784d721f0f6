// The save data at start-up: first run, loading, unusable files kept aside, and repairs at load.
#include "game/data/GameDataManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/FileIO.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/GameDataRepair.h"
#include "tests/data/FixedClock.h"
#include "tests/engine/platform/TempFolder.h"

#include "tests/data/RecordXml.h"
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <regex>

namespace game {
namespace {

// Starts a save manager in a fresh engine over a temporary folder and checks what it loads,
// repairs and writes. The manager loads as soon as it is added to its object, so a test puts its
// save file in place before that. Checks that need the configuration tables run at that load, or
// later when the tables arrive. Repairs change the record in memory and reach the file with the
// next Save, which keeps a copy of a file that needed them.
std::string Weapon(int type, std::string_view more = "") {
  return fmt::format("<FuWuQiProperty><PROPERTY_TYPE>{}</PROPERTY_TYPE>{}</FuWuQiProperty>", type, more);
}

// The clock is fixed because the names of kept copies contain the local time.
class GameDataManagerTest : public testing::Test {
 protected:
  std::filesystem::path SaveFile() const { return folder_ / "PlaneData8.dat"; }
  // Encrypts with the default key. A failed assertion here ends just this helper, not the test
  // that called it.
  void WriteSave(std::string_view members) const { ASSERT_TRUE(XmlSaver().CreateXML(SaveFile(), RecordXml(members))); }
  // Returns the decrypted text. The fallback text lets a comparison fail with a readable message
  // when there is no usable save.
  std::string SavedXml() const { return XmlSaver().LoadXML(SaveFile()).value_or("<no save>"); }

  // The save manager of a new engine whose tables are loaded, as they are once the root has started.
  GameDataManager& Start() {
    engine_.emplace(engine::EngineOptions{.dataFolder = folder_.Path()});
    // The tables are loaded before the manager is added, so its load can already check the record
    // against them.
    EXPECT_TRUE(ConfigLoadManager::LoadLocalConfig().ok);
    return Manager();
  }
  // The same before the root has loaded the tables.
  GameDataManager& StartBeforeTables() {
    engine_.emplace(engine::EngineOptions{.dataFolder = folder_.Path()});
    return Manager();
  }
  // No frame has to run: the record is loaded by the time AddComponent returns.
  GameDataManager& Manager() { return *engine_->GetScene().CreateObject("God").AddComponent<GameDataManager>(); }

  const FixedClock clock_;
  const engine::TempFolder folder_;
  // Declared last and so destroyed first: the engine is gone before its data folder is removed and
  // before the clock runs again.
  std::optional<engine::Engine> engine_;
};

TEST_F(GameDataManagerTest, FirstRunWritesTheDefaultsAtOnceAndTheNextSaveHoldsTheRepairedRecord) {
  GameDataManager& manager = Start();

  // Read before the test calls Save, so this is the file that the manager wrote by itself.
  const std::string first = SavedXml();
  // The first file holds the defaults as they were before the repairs: two lists are absent, and
  // num_yamaxun and HEXIN_POOL are present but empty. The record in memory, checked next, already
  // has them filled.
  EXPECT_EQ(first.find("<FUWUQI_POOL"), std::string::npos);
  EXPECT_EQ(first.find("<HEXIN_CHIP_COUNT"), std::string::npos);
  EXPECT_NE(first.find("<num_yamaxun />"), std::string::npos);
  EXPECT_NE(first.find("<HEXIN_POOL />"), std::string::npos);
  EXPECT_NE(first.find(fmt::format("<key>{}</key>", engine_->DeviceId())), std::string::npos);

  const GameData& data = manager.gameData;
  ASSERT_EQ(data.FUWUQI_POOL.size(), 1u);
  EXPECT_EQ(data.FUWUQI_POOL[0], FuWuQiProperty(1, {0}));
  EXPECT_EQ(data.HEXIN_CHIP_COUNT, std::vector<int32_t>(20, 0));
  // Three groups of 4, 6 and 4 characters, in which the digit 0 does not occur.
  EXPECT_TRUE(std::regex_match(data.num_yamaxun, std::regex("[1-9A-Z]{4}-[1-9A-Z]{6}-[1-9A-Z]{4}")))
      << data.num_yamaxun;
  EXPECT_EQ(data.HEXIN_POOL, std::vector<int32_t>{0});

  // This save carries the repaired values into the file, so the elements that were absent or empty
  // above now have contents.
  ASSERT_TRUE(manager.Save());
  const std::string next = SavedXml();
  EXPECT_NE(next.find("<FUWUQI_POOL><FuWuQiProperty><PROPERTY_TYPE>1</PROPERTY_TYPE>"), std::string::npos);
  EXPECT_NE(next.find(fmt::format("<num_yamaxun>{}</num_yamaxun>", data.num_yamaxun)), std::string::npos);
  EXPECT_NE(next.find("<HEXIN_POOL><int>0</int></HEXIN_POOL>"), std::string::npos);
  EXPECT_NE(next.find("<HEXIN_CHIP_COUNT><int>0</int>"), std::string::npos);
  // Written through a temporary file that is gone again.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST(GameDataManager, WithoutADataFolderTheRecordLivesInMemoryOnly) {
  const engine::LogCapture log;
  // Default options name no data folder.
  engine::Engine engine;
  GameDataManager& manager = *engine.GetScene().CreateObject("God").AddComponent<GameDataManager>();

  EXPECT_FALSE(manager.GetDataPath());
  EXPECT_TRUE(log.Contains("no data folder"));
  EXPECT_EQ(manager.gameData.FUWUQI_POOL.size(), 1u);
  // Save reports success although there is no file to write; a caller must not take true as proof
  // that something is on disk.
  EXPECT_TRUE(manager.Save());
  EXPECT_EQ(GameDataManager::Instance(), &manager);
}

TEST_F(GameDataManagerTest, SoundSaveOfAnotherImplementationLoadsUntouched) {
  // The paths are relative, so the test has to run from the folder that contains tests.
  std::filesystem::copy_file("tests/data/fixtures/PlaneData8.dat", SaveFile());
  const engine::LogCapture log;

  GameDataManager& manager = Start();

  // An empty log shows that no member was defaulted or repaired.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  EXPECT_EQ(manager.gameData.key, "5f2b9c0d4e6a7b8c9d0e1f2a3b4c5d6e");
  ASSERT_TRUE(manager.Save());
  // Loading and saving must give back the same XML text, including the order and form of its
  // elements.
  EXPECT_EQ(SavedXml(), engine::ReadWholeFile("tests/data/fixtures/PlaneData8.xml"));
}

TEST_F(GameDataManagerTest, SaveThatCannotBeUsedIsKeptAsideAndTheGameStartsFromTheDefaults) {
  struct Case {
    const char* what;
    std::function<std::string()> bytes;
  };
  // Each case gets one stage further before it fails: no bytes, no Base64, the wrong key, broken
  // XML, XML without a GameData record, and a record nested too deep.
  const Case cases[] = {
      {"empty file", [] { return std::string(); }},
      {"not Base64", [] { return std::string("this is no save file\n"); }},
      {"another key",
       [] { return XmlSaver("abcdefghijklmnopqrstuvwxyz012345").Encrypt(RecordXml("<GOLD_COUNT>9</GOLD_COUNT>")); }},
      {"not XML", [] { return XmlSaver().Encrypt("<GameData><GOLD_COUNT>9</GOLD"); }},
      {"no record", [] { return XmlSaver().Encrypt("<?xml version=\"1.0\"?><Settings />"); }},
      {"nested 100000 deep",
       [] {
         // The nesting is well-formed and sits inside a real member, so only the depth can make
         // this record unusable.
         std::string teach = "<teach>";
         for (int i = 0; i < 100000; ++i) teach += "<int>";
         for (int i = 0; i < 100000; ++i) teach += "</int>";
         return XmlSaver().Encrypt(RecordXml(teach + "</teach>"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A folder for each case: with the clock fixed, a second copy in the same folder would get a
    // different name from the one expected below.
    const engine::TempFolder folder;
    const std::string bytes = c.bytes();
    ASSERT_TRUE(engine::WriteFileAtomically(folder / "PlaneData8.dat", bytes));
    const engine::LogCapture log;
    engine::Engine engine(engine::EngineOptions{.dataFolder = folder.Path()});
    ASSERT_TRUE(ConfigLoadManager::LoadLocalConfig().ok);

    GameDataManager& manager = *engine.GetScene().CreateObject("God").AddComponent<GameDataManager>();

    // The stamp is the fixed local time, 2019-10-09 14:03:07.
    const std::filesystem::path aside = folder / "PlaneData8.dat.damaged-20191009-140307";
    // The copy has the original bytes, not a decoded or shortened form.
    EXPECT_EQ(engine::ReadWholeFile(aside), bytes);
    EXPECT_TRUE(log.Contains(aside.string()));
    // 500 is the default. Two of the cases contain a gold count of 9, so this also shows that
    // nothing is salvaged from an unusable file.
    EXPECT_EQ(manager.gameData.GOLD_COUNT(), 500);
    // A readable save is already back in place at start-up, before any call to Save.
    EXPECT_TRUE(XmlSaver().DeserializeObject(XmlSaver().LoadXML(folder / "PlaneData8.dat").value_or("")).record);
  }
}

TEST_F(GameDataManagerTest, DamagedSaveNeverReplacesAnEarlierDamagedCopy) {
  // This is the name that the next copy would take at the fixed time.
  const std::filesystem::path earlier = folder_ / "PlaneData8.dat.damaged-20191009-140307";
  ASSERT_TRUE(engine::WriteFileAtomically(earlier, "first damaged copy"));
  ASSERT_TRUE(engine::WriteFileAtomically(SaveFile(), "second damaged copy"));

  Start();

  EXPECT_EQ(engine::ReadWholeFile(earlier), "first damaged copy");
  // The name is taken, so the new copy gets -2 at its end and both files survive.
  EXPECT_EQ(engine::ReadWholeFile(folder_ / "PlaneData8.dat.damaged-20191009-140307-2"), "second damaged copy");
}

TEST_F(GameDataManagerTest, SaveWithACustomKeySettingLoads) {
  const std::string key = "zyxwvutsrqponmlkjihgfedcba987654";
  // The key file ends with a newline, which must not become part of the key.
  ASSERT_TRUE(engine::WriteFileAtomically(folder_ / "save_key.txt", key + "\n"));
  ASSERT_TRUE(XmlSaver(key).CreateXML(SaveFile(), RecordXml("<GOLD_COUNT>4242</GOLD_COUNT>")));

  GameDataManager& manager = Start();

  EXPECT_EQ(manager.gameData.GOLD_COUNT(), 4242);
  // The default key cannot open this file, so the gold count above can only have been read with
  // the key from the setting.
  EXPECT_FALSE(XmlSaver().LoadXML(SaveFile()));
}

TEST_F(GameDataManagerTest, ValuesThatWouldBreakPlayAreRepairedAtLoadWithALogLine) {
  struct Case {
    const char* what;
    std::string members;
    // Looks at the repaired record in memory.
    std::function<void(const GameData&)> check;
    // Part of a log line that the repair has to write.
    const char* logged;
  };
  // Each record has one kind of bad value, and the rest of it must survive. A core id outside the
  // range becomes 0, but an id that is valid and not owned becomes the first owned core, here 2.
  // Among the balances, 100000 nines and a price of 71 digits are logged by their digit count,
  // while the gold of 61 digits is logged by its value; all three end at MaxBalance.
  const Case cases[] = {
      {"equipped index outside the weapons",
       "<FUWUQI_ID>5</FUWUQI_ID><FUWUQI_POOL>" + Weapon(2) + Weapon(3) + "</FUWUQI_POOL>",
       [](const GameData& d) {
         // Index 5 points past the two weapons, so the first one is equipped and both are kept.
         EXPECT_EQ(d.FUWUQI_ID, 0);
         EXPECT_EQ(d.FUWUQI_POOL.size(), 2u);
       },
       "FUWUQI_ID 5"},
      {"weapon of an unknown type",
       "<FUWUQI_ID>2</FUWUQI_ID><FUWUQI_POOL>" + Weapon(1) + Weapon(12) + Weapon(3) +
           "</FUWUQI_POOL><FUWUQI_NEW_POOL><int>1</int><int>2</int></FUWUQI_NEW_POOL>",
       [](const GameData& d) {
         // Removing the weapon at index 1 moves type 3 from index 2 to 1. The equipped index and
         // the new mark 2 follow it to 1, while mark 1 goes with the removed weapon. Without this
         // shift the player would have another weapon equipped, or none.
         ASSERT_EQ(d.FUWUQI_POOL.size(), 2u);
         EXPECT_EQ(d.FUWUQI_POOL[1].PROPERTY_TYPE, 3);
         EXPECT_EQ(d.FUWUQI_ID, 1);
         EXPECT_EQ(d.FUWUQI_NEW_POOL, std::vector<int32_t>{1});
       },
       "type 12"},
      {"property kinds outside the weapon's range",
       "<FUWUQI_POOL>" + Weapon(7, "<hasProperty><int>0</int><int>9</int><int>1</int><int>1</int></hasProperty>") +
           Weapon(2) + "</FUWUQI_POOL>",
       [](const GameData& d) {
         // From [0, 9, 1, 1] the 0 goes because type 7 has no firepower, 9 is no known kind, and
         // the second 1 is a repeat.
         EXPECT_EQ(d.FUWUQI_POOL[0].hasProperty, std::vector<int32_t>{1});
         // A weapon saved without any property gets kind 0.
         EXPECT_EQ(d.FUWUQI_POOL[1].hasProperty, std::vector<int32_t>{0});
       },
       "hasProperty was [0, 9, 1, 1]"},
      {"new marks outside the weapons", "<FUWUQI_NEW_POOL><int>0</int><int>0</int><int>4</int></FUWUQI_NEW_POOL>",
       [](const GameData& d) { EXPECT_EQ(d.FUWUQI_NEW_POOL, std::vector<int32_t>{0}); }, "FUWUQI_NEW_POOL"},
      {"core id out of range", "<HEXIN_POOL><int>0</int><int>2</int></HEXIN_POOL><HEXIN_ID>9</HEXIN_ID>",
       [](const GameData& d) { EXPECT_EQ(d.HEXIN_ID(), 0); }, "HEXIN_ID 9"},
      {"equipped core not owned", "<HEXIN_POOL><int>2</int><int>4</int></HEXIN_POOL><HEXIN_ID>3</HEXIN_ID>",
       [](const GameData& d) { EXPECT_EQ(d.HEXIN_ID(), 2); }, "not an owned core"},
      {"unknown and repeated cores",
       "<HEXIN_POOL><int>2</int><int>2</int><int>11</int></HEXIN_POOL><HEXIN_ID>2</HEXIN_ID>",
       [](const GameData& d) {
         // The repeated 2 and the unknown 11 are removed; the equipped core 2 is still owned and
         // stays.
         EXPECT_EQ(d.HEXIN_POOL, std::vector<int32_t>{2});
         EXPECT_EQ(d.HEXIN_ID(), 2);
       },
       "HEXIN_POOL"},
      {"short tutorial flags", "<teach><int>1</int></teach>",
       [](const GameData& d) {
         // Flags that are present keep their place, and the missing ones are filled with 0.
         EXPECT_EQ(d.teach, (std::vector<int32_t>{1, 0, 0, 0}));
       },
       "teach had 1"},
      {"short chip list", "<HEXIN_CHIP_COUNT><int>1</int><int>2</int><int>-3</int></HEXIN_CHIP_COUNT>",
       [](const GameData& d) {
         // The list is filled up to 20 entries, and the -3 becomes 0 while its valid neighbours
         // stay.
         std::vector<int32_t> expected(20, 0);
         expected[0] = 1;
         expected[1] = 2;
         EXPECT_EQ(d.HEXIN_CHIP_COUNT, expected);
       },
       "HEXIN_CHIP_COUNT had 3"},
      {"negative counts",
       "<BOX_COUNT>-3</BOX_COUNT><LOTTERY_TIMES_FREE_ADS>-1</LOTTERY_TIMES_FREE_ADS><GOLD_COUNT>-5</GOLD_COUNT>",
       [](const GameData& d) {
         EXPECT_EQ(d.BOX_COUNT(), 0);
         EXPECT_EQ(d.LOTTERY_TIMES_FREE_ADS, 0);
         EXPECT_EQ(d.GOLD_COUNT(), 0);
       },
       "BOX_COUNT was -3"},
      {"balance that is not a number", "<MONEY_COUNT>NaN</MONEY_COUNT>",
       [](const GameData& d) { EXPECT_EQ(d.MONEY_COUNT(), 0.0f); }, "MONEY_COUNT"},
      {"balance text that is not a decimal integer", "<DIAMOND_COUNT>1,000</DIAMOND_COUNT>",
       [](const GameData& d) { EXPECT_EQ(d.DIAMOND_COUNT(), 0); }, "DIAMOND_COUNT"},
      {"login day outside the cycle", "<DAY_LOGIN>9</DAY_LOGIN>", [](const GameData& d) { EXPECT_EQ(d.DAY_LOGIN, 0); },
       "DAY_LOGIN"},
      {"ship levels outside the table",
       "<PLAYER_ATK_LV>100000</PLAYER_ATK_LV><PLAYER_SHOTSPEED_LV>0</PLAYER_SHOTSPEED_LV>",
       [](const GameData& d) {
         // Levels are limited at both ends: 100000 falls to the highest row of the table, and 0
         // rises to 1, the first level.
         EXPECT_EQ(d.PLAYER_ATK_LV, ConfigLoadManager::playerConfig().Highest());
         EXPECT_EQ(d.PLAYER_SHOTSPEED_LV, 1);
       },
       "PLAYER_ATK_LV was 100000"},
      {"level beyond the last one", "<UNLOCK_LEVEL_COUNT>999</UNLOCK_LEVEL_COUNT>",
       [](const GameData& d) { EXPECT_EQ(d.UNLOCK_LEVEL_COUNT, ConfigLoadManager::levelConfig().Highest()); },
       "UNLOCK_LEVEL_COUNT was 999"},
      {"weapon levels outside the tables",
       "<FUWUQI_POOL>" + Weapon(0, "<PROPERTY_ATK_LV>5000</PROPERTY_ATK_LV><PROPERTY_COST_LV>999</PROPERTY_COST_LV>") +
           "</FUWUQI_POOL>",
       [](const GameData& d) {
         // The two levels have different limits: attack follows the weapon table and cost follows
         // the gold table.
         EXPECT_EQ(d.FUWUQI_POOL[0].PROPERTY_ATK_LV, ConfigLoadManager::armsConfigM().Highest());
         EXPECT_EQ(d.FUWUQI_POOL[0].PROPERTY_COST_LV, ConfigLoadManager::goldConfig().Highest());
       },
       "PROPERTY_ATK_LV was 5000"},
      // Each purchase and display pays for every digit.
      {"gold beyond the largest balance", "<GOLD_COUNT>" + std::string(100000, '9') + "</GOLD_COUNT>",
       [](const GameData& d) { EXPECT_EQ(d.GOLD_COUNT(), GameDataRepair::MaxBalance()); },
       "GOLD_COUNT: a number of 100000 digits is beyond the largest balance"},
      {"gold just beyond the largest balance", "<GOLD_COUNT>1" + std::string(59, '0') + "1</GOLD_COUNT>",
       [](const GameData& d) { EXPECT_EQ(d.GOLD_COUNT(), GameDataRepair::MaxBalance()); }, "GOLD_COUNT was 1000"},
      {"sell price beyond the largest balance",
       "<FUWUQI_POOL>" + Weapon(2, "<PROPERTY_SELL_PRICE>1" + std::string(70, '0') + "</PROPERTY_SELL_PRICE>") +
           "</FUWUQI_POOL>",
       [](const GameData& d) { EXPECT_EQ(d.FUWUQI_POOL[0].PROPERTY_SELL_PRICE, GameDataRepair::MaxBalance()); },
       "PROPERTY_SELL_PRICE: a number of 71 digits"},
      {"day-7 weapon missing past day one", "<DAY_LOGIN>3</DAY_LOGIN>",
       [](const GameData& d) {
         // The missing reward is drawn at random at load, so the test checks the rules and not one
         // fixed weapon: a type with a drop weight above 0 and three different property kinds.
         ASSERT_TRUE(d.REWARD_DAY7_WUQI);
         const int32_t type = d.REWARD_DAY7_WUQI->PROPERTY_TYPE;
         EXPECT_GT(ConfigLoadManager::limitConfigM().GetData(type)->drop_probability, 0);
         std::vector<int32_t> kinds = d.REWARD_DAY7_WUQI->hasProperty;
         std::sort(kinds.begin(), kinds.end());
         // std::unique only removes neighbours that are equal, hence the sort before it. The
         // distance is then the number of different kinds.
         EXPECT_EQ(std::unique(kinds.begin(), kinds.end()) - kinds.begin(), 3);
       },
       "without REWARD_DAY7_WUQI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::TempFolder folder;
    ASSERT_TRUE(XmlSaver().CreateXML(folder / "PlaneData8.dat", RecordXml(c.members)));
    const engine::LogCapture log;
    engine::Engine engine(engine::EngineOptions{.dataFolder = folder.Path()});
    ASSERT_TRUE(ConfigLoadManager::LoadLocalConfig().ok);

    const GameDataManager& manager = *engine.GetScene().CreateObject("God").AddComponent<GameDataManager>();

    // An assertion that fails inside a check leaves only that check; the loop goes on.
    c.check(manager.gameData);
    EXPECT_TRUE(log.Contains(c.logged)) << (log.Lines().empty() ? "no log line" : log.Lines().back().text);
    // Nothing is written at load: the repair reaches the file with the next save.
    EXPECT_EQ(XmlSaver().LoadXML(folder / "PlaneData8.dat"), RecordXml(c.members));
  }
}

TEST_F(GameDataManagerTest, ChecksAgainstTheTablesRunOnceTheStartUpLoadsThem) {
  WriteSave("<UNLOCK_LEVEL_COUNT>999</UNLOCK_LEVEL_COUNT>");
  GameDataManager& manager = StartBeforeTables();
  // Without the tables the highest level is not known, so the value has to stay as it was read.
  EXPECT_EQ(manager.gameData.UNLOCK_LEVEL_COUNT, 999);

  ASSERT_TRUE(ConfigLoadManager::LoadLocalConfig().ok);

  // The manager was not created again or told to reload: loading the tables is what ran its
  // remaining checks.
  EXPECT_EQ(manager.gameData.UNLOCK_LEVEL_COUNT, ConfigLoadManager::levelConfig().Highest());
}

// A value that had to be defaulted or repaired would be gone after the next save: the file as loaded
// is kept first, never over an earlier copy.
TEST_F(GameDataManagerTest, SaveThatNeededRepairIsKeptAsLoadedBeforeTheNextSaveReplacesIt) {
  struct Case {
    const char* what;
    std::string members;
  };
  // The three cases reach a repair at different moments: while the text is read, when the record
  // is checked on its own, and when it is checked against the tables.
  const Case cases[] = {
      {"unreadable member defaulted", "<UNLOCK_LEVEL_COUNT>40x</UNLOCK_LEVEL_COUNT><GOLD_COUNT>7</GOLD_COUNT>"},
      {"member repaired at load", "<FUWUQI_ID>5</FUWUQI_ID>"},
      {"member beyond the tables", "<UNLOCK_LEVEL_COUNT>999</UNLOCK_LEVEL_COUNT>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::TempFolder folder;
    const std::filesystem::path file = folder / "PlaneData8.dat";
    const std::filesystem::path earlier = folder / "PlaneData8.dat.repaired-20191009-140307";
    // Takes the first name for a copy, so the new one has to move on to -2.
    ASSERT_TRUE(engine::WriteFileAtomically(earlier, "an earlier copy"));
    ASSERT_TRUE(XmlSaver().CreateXML(file, RecordXml(c.members)));
    // The encrypted bytes as they are on disk, to compare with the copy later.
    const std::optional<std::string> loaded = engine::ReadWholeFile(file);
    const engine::LogCapture log;
    engine::Engine engine(engine::EngineOptions{.dataFolder = folder.Path()});
    ASSERT_TRUE(ConfigLoadManager::LoadLocalConfig().ok);
    GameDataManager& manager = *engine.GetScene().CreateObject("God").AddComponent<GameDataManager>();

    ASSERT_TRUE(manager.Save());

    const std::filesystem::path copy = folder / "PlaneData8.dat.repaired-20191009-140307-2";
    EXPECT_EQ(engine::ReadWholeFile(copy), loaded);
    EXPECT_EQ(engine::ReadWholeFile(earlier), "an earlier copy");
    // The log names the copy exactly once, so the player's original file can be found.
    EXPECT_EQ(log.Count(copy.string()), 1);
    // The save really replaced the file; otherwise the copy would prove nothing.
    EXPECT_NE(engine::ReadWholeFile(file), loaded);
  }
}

TEST_F(GameDataManagerTest, SoundSaveMakesNoRepairedCopy) {
  WriteSave("<GOLD_COUNT>77</GOLD_COUNT><UNLOCK_LEVEL_COUNT>4</UNLOCK_LEVEL_COUNT>");
  Start();
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
    EXPECT_EQ(entry.path().filename().string().find("repaired"), std::string::npos) << entry.path();
  }
}

// A global, because the listener is a plain function and cannot capture a counter from the test.
// The test sets it back to 0 before use.
int savePrompts = 0;
void CountSavePrompt() { ++savePrompts; }

// A full or read-only disk: every save fails; the player is told, but not every frame.
TEST_F(GameDataManagerTest, FailedSavesAreCountedAndRaiseTheirEventAtMostOnceAMinute) {
  GameDataManager& manager = Start();
  savePrompts = 0;
  manager.event_save_failed.AddListener(Delegate<>(&CountSavePrompt), false);
  // With the folder gone each write fails. It is removed after Start, which needs it for the first
  // save.
  std::filesystem::remove_all(folder_.Path());
  const engine::LogCapture log;
  // Four frames of a quarter second make one second, and 0.25 is exact in binary, so the engine's
  // time gathers no rounding error.
  const auto advance = [this](int seconds) {
    for (int frame = 0; frame < seconds * 4; ++frame) engine_->StepFrame(0.25);
  };

  // The first failure raises the event at once.
  EXPECT_FALSE(manager.Save());
  advance(59);
  EXPECT_FALSE(manager.Save());
  // The second failure comes after 59 seconds, inside the minute, so Save returns false but the
  // player is not told again.
  EXPECT_EQ(savePrompts, 1);
  // Now 61 seconds have passed since the first event, and the next failure may raise it again.
  advance(2);
  EXPECT_FALSE(manager.Save());

  EXPECT_EQ(savePrompts, 2);
  // The limit applies to the event alone: all three failures are counted and logged.
  EXPECT_EQ(manager.SaveFailures(), 3);
  EXPECT_EQ(log.Count("cannot save the game data"), 3);
}

}  // namespace
}  // namespace game
