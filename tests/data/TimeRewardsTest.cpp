// Rewards over time on a fixed clock: the login cycle, idle income and the lottery's spins, with the
// clock moved on, back and forth, and an income rate at the top of the gold table.
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/Clock.h"
#include "game/data/ConfigLoadManager.h"
#include "game/data/DateTime.h"
#include "game/data/GameData.h"
#include "game/data/GameDataRepair.h"
#include "game/data/IdleIncome.h"
#include "game/data/Income.h"
#include "game/data/LoginCycle.h"
#include "game/data/LotteryWheel.h"
#include "tests/data/FixedClock.h"
#include "tests/data/TableFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace game {
namespace {

// Drives the login cycle, idle income and the lottery directly on a record, without any scene.
// Each test puts up a three-row gold table and a player whose single weapon picks the row, and so
// the income rate; the tests in which time passes also hold a fixed clock. They move the clock
// first and read DateTime::Now() afterwards, then compare the payment and the record. Expected
// sums follow from a rate of r gold a minute.
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
// Income levels of the test's gold table: r = 600, r = 5, and the largest rate a row can hold.
constexpr int32_t kRate600 = 1, kRate5 = 2, kTopRate = 3;
// A long long, so that products such as kTop * 1440 are worked out in 64 bits before they become
// big numbers.
constexpr long long kTop = 2'147'483'647;

// The shipped tables with a gold table of three rows.
class Tables {
 public:
  Tables() {
    folder_.CopyShipped("assets");
    // Must follow the copy, which overwrites files of the same name and would bring the shipped
    // gold table back.
    folder_.Write("GoldConfig",
                  R"(<GoldConfig id="1" glod_value="5" value_expend="60" glod_gain="600" gain_expend="100" />)"
                  R"(<GoldConfig id="2" glod_value="5" value_expend="60" glod_gain="5" gain_expend="100" />)"
                  R"(<GoldConfig id="3" glod_value="5" value_expend="60" glod_gain="2147483647" gain_expend="100" />)");
    // Loaded only now, once the replaced file is in place. A constructor cannot use ASSERT, so a
    // failed load is reported and the test goes on.
    EXPECT_TRUE(ConfigLoadManager::goldConfig().LoadData());
    EXPECT_TRUE(ConfigLoadManager::limitConfigM().LoadData());
  }

 private:
  engine::Engine engine_;
  TableFolder folder_;
};

// A new record with one weapon, whose earnings level is the gold table row to use. Gold starts at
// the default 500, which the expected sums include.
GameData Player(int32_t p_incomeLevel) {
  GameData data;
  FuWuQiProperty weapon(1, {FuWuQiProperty::kFirepower});
  weapon.PROPERTY_EARNINGS_LV = p_incomeLevel;
  data.FUWUQI_POOL = {weapon};
  return data;
}

enum class Act { Login, Idle, FreeSpin, VideoSpin };

// Moves the clock by `advance` seconds (back when negative), then acts; `pays` says whether it paid.
struct Step {
  int64_t advance;
  Act act;
  bool pays;
};

bool Play(GameData& data, Act act) {
  // Read once, so that opening the login day and taking its reward see the same instant.
  const DateTime now = DateTime::Now();
  switch (act) {
    case Act::Login:
      LoginCycle::Open(data, now);
      return LoginCycle::Take(data, now).has_value();
    case Act::Idle:
      // A collection counts as paid only when it is above zero, so that "nothing yet" can be told
      // from a payment.
      return IdleIncome::Collect(data, 1, now).Sign() > 0;
    case Act::FreeSpin:
      return LotteryWheel::SpinFree(data, now).has_value();
    case Act::VideoSpin:
      return LotteryWheel::SpinVideo(data, now).has_value();
  }
  return false;
}

TEST(TimeRewards, ClockCasesPayEachRewardOnceAndNeverForAClockMovedBack) {
  const Tables tables;
  struct Case {
    const char* name;
    int32_t incomeLevel;
    std::vector<Step> steps;
    std::optional<long long> gold;  // none where a lottery draw decides it
    int32_t boxes;
    size_t weapons;
    int32_t loginDay;
  };
  // At 600 a minute, day 1 pays half a day, 600 * 720 = 432,000; day 2 pays a whole day, day 4 two
  // and day 6 three. In the full week, the other days account for the three boxes and the second
  // weapon.
  const long long day1 = 432'000, day2 = 864'000, day4 = 1'728'000, day6 = 2'592'000;
  // Idle income is paid per ten seconds at a sixth of the rate, rounded down: 10 s at 600 give
  // 100, an hour gives 36,000, and 24 h, the longest time paid, give 864,000. At rate 5 the sixth
  // is 0, so even 30 h pay nothing. After a step back, only time beyond the last collection
  // counts, hence two payments of 100 and a total of 700. Video spins made a day back still use up
  // the same three.
  const Case cases[] = {
      {"first start: day 1, once", kRate600, {{0, Act::Login, true}, {kHour, Act::Login, false}}, 500 + day1, 0, 1, 1},
      {"a week of logins and the cycle again",
       kRate600,
       {{0, Act::Login, true},
        {kDay, Act::Login, true},
        {kHour, Act::Login, false},
        {kDay, Act::Login, true},
        {kDay, Act::Login, true},
        {kDay, Act::Login, true},
        {kDay, Act::Login, true},
        {kDay, Act::Login, true},
        {kDay, Act::Login, true}},
       500 + day1 + day2 + day4 + day6 + day1,
       3,
       2,
       1},
      {"a missed day keeps the cycle",
       kRate600,
       {{0, Act::Login, true}, {3 * kDay, Act::Login, true}},
       500 + day1 + day2,
       0,
       1,
       2},
      {"clock back a day and forward a day: nothing more",
       kRate600,
       {{0, Act::Login, true}, {-kDay, Act::Login, false}, {kDay, Act::Login, false}, {kDay, Act::Login, true}},
       500 + day1 + day2,
       0,
       1,
       2},
      {"idle income after 10 s", kRate600, {{10, Act::Idle, true}, {5, Act::Idle, false}}, 600, 0, 1, 0},
      {"idle income after 1 h", kRate600, {{kHour, Act::Idle, true}}, 36'500, 0, 1, 0},
      {"idle income after 30 h stops at 24 h", kRate600, {{30 * kHour, Act::Idle, true}}, 864'500, 0, 1, 0},
      {"idle income with the clock moved back",
       kRate600,
       {{-kHour, Act::Idle, false},
        {kHour + 10, Act::Idle, true},
        {-2 * kHour, Act::Idle, false},
        {2 * kHour + 10, Act::Idle, true}},
       700,
       0,
       1,
       0},
      {"idle income below 6 a minute stays 0", kRate5, {{30 * kHour, Act::Idle, false}}, 500, 0, 1, 0},
      {"free spin at 5 h 59 min and at 6 h",
       kRate600,
       {{0, Act::FreeSpin, true},
        {5 * kHour + 59 * kMinute, Act::FreeSpin, false},
        {kMinute - 1, Act::FreeSpin, false},
        {1, Act::FreeSpin, true}},
       std::nullopt,
       0,
       1,
       0},
      {"three video spins, a fourth refused, the next day three more",
       kRate600,
       {{0, Act::VideoSpin, true},
        {kMinute, Act::VideoSpin, true},
        {kMinute, Act::VideoSpin, true},
        {kMinute, Act::VideoSpin, false},
        {kDay, Act::VideoSpin, true}},
       std::nullopt,
       0,
       1,
       0},
      {"video spins with the clock moved back and forth",
       kRate600,
       {{0, Act::VideoSpin, true},
        {0, Act::VideoSpin, true},
        {-kDay, Act::VideoSpin, true},
        {-kDay, Act::VideoSpin, false},
        {2 * kDay, Act::VideoSpin, false}},
       std::nullopt,
       0,
       1,
       0},
      {"the top rate: login and a full day's income in big numbers",
       kTopRate,
       {{0, Act::Login, true}, {kDay, Act::Idle, true}},
       500 + kTop * 720 + kTop / 6 * 8640,
       0,
       1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clock comes before the player because a new record takes the start of its idle time from
    // it. Both are new for each case, so no case inherits moved time.
    const FixedClock clock;
    GameData data = Player(c.incomeLevel);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      engine::Clock::AdvanceFixed(c.steps[i].advance);
      EXPECT_EQ(Play(data, c.steps[i].act), c.steps[i].pays) << "step " << i;
    }
    if (c.gold) {
      EXPECT_EQ(data.GOLD_COUNT(), BigInteger(*c.gold));
    }
    // Also covers the lottery cases, whose exact sum is not known: a reward that turned negative
    // would pull the gold under its start.
    EXPECT_GE(data.GOLD_COUNT(), BigInteger(500));
    EXPECT_EQ(data.BOX_COUNT(), c.boxes);
    EXPECT_EQ(data.FUWUQI_POOL.size(), c.weapons);
    EXPECT_EQ(data.DAY_LOGIN, c.loginDay);
  }
}

TEST(TimeRewards, TopRatePaysEveryRewardExactlyWhereThirtyTwoBitsWouldTurnNegative) {
  const Tables tables;
  const BigInteger r(kTop);
  const GameData data = Player(kTopRate);
  ASSERT_EQ(IncomeRate(data), r);
  // Gold of a full day at the top rate, about 3.09 trillion. The rewards below are whole multiples
  // or simple fractions of it.
  const BigInteger day(kTop * 1440);
  EXPECT_EQ(LoginCycle::RewardOfDay(data, 4, r).gold, day * 2);
  EXPECT_EQ(LoginCycle::RewardOfDay(data, 6, r).gold, day * 3);
  EXPECT_EQ(LotteryWheel::Prize(1, r).gold, day / 3);
  EXPECT_EQ(LotteryWheel::Prize(2, r).gold, day / 2);
  // The same sum written out, 2,147,483,647 * 4320, so that this check does not rest on
  // BigInteger's arithmetic alone.
  EXPECT_EQ(LoginCycle::RewardOfDay(data, 6, r).gold.ToString(), "9277129355040");
}

TEST(TimeRewards, AWeaponOutsideTheGoldTableEarnsNothingAndSaysSo) {
  const Tables tables;
  const FixedClock clock;
  // The test's gold table ends at row 3, so this weapon has no rate.
  GameData data = Player(99);
  const engine::LogCapture log;
  // A full day passes, so the zero below comes from the missing row and not from a lack of time.
  engine::Clock::AdvanceFixed(kDay);

  EXPECT_EQ(IdleIncome::Collect(data, 1, DateTime::Now()), BigInteger(0));
  EXPECT_EQ(data.GOLD_COUNT(), BigInteger(500));
  EXPECT_TRUE(log.Contains("the gold table has no row 99"));
}

// A player whose login cycle stands at day 7, opened today and not yet taken.
GameData OnDaySeven() {
  GameData data = Player(kRate600);
  // Set directly instead of playing six days, which also leaves out day 1 and its weapon draw. The
  // time comes from the clock, so a FixedClock must already stand.
  data.DAY_LOGIN = 7;
  data.DAY_GETED = false;
  data.TIME_DAY_LOGIN = DateTime::Now();
  LoginCycle::Open(data, DateTime::Now());
  return data;
}

TEST(TimeRewards, DaySevenPaysTheDrawnWeaponMarkedNewAndADayNotTakenComesBack) {
  const Tables tables;
  const FixedClock clock;
  GameData data = OnDaySeven();
  ASSERT_FALSE(data.REWARD_DAY7_WUQI);  // drawn on day 1 only; a save without one gets one now
  engine::Clock::AdvanceFixed(2 * kDay);
  LoginCycle::Open(data, DateTime::Now());
  EXPECT_EQ(data.DAY_LOGIN, 7);  // not taken: the same day again

  const std::optional<TimeReward> reward = LoginCycle::Take(data, DateTime::Now());

  ASSERT_TRUE(reward && reward->weapon);
  ASSERT_EQ(data.FUWUQI_POOL.size(), 2u);
  EXPECT_EQ(data.FUWUQI_POOL[1], *reward->weapon);
  // The new list holds positions in the pool: the starting weapon is at 0 and the reward at 1.
  EXPECT_EQ(data.FUWUQI_NEW_POOL, std::vector<int32_t>{1});
  EXPECT_EQ(reward->weapon->hasProperty.size(), 3u);
}

TEST(TimeRewards, DaySevenWaitsUntakenWhileTheInventoryIsFull) {
  const Tables tables;
  const FixedClock clock;
  GameData data = OnDaySeven();
  // Fills the pool to exactly the limit with copies of its one weapon.
  data.FUWUQI_POOL.resize(GameDataRepair::kMaxWeapons, data.FUWUQI_POOL.front());
  const engine::LogCapture log;

  EXPECT_FALSE(LoginCycle::Take(data, DateTime::Now()));
  EXPECT_EQ(data.FUWUQI_POOL.size(), GameDataRepair::kMaxWeapons);
  // The day stays open, so the refusal costs the player nothing and the reward can be taken later.
  EXPECT_FALSE(data.DAY_GETED);
  EXPECT_TRUE(log.Contains("day 7 waits until one is sold"));

  // One free place is enough; the reward then fills the pool to its limit again.
  data.FUWUQI_POOL.pop_back();
  EXPECT_TRUE(LoginCycle::Take(data, DateTime::Now()));
  EXPECT_EQ(data.FUWUQI_POOL.size(), GameDataRepair::kMaxWeapons);
}

}  // namespace
}  // namespace game
