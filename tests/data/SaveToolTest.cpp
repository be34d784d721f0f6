// `gearfall save show` and `gearfall save import`: readable XML out, a checked record in, nothing lost.
#include "game/data/SaveTool.h"

#include "engine/platform/FileIO.h"
#include "game/data/XmlSaver.h"
#include "tests/data/FixedClock.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace game {
namespace {

// Runs the two save commands on a temporary data folder and judges them by exit code, by the
// output and error streams and by the bytes left on disk. The two fixtures hold the same record,
// one as readable XML and one enciphered: show must turn the second into the first, and import the
// first into the second. Their paths are relative, so the tests have to run from the folder that
// contains tests/.
const char* const kFixtureXml = "tests/data/fixtures/PlaneData8.xml";
const char* const kFixtureSave = "tests/data/fixtures/PlaneData8.dat";

// Drops the three bytes of the UTF-8 byte-order mark without looking at them, so the text must
// begin with one; a text shorter than three bytes makes substr throw.
std::string WithoutMark(std::string text) { return text.substr(3); }

// Each test gets its own folder, streams and clock. The clock fixes the time stamp in the name of
// an import's backup.
class SaveToolTest : public testing::Test {
 protected:
  std::filesystem::path SaveFile() const { return data_ / "PlaneData8.dat"; }

  const FixedClock clock_;
  const engine::TempFolder data_;
  std::ostringstream out_, err_;
};

TEST_F(SaveToolTest, ShowPrintsTheDecipheredXml) {
  std::filesystem::copy_file(kFixtureSave, SaveFile());

  EXPECT_EQ(SaveTool::SaveShow(data_.Path(), out_, err_), 0);

  EXPECT_EQ(out_.str(), WithoutMark(engine::ReadWholeFile(kFixtureXml).value()) + "\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(SaveToolTest, ShowFailsClearlyWithoutAUsableSave) {
  EXPECT_NE(SaveTool::SaveShow(data_.Path(), out_, err_), 0);
  EXPECT_NE(err_.str().find("no save file"), std::string::npos);

  // Emptied so that the second search cannot find the first message. The output stream is left as
  // it is, because it must stay empty through both failures.
  err_.str("");
  ASSERT_TRUE(engine::WriteFileAtomically(SaveFile(), "garbage"));
  EXPECT_NE(SaveTool::SaveShow(data_.Path(), out_, err_), 0);
  EXPECT_NE(err_.str().find("cannot be decoded"), std::string::npos);
  EXPECT_EQ(out_.str(), "");
}

TEST_F(SaveToolTest, ImportWritesTheRecordAndKeepsThePreviousSave) {
  const engine::TempFolder edits;
  ASSERT_TRUE(XmlSaver().CreateXML(SaveFile(), "\xEF\xBB\xBF<GameData><GOLD_COUNT>1</GOLD_COUNT></GameData>"));
  // The raw file bytes, so that the backup is compared as a file and not merely as an equal
  // record.
  const std::string previous = engine::ReadWholeFile(SaveFile()).value();
  // Edited by hand: no byte-order mark, a line break, as a text editor leaves it.
  ASSERT_TRUE(engine::WriteFileAtomically(edits / "edited.xml",
                                          WithoutMark(engine::ReadWholeFile(kFixtureXml).value()) + "\n"));

  EXPECT_EQ(SaveTool::SaveImport(edits / "edited.xml", data_.Path(), out_, err_), 0);

  // Equal byte for byte although the input lacked the mark and had an extra line break: the import
  // stores the record in the game's own form.
  EXPECT_EQ(engine::ReadWholeFile(SaveFile()), engine::ReadWholeFile(kFixtureSave));
  // The stamp is the fixed clock's local time, 2019-10-09 14:03:07.
  const std::filesystem::path backup = data_ / "PlaneData8.dat.before-import-20191009-140307";
  EXPECT_EQ(engine::ReadWholeFile(backup), previous);
  EXPECT_NE(out_.str().find(backup.string()), std::string::npos);
}

TEST_F(SaveToolTest, ImportRefusesWhatIsNoSoundRecordAndLeavesTheSaveAlone) {
  struct Case {
    const char* what;
    const char* xml;  // nullptr: no such file
    const char* message;
  };
  // The last case is well-formed XML of the right document, so only reading the values can refuse
  // it, and the message must name the member.
  const Case cases[] = {
      {"missing file", nullptr, "cannot read"},
      {"not XML", "<GameData><GOLD_COUNT>", "not a save record"},
      {"another document", "<Settings />", "not a save record"},
      {"a value that does not read", "<GameData><FUWUQI_ID>two</FUWUQI_ID></GameData>", "FUWUQI_ID"},
  };
  std::filesystem::copy_file(kFixtureSave, SaveFile());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::TempFolder edits;
    if (c.xml != nullptr) {
      ASSERT_TRUE(engine::WriteFileAtomically(edits / "edited.xml", c.xml));
    }
    err_.str("");

    EXPECT_NE(SaveTool::SaveImport(edits / "edited.xml", data_.Path(), out_, err_), 0);

    EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    EXPECT_EQ(engine::ReadWholeFile(SaveFile()), engine::ReadWholeFile(kFixtureSave));
  }
  // The save is the one entry left: a refused import leaves neither a backup nor a temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data_.Path()), {}), 1);
}

TEST_F(SaveToolTest, BothUseTheKeySettingOfTheDataFolder) {
  const std::string key = "zyxwvutsrqponmlkjihgfedcba987654";
  ASSERT_TRUE(engine::WriteFileAtomically(data_ / "save_key.txt", key));

  ASSERT_EQ(SaveTool::SaveImport(kFixtureXml, data_.Path(), out_, err_), 0) << err_.str();
  ASSERT_EQ(SaveTool::SaveShow(data_.Path(), out_, err_), 0) << err_.str();

  // Show and import would also agree if both ignored the key file, so the save is opened directly:
  // it must yield to the file's key and not to the default.
  EXPECT_TRUE(XmlSaver(key).LoadXML(SaveFile()));
  EXPECT_FALSE(XmlSaver().LoadXML(SaveFile()));
}

}  // namespace
}  // namespace game
