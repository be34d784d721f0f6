// Flying coins: what a destroyed block pays in normal and gold levels, the one-gold coin, launches
// that overlap, the main screen's payout (first coin credits, ten pulses, payouts adding up,
// leaving the screen or quitting credits and saves), coins that are not bullets, and where a
// catcher places itself.
#include "tests/enemy/GoldWorld.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/SaveKey.h"
#include "game/data/XmlSaver.h"
#include "tests/engine/platform/TempFolder.h"

#include <functional>

namespace game::gold_test {
namespace {

constexpr engine::Vector3 kBlock{1, 0, -2};
constexpr engine::Vector3 kPulsed{1.5f, 1.5f, 1.5f};

// Counts the pulses of a counter's icon: each catch scales it up and starts its shrinking tween,
// which ends within the frame, so the frame's new tweens are its pulses.
class PulseWatch : public engine::Component {
 public:
  void LateUpdate() override {
    if (icon->LocalScale() == kPulsed) pulses += engine::Engine::Current().GetTweens().ActiveCount();
  }
  engine::Transform* icon = nullptr;
  int pulses = 0;
};

class GoldAnimationTest : public GoldWorld {
 public:
  // Steps until every coin has landed, for at most five seconds.
  void Land() {
    for (int frame = 0; frame < 300 && CoinsInFlight() > 0; ++frame) StepFrame();
  }
  void PlayLevel(int type) {
    mainCounter->GetGameObject().SetActive(false);
    LevelConfig row;
    row.type = type;
    level->SetlevelConfig(row);
  }
  BigInteger Gold() const { return data->gameData.GOLD_COUNT(); }
  PulseWatch& Watch(GoldPool& counter) {
    PulseWatch& watch = *Scene().CreateObject("watch").AddComponent<PulseWatch>();
    watch.icon = &Icon(counter);
    return watch;
  }
};

TEST_F(GoldAnimationTest, ABlockPaysTwoCoinsInANormalLevelAndFiveForDoubleInAGoldLevel) {
  struct Case {
    int levelType;
    int coins;
    int levelGains;
  };
  // 31 gold: 2 × 15, or 62 in 5 coins of 12.
  const Case cases[] = {{0, 2, 30}, {1, 5, 60}};
  for (const Case& c : cases) {
    PlayLevel(c.levelType);
    level->_get_gold_count = 0;
    gold->CreateGold(kBlock, BigInteger(31));
    EXPECT_EQ(CoinsInFlight(), c.coins);
    EXPECT_EQ(level->_get_gold_count, 0) << "credited only when the coins land";
    Land();
    EXPECT_EQ(CoinsInFlight(), 0);
    EXPECT_EQ(level->_get_gold_count, c.levelGains) << "level type " << c.levelType;
  }
}

TEST_F(GoldAnimationTest, TheOneGoldPowerUpCoinPaysExactlyOne) {
  PlayLevel(0);
  gold->CreateGold(kBlock, 1, BigInteger(1));
  EXPECT_EQ(CoinsInFlight(), 1);
  Land();
  EXPECT_EQ(level->_get_gold_count, 1);
}

TEST_F(GoldAnimationTest, OverlappingLaunchesEachPayTheirOwnValue) {
  PlayLevel(0);
  // Two blocks ground in the same tick.
  gold->CreateGold(kBlock, BigInteger(31));
  gold->CreateGold({-3, 0, 4}, BigInteger(101));
  EXPECT_EQ(CoinsInFlight(), 4);
  Land();
  EXPECT_EQ(level->_get_gold_count, 15 + 15 + 50 + 50);
  EXPECT_GT(MoneySounds(), 0u);
}

TEST_F(GoldAnimationTest, AMainScreenPayoutIsCreditedWholeByTheFirstCoinAndEveryCoinPulsesTheCounter) {
  gameCounter->GetGameObject().SetActive(false);
  const PulseWatch& watch = Watch(*mainCounter);
  const BigInteger before = Gold();
  gold->CreatedGold_MainView(BigInteger(1000));
  EXPECT_EQ(CoinsInFlight(), 10);
  bool landed = false;
  for (int frame = 0; frame < 300 && CoinsInFlight() > 0; ++frame) {
    StepFrame();
    landed = landed || CoinsInFlight() < 10;
    EXPECT_EQ(Gold(), landed ? before + 1000 : before);
  }
  EXPECT_EQ(CoinsInFlight(), 0);
  EXPECT_EQ(watch.pulses, 10);
  EXPECT_TRUE(gold->mainGoldCount.IsZero());
  EXPECT_EQ(Icon(*mainCounter).LocalScale(), engine::Vector3::One());
}

TEST_F(GoldAnimationTest, MainScreenPayoutsInFlightAddUp) {
  gameCounter->GetGameObject().SetActive(false);
  const BigInteger before = Gold();
  gold->CreatedGold_MainView(BigInteger(1000));
  gold->CreatedGold_MainView(BigInteger(500));
  EXPECT_EQ(gold->mainGoldCount, 1500);
  Land();
  EXPECT_EQ(Gold(), before + 1500);
}

TEST_F(GoldAnimationTest, ACoinThatIsNotABulletStillPulsesAndCreditsWithoutSound) {
  struct Case {
    GoldPool* GoldAnimationTest::*counter;
    int levelGains;
    int goldGains;
  };
  const Case cases[] = {{&GoldAnimationTest::gameCounter, 15, 0}, {&GoldAnimationTest::mainCounter, 0, 100}};
  for (const Case& c : cases) {
    level->_get_gold_count = 0;
    const BigInteger before = Gold();
    gold->gameGoldCount = 15;
    gold->mainGoldCount = 100;
    GoldPool& counter = *(this->*c.counter);
    const PulseWatch& watch = Watch(counter);
    engine::GameObject& coin = Scene().CreateObject("jinbi_plain");
    coin.AddComponent<engine::CircleCollider2D>()->SetRadius(10.0f);
    coin.GetTransform().SetPosition(counter.GetTransform().Position());
    RunSeconds(0.1);
    EXPECT_EQ(level->_get_gold_count, c.levelGains);
    EXPECT_EQ(Gold(), before + c.goldGains);
    EXPECT_EQ(watch.pulses, 1);
    EXPECT_EQ(MoneySounds(), 0u);
    Scene().Destroy(coin);
    Scene().Destroy(watch.GetGameObject());
    gold->mainGoldCount = 0;
    RunSeconds(0.05);
  }
}

TEST_F(GoldAnimationTest, ACatcherPlacesItselfOnTheCanvasRectangleOfItsCountersWidget) {
  engine::GameObject& canvas = Scene().CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& widget = Scene().CreateObject("gold_icon", &canvas);
  engine::RectTransform& rect = *widget.AddComponent<engine::RectTransform>();
  rect.SetAnchorMin({0, 1});
  rect.SetAnchorMax({0, 1});
  rect.SetAnchoredPosition({200, -150});
  engine::GameObject& catcher = Scene().CreateObject("catcher");
  GoldPool& pool = *catcher.AddComponent<GoldPool>();
  pool.gold_pos = &widget;
  StepFrame();
  EXPECT_EQ(catcher.GetTransform().Position(), (engine::Vector3{200, 1920 - 150, 0}));
}

// The data folder comes first, so that the world starts with it.
struct DataFolderFirst {
  engine::TempFolder folder;
};

// With a data folder, so that crediting is seen in the save file.
class GoldSavedTest : private DataFolderFirst, public GoldWorld {
 public:
  GoldSavedTest() : GoldWorld(folder.Path()) {}

  std::string SavedXml() const {
    return XmlSaver(SaveKey::Load(folder.Path()))
        .LoadXML(folder / std::string(GameDataManager::dataFileName))
        .value_or("<no save>");
  }
};

TEST_F(GoldSavedTest, LeavingTheMainScreenOrQuittingCreditsAndSavesTheGoldStillInFlight) {
  struct Case {
    const char* how;
    std::function<void(GoldSavedTest&)> leave;
  };
  const Case cases[] = {
      {"main screen left", [](GoldSavedTest& t) { t.mainCounter->GetGameObject().SetActive(false); }},
      {"game quits", [](GoldSavedTest& t) { t.Scene().Destroy(t.gold->GetGameObject()); }},
  };
  for (const Case& c : cases) {
    const BigInteger expected = data->gameData.GOLD_COUNT() + 1000;
    const int flying = CoinsInFlight();
    gold->CreatedGold_MainView(BigInteger(1000));
    StepFrame();
    ASSERT_EQ(CoinsInFlight(), flying + 10) << c.how << ": none landed yet";
    c.leave(*this);
    StepFrame();
    EXPECT_EQ(data->gameData.GOLD_COUNT(), expected) << c.how;
    EXPECT_NE(SavedXml().find("<GOLD_COUNT>" + expected.ToString() + "</GOLD_COUNT>"), std::string::npos) << c.how;
    if (!mainCounter->GetGameObject().ActiveSelf()) mainCounter->GetGameObject().SetActive(true);
  }
}

}  // namespace
}  // namespace game::gold_test
