// The ship panel's fire rate, over every row of the shipped table: ten times the table's decimal,
// exactly, with no more digits than the table wrote.
#include "engine/ui/Text.h"
#include "game/core/DecimalShift.h"
#include "tests/ui/ScreenWorld.h"

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace game::ui_test {
namespace {

// Digits after the point, trailing zeros not counted ("2.10" has one).
int Decimals(std::string text) {
  const size_t point = text.find('.');
  if (point == std::string::npos) return 0;
  text.erase(text.find_last_not_of('0') + 1);
  return static_cast<int>(text.size() - point - 1);
}

class FireRate : public ScreenWorld {};

TEST_F(FireRate, EveryRowShowsTenTimesTheTablesDecimalExactly) {
  std::ifstream file("assets/Config/PlayerConfig.xml");
  ASSERT_TRUE(file) << "run from the source tree";
  std::stringstream xml;
  xml << file.rdbuf();
  const std::string text = xml.str();
  const std::regex row(R"re(id="(\d+)" shotSpeed="([0-9.]+)")re");
  int rows = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it) {
    const int32_t id = std::stoi((*it)[1]);
    const std::string written = (*it)[2];
    const PlayerConfig* const config = ConfigLoadManager::playerConfig().GetData(id);
    ASSERT_NE(config, nullptr) << id;
    const std::string shown = ShiftedDecimal(config->shotSpeed, 1);
    EXPECT_NEAR(std::stod(shown), std::stod(written) * 10.0, 1e-9) << "row " << id << ": " << shown;
    EXPECT_LE(Decimals(shown), std::max(Decimals(written) - 1, 0)) << "row " << id << ": " << shown;
    ++rows;
  }
  EXPECT_EQ(rows, static_cast<int>(ConfigLoadManager::playerConfig().dict().size())) << "every row read";
}

TEST_F(FireRate, TheShipPanelShowsIt) {
  ClearTheStart();
  Data().PLAYER_SHOTSPEED_LV = 3;  // 2.35 ticks a second
  ui->view_main->Show();
  ui->view_main->RefreshPlaneView();
  EXPECT_EQ(ui->view_main->text_shot_count->GetText(), "23.5");
}

}  // namespace
}  // namespace game::ui_test
