// The save file format: the XML of the record, its value formats, the cipher, and files written or
// read by standard tools.
#include "game/data/XmlSaver.h"

#include "engine/platform/FileIO.h"
#include "game/data/GameDataXml.h"
#include "tests/data/FixedClock.h"
#include "tests/engine/platform/TempFolder.h"

#include "tests/data/RecordXml.h"
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace game {
namespace {

// These 64 hex digits are the 32 bytes of a 256-bit key, in the form openssl's -K option takes.
// They have to match the key of a default-built XmlSaver, since the openssl test encrypts with the
// one and decrypts with the other.
constexpr std::string_view kKeyHex = "3630353139333634313835303732393436333135383730343239313633303538";
// The two fixtures hold the same record, once as plain XML and once encrypted, so a change to one
// needs the other made anew. Both paths are relative: the tests have to run from the folder that
// contains tests/.
const char* const kFixtureXml = "tests/data/fixtures/PlaneData8.xml";
const char* const kFixtureSave = "tests/data/fixtures/PlaneData8.dat";

// Wraps the given elements as a record and reads them, failing the test on a missing record or on
// any reported problem. Callers therefore also prove that their input is accepted without
// complaint. When there is no record a default one is returned, so the caller's checks still run
// instead of reading an empty optional.
GameData Read(std::string_view members) {
  XmlSaver::Parsed parsed = XmlSaver().DeserializeObject(RecordXml(members));
  EXPECT_TRUE(parsed.record) << parsed.error;
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front();
  return parsed.record ? std::move(*parsed.record) : GameData();
}

TEST(XmlSaver, FirstRunRecordIsWrittenExactlyInTheSavedOrder) {
  // Has to exist before the record is built: the expected text holds a fixed TIME_GET_GOLD_LAST
  // that the test itself never sets.
  const FixedClock clock;
  GameData data;
  data.key = "0123456789abcdef0123456789abcdef";

  // An empty list or text is written as a self-closed element, such as FUWUQI_NEW_POOL and
  // num_yamaxun, while FUWUQI_POOL, HEXIN_CHIP_COUNT and REWARD_DAY7_WUQI have no element at all
  // in a first-run record. A new member changes this text, and its place here fixes its place in
  // the file.
  const std::string expected = RecordXml(
      "<key>0123456789abcdef0123456789abcdef</key>"
      "<TIME_GET_GOLD_LAST>2019-10-09T14:03:07.5+08:00</TIME_GET_GOLD_LAST>"
      "<FUWUQI_ID>0</FUWUQI_ID>"
      "<FUWUQI_NEW_POOL />"
      "<PLAYER_SHOTSPEED_LV>1</PLAYER_SHOTSPEED_LV>"
      "<PLAYER_ATK_LV>1</PLAYER_ATK_LV>"
      "<HEXIN_POOL />"
      "<num_yamaxun />"
      "<ACTIVITE_ENDTIME_MONEY>0001-01-01T00:00:00</ACTIVITE_ENDTIME_MONEY>"
      "<rated>false</rated>"
      "<teach><int>0</int><int>0</int><int>0</int><int>0</int><int>0</int><int>0</int><int>0</int><int>0</int></teach>"
      "<SWITCH_SHOT_SHAKE>0</SWITCH_SHOT_SHAKE>"
      "<LOTTERY_TIME_FREE_ADS>0001-01-01T00:00:00</LOTTERY_TIME_FREE_ADS>"
      "<LOTTERY_TIME_FREE>0001-01-01T00:00:00</LOTTERY_TIME_FREE>"
      "<LOTTERY_TIMES_FREE_ADS>0</LOTTERY_TIMES_FREE_ADS>"
      "<SHARE_TIME>0001-01-01T00:00:00</SHARE_TIME>"
      "<SHARE_TIMES_MONEY>0</SHARE_TIMES_MONEY>"
      "<CURRENT_LEVEL_COUNT>1</CURRENT_LEVEL_COUNT>"
      "<UNLOCK_LEVEL_COUNT>1</UNLOCK_LEVEL_COUNT>"
      "<TIME_DAY_LOGIN>0001-01-01T00:00:00</TIME_DAY_LOGIN>"
      "<DAY_LOGIN>0</DAY_LOGIN>"
      "<DAY_GETED>false</DAY_GETED>"
      "<HEXIN_ID>0</HEXIN_ID>"
      "<activiteType>0</activiteType>"
      "<ACTIVITE_MONEY_STATE>false</ACTIVITE_MONEY_STATE>"
      "<MONEY_COUNT>0</MONEY_COUNT>"
      "<BOX_COUNT>0</BOX_COUNT>"
      "<BOX_COUNT_3STAR>0</BOX_COUNT_3STAR>"
      "<GOLD_COUNT>500</GOLD_COUNT>"
      "<TICKETS_COUNT>100</TICKETS_COUNT>"
      "<DIAMOND_COUNT>0</DIAMOND_COUNT>");

  EXPECT_EQ(XmlSaver().SerializeObject(data), expected);
}

TEST(XmlSaver, RecordOfAnotherImplementationLoadsWithEveryValueIntact) {
  const FixedClock clock;
  const XmlSaver saver;
  const std::optional<std::string> xml = saver.LoadXML(kFixtureSave);
  ASSERT_TRUE(xml);
  // Comparing the decrypted text first separates the causes: if this holds, a failure further down
  // lies in the reader and not in the cipher.
  ASSERT_EQ(*xml, engine::ReadWholeFile(kFixtureXml).value());

  XmlSaver::Parsed parsed = saver.DeserializeObject(*xml);

  ASSERT_TRUE(parsed.record) << parsed.error;
  EXPECT_TRUE(parsed.problems.empty());
  const GameData& d = *parsed.record;
  EXPECT_EQ(d.key, "5f2b9c0d4e6a7b8c9d0e1f2a3b4c5d6e");
  // All seven fractional digits and the offset have to survive, because the record is written
  // again at the end and compared byte for byte.
  EXPECT_EQ(d.TIME_GET_GOLD_LAST.ToString(), "2019-10-09T13:45:12.1234567+08:00");
  EXPECT_EQ(d.FUWUQI_ID, 1);
  ASSERT_EQ(d.FUWUQI_POOL.size(), 2u);
  EXPECT_EQ(d.FUWUQI_POOL[0].PROPERTY_TYPE, 1);
  EXPECT_EQ(d.FUWUQI_POOL[0].PROPERTY_ATK_LV, 12);
  EXPECT_EQ(d.FUWUQI_POOL[0].PROPERTY_SELL_PRICE, 2150);
  EXPECT_EQ(d.FUWUQI_POOL[0].hasProperty, std::vector<int32_t>{0});
  EXPECT_EQ(d.FUWUQI_POOL[1].PROPERTY_TYPE, 7);
  EXPECT_EQ(d.FUWUQI_POOL[1].PROPERTY_STRENGTH_LV, 9);
  EXPECT_EQ(d.FUWUQI_POOL[1].PROPERTY_COST_LV, 4);
  EXPECT_EQ(d.FUWUQI_POOL[1].PROPERTY_EARNINGS_LV, 3);
  // Thirty digits are far beyond a 64-bit integer, which ends near 1.8e19, so this fails if the
  // price passes through a built-in number type on its way.
  EXPECT_EQ(d.FUWUQI_POOL[1].PROPERTY_SELL_PRICE.ToString(), "123456789012345678901234567890");
  EXPECT_EQ(d.FUWUQI_POOL[1].hasProperty, (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(d.FUWUQI_NEW_POOL, std::vector<int32_t>{1});
  EXPECT_EQ(d.PLAYER_SHOTSPEED_LV, 7);
  EXPECT_EQ(d.PLAYER_ATK_LV, 23);
  EXPECT_EQ(d.HEXIN_POOL, (std::vector<int32_t>{0, 1}));
  ASSERT_EQ(d.HEXIN_CHIP_COUNT.size(), 20u);
  EXPECT_EQ(d.HEXIN_CHIP_COUNT[2], 3);
  EXPECT_EQ(d.HEXIN_CHIP_COUNT[5], 9);
  EXPECT_EQ(d.num_yamaxun, "7KQ2-M9X1AB-4ZR8");
  EXPECT_EQ(d.ACTIVITE_ENDTIME_MONEY.ToString(), "2019-10-14T13:45:12.5+08:00");
  EXPECT_TRUE(d.rated);
  EXPECT_EQ(d.teach, (std::vector<int32_t>{0, 1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(d.SWITCH_SHOT_SHAKE, 1);
  EXPECT_EQ(d.LOTTERY_TIME_FREE_ADS.ToString(), "2019-10-09T08:00:00+08:00");
  // A time in UTC keeps its Z and is not turned into an offset, unlike the line before, which
  // keeps +08:00.
  EXPECT_EQ(d.LOTTERY_TIME_FREE.ToString(), "2019-10-09T07:30:00Z");
  EXPECT_EQ(d.LOTTERY_TIMES_FREE_ADS, 2);
  EXPECT_TRUE(d.SHARE_TIME.IsMinValue());
  EXPECT_EQ(d.SHARE_TIMES_MONEY, 1);
  EXPECT_EQ(d.CURRENT_LEVEL_COUNT, 1);
  EXPECT_EQ(d.UNLOCK_LEVEL_COUNT, 24);
  ASSERT_TRUE(d.REWARD_DAY7_WUQI);
  EXPECT_EQ(d.REWARD_DAY7_WUQI->PROPERTY_TYPE, 4);
  EXPECT_EQ(d.REWARD_DAY7_WUQI->hasProperty, (std::vector<int32_t>{2, 0, 3}));
  EXPECT_EQ(d.TIME_DAY_LOGIN.ToString(), "2019-10-09T09:15:00+08:00");
  EXPECT_EQ(d.DAY_LOGIN, 3);
  EXPECT_TRUE(d.DAY_GETED);
  EXPECT_EQ(d.HEXIN_ID(), 1);
  EXPECT_EQ(d.activiteType(), 1);
  EXPECT_TRUE(d.ACTIVITE_MONEY_STATE());
  EXPECT_FLOAT_EQ(d.MONEY_COUNT(), 3.45f);
  EXPECT_EQ(d.BOX_COUNT(), 2);
  EXPECT_EQ(d.BOX_COUNT_3STAR(), 1);
  EXPECT_EQ(d.GOLD_COUNT().ToString(), "98765432109876543210");
  EXPECT_EQ(d.TICKETS_COUNT(), 95);
  EXPECT_EQ(d.DIAMOND_COUNT(), 40);
  // Written again, it is the same text byte for byte.
  EXPECT_EQ(saver.SerializeObject(d), *xml);
}

TEST(XmlSaver, FilesWeWriteDecodeWithStandardToolsToTheRecordsXml) {
  // The shell returns 0 only if both tools are found. Without them the test is skipped, as their
  // absence says nothing about the saver.
  if (std::system("command -v openssl >/dev/null 2>&1 && command -v base64 >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "openssl or base64 is not installed";
  }
  const FixedClock clock;
  const engine::TempFolder folder;
  const XmlSaver saver;
  const std::string xml = engine::ReadWholeFile(kFixtureXml).value();
  ASSERT_TRUE(saver.CreateXML(folder / "PlaneData8.dat", xml));

  // base64 undoes the text layer and openssl the cipher. ECB mode takes no initialisation vector,
  // so the key is all that openssl needs, and -nosalt tells it not to expect a salt header in
  // front of the data.
  const std::string command = fmt::format("base64 -d '{}' | openssl enc -d -aes-256-ecb -K {} -nosalt",
                                          (folder / "PlaneData8.dat").string(), kKeyHex);
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string decoded;
  char buffer[4096];
  // Reads until fread returns 0 at the end of the pipe. Each piece is appended with its length,
  // since the buffer has no terminating null.
  for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) decoded.append(buffer, got);
  // The status is that of the pipeline's last command, openssl, which fails on a wrong key or
  // broken padding. pclose also waits for it to finish.
  ASSERT_EQ(pclose(pipe), 0);

  EXPECT_EQ(decoded, xml);
  // The cipher is deterministic: our file is the one the tools made from the same XML.
  EXPECT_EQ(engine::ReadWholeFile(folder / "PlaneData8.dat"), engine::ReadWholeFile(kFixtureSave));
}

TEST(XmlSaver, CipherTextIsOneLineOfBase64AndNeedsTheKey) {
  const XmlSaver saver;
  // The leading three bytes are the UTF-8 byte order mark, which has to come back from decryption
  // like any other content. The text is 15 bytes, so it is padded to one 16-byte block, and that
  // makes 24 base64 characters.
  const std::string plain = "\xEF\xBB\xBF<GameData />";

  const std::string cipher = saver.Encrypt(plain);

  // The permitted characters include no line break, so this also proves that the text is a single
  // line.
  EXPECT_EQ(cipher.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(cipher.size() % 4, 0u);
  EXPECT_EQ(saver.Decrypt(cipher), plain);
  // A line break at the end, as command-line tools and editors tend to leave, does not spoil the
  // file.
  EXPECT_EQ(saver.Decrypt(cipher + "\n"), plain);
  std::string error;
  // This key also has 32 characters, so the refusal comes from the content not fitting the key and
  // not from a wrong key length.
  EXPECT_FALSE(XmlSaver("abcdefghijklmnopqrstuvwxyz012345").Decrypt(cipher, &error));
  EXPECT_FALSE(error.empty());
}

TEST(XmlSaver, DecryptRejectsWhatIsNoCipherText) {
  const XmlSaver saver;
  const std::string whole = saver.Encrypt("some record text that spans blocks");
  // The third text is valid base64 but yields just 3 bytes, less than a 16-byte block. The last
  // one is cut on a base64 boundary: 34 bytes of text pad to 48, which are 64 characters, and the
  // 60 left decode to 45 bytes, no whole number of blocks.
  const std::string texts[] = {"", "not base64 at all!", "QUJD", whole.substr(0, whole.size() - 4)};
  for (const std::string& text : texts) {
    std::string error;
    EXPECT_FALSE(saver.Decrypt(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(XmlSaver, FloatsAreTheShortestTextThatReadsBack) {
  struct Case {
    float value;
    const char* text;
  };
  // The cases lie on both sides of the switch to exponent form: 0.0001 and 16777216 stay plain,
  // 1E-05 and 1E+09 do not. Exponents have a sign and at least two digits. The last case shows
  // that rounding noise of a float sum does not reach the file.
  const Case cases[] = {{0.0f, "0"},
                        {9.7f, "9.7"},
                        {9.78f, "9.78"},
                        {0.33f, "0.33"},
                        {-2.5f, "-2.5"},
                        {0.0001f, "0.0001"},
                        {1e-05f, "1E-05"},
                        {123456.7f, "123456.7"},
                        {16777216.0f, "16777216"},
                        {1e9f, "1E+09"},
                        {3.4028235e38f, "3.4028235E+38"},
                        {0.1f + 0.2f, "0.3"}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameDataXml::FormatFloat(c.value), c.text);
    const GameData data = Read(fmt::format("<MONEY_COUNT>{}</MONEY_COUNT>", GameDataXml::FormatFloat(c.value)));
    // The reader caps this balance at its limit, so large values such as 1E+09 come back as the
    // limit and the others have to come back exactly. There is no lower bound: -2.5 is read as it
    // stands.
    EXPECT_EQ(data.MONEY_COUNT(), std::min(c.value, data.MONEY_COUNT_LIMIT())) << c.text;
  }
}

TEST(XmlSaver, ReaderTakesElementsInAnyOrderAndIgnoresUnknownOnes) {
  // The gold comes before the level here, the reverse of the saved order. The unknown element is
  // no problem either, as Read would fail on one, and TICKETS_COUNT, which is absent, keeps its
  // starting value of 100.
  const GameData data = Read(
      "<GOLD_COUNT>77</GOLD_COUNT><OLD_FIELD_FROM_AN_OLDER_BUILD>5</OLD_FIELD_FROM_AN_OLDER_BUILD>"
      "<UNLOCK_LEVEL_COUNT>12</UNLOCK_LEVEL_COUNT><key />");

  EXPECT_EQ(data.GOLD_COUNT(), 77);
  EXPECT_EQ(data.UNLOCK_LEVEL_COUNT, 12);
  EXPECT_EQ(data.key, "");
  EXPECT_EQ(data.TICKETS_COUNT(), 100);
}

TEST(XmlSaver, ListsGainItemsAndArraysAreReplaced) {
  // A repeated list element adds to what is there, giving 0 and 2. For teach, the two values read
  // take the place of the eight zeros a new record starts with, so the length can shrink.
  const GameData data = Read(
      "<HEXIN_POOL><int>0</int></HEXIN_POOL><HEXIN_POOL><int>2</int></HEXIN_POOL>"
      "<teach><int>1</int><int>1</int></teach>");

  EXPECT_EQ(data.HEXIN_POOL, (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(data.teach, (std::vector<int32_t>{1, 1}));
}

TEST(XmlSaver, SavedBalanceIsCutToTheNewCeiling) {
  const GameData data = Read("<MONEY_COUNT>9.70</MONEY_COUNT>");

  // The expected value is worked out from the limit, so the test holds whether the limit lies
  // above or below 9.70.
  EXPECT_FLOAT_EQ(data.MONEY_COUNT(), std::min(9.70f, data.MONEY_COUNT_LIMIT()));
}

TEST(XmlSaver, TextsAreEscapedAndReadBack) {
  GameData data;
  data.num_yamaxun = "A&B<C>\"D\"";

  const std::string xml = XmlSaver().SerializeObject(data);

  // Quotes stay as they are in element text; only the ampersand and the angle brackets are
  // replaced.
  EXPECT_NE(xml.find("<num_yamaxun>A&amp;B&lt;C&gt;\"D\"</num_yamaxun>"), std::string::npos);
  EXPECT_EQ(XmlSaver().DeserializeObject(xml).record->num_yamaxun, "A&B<C>\"D\"");
}

TEST(XmlSaver, ValueThatDoesNotReadKeepsItsDefaultAndIsReported) {
  struct Case {
    const char* element;
    std::function<bool(const GameData&)> isDefault;
  };
  // One bad value costs only itself. 4294967296 is 2 to the power of 32 and would wrap to 0, which
  // is also the default, so there only the problem count tells a refusal from an overflow. In a
  // list the items before the bad one stay, and a pool entry with an unreadable price stays with
  // the default price of 500.
  const Case cases[] = {
      {"<FUWUQI_ID>first</FUWUQI_ID>", [](const GameData& d) { return d.FUWUQI_ID == 0; }},
      {"<FUWUQI_ID>4294967296</FUWUQI_ID>", [](const GameData& d) { return d.FUWUQI_ID == 0; }},
      {"<rated>yes</rated>", [](const GameData& d) { return !d.rated; }},
      {"<TIME_DAY_LOGIN>yesterday</TIME_DAY_LOGIN>", [](const GameData& d) { return d.TIME_DAY_LOGIN.IsMinValue(); }},
      {"<MONEY_COUNT>lots</MONEY_COUNT>", [](const GameData& d) { return d.MONEY_COUNT() == 0.0f; }},
      {"<GOLD_COUNT>12e5</GOLD_COUNT>", [](const GameData& d) { return d.GOLD_COUNT() == 500; }},
      {"<TICKETS_COUNT></TICKETS_COUNT>", [](const GameData& d) { return d.TICKETS_COUNT() == 100; }},
      {"<HEXIN_POOL><int>0</int><int>x</int></HEXIN_POOL>",
       [](const GameData& d) { return d.HEXIN_POOL == std::vector<int32_t>{0}; }},
      {"<FUWUQI_POOL><FuWuQiProperty><PROPERTY_SELL_PRICE>much</PROPERTY_SELL_PRICE></FuWuQiProperty></FUWUQI_POOL>",
       [](const GameData& d) { return d.FUWUQI_POOL.size() == 1 && d.FUWUQI_POOL[0].PROPERTY_SELL_PRICE == 500; }},
  };
  for (const Case& c : cases) {
    const XmlSaver::Parsed parsed = XmlSaver().DeserializeObject(RecordXml(c.element));
    ASSERT_TRUE(parsed.record) << c.element;
    EXPECT_TRUE(c.isDefault(*parsed.record)) << c.element;
    // Exactly one problem per bad value: the list and the pool entry around it must not report it
    // a second time.
    EXPECT_EQ(parsed.problems.size(), 1u) << c.element;
  }
}

TEST(XmlSaver, TextThatIsNoRecordYieldsNoneWithTheReason) {
  // In order: nothing, no XML, a root that is never closed, another root element, and the right
  // root in a foreign namespace.
  const std::string texts[] = {"", "plain text", "<GameData><key>x</key>", "<Settings><key>x</key></Settings>",
                               "<GameData xmlns=\"urn:other\" />"};
  for (const std::string& text : texts) {
    const XmlSaver::Parsed parsed = XmlSaver().DeserializeObject(text);
    EXPECT_FALSE(parsed.record) << text;
    EXPECT_FALSE(parsed.error.empty()) << text;
  }
  // The counterpart to the texts above: a bare root without members or namespace is already a
  // record.
  EXPECT_TRUE(XmlSaver().DeserializeObject("<GameData />").record);
}

}  // namespace
}  // namespace game
