// The controller: its four refusals, the order, randomness and looping of its list, the start
// after its delay, stopping, hiding, and delays zeroed while it loops.
#include "tests/player/BulletWorld.h"

#include "engine/Log.h"
#include "game/player/BaseShot.h"

#include <algorithm>

namespace game::bullet_test {
namespace {

// Writes its object's name to a shared list each time it is fired.
class JournalShot : public BaseShot {
 public:
  void Shot() override { journal->push_back(GetGameObject().Name()); }
  // Not owned, and null until the fixture's Shot sets it. Firing before that would dereference
  // null.
  std::vector<std::string>* journal = nullptr;
};

// The shots made here share one journal, so its entries show the order of firing across the whole
// list. A controller from Controller fires only when a test starts it.
class ShotCtrlTest : public BulletWorld {
 public:
  ShotCtrl& Controller() {
    ShotCtrl& ctrl = *engine.GetScene().CreateObject("ctrl").AddComponent<ShotCtrl>();
    // Turned off before the first frame, so that no shot comes from the automatic start.
    ctrl.m_startOnAwake = false;
    return ctrl;
  }
  // Each shot sits on an object of its own, because the object's name is what the journal records.
  JournalShot* Shot(const std::string& name) {
    JournalShot* shot = engine.GetScene().CreateObject(name).AddComponent<JournalShot>();
    shot->journal = &journal;
    return shot;
  }

  std::vector<std::string> journal;
};

TEST_F(ShotCtrlTest, RefusesAListItCannotFireWithItsWarning) {
  struct Case {
    const char* warning;
    std::function<void(ShotCtrl&, ShotCtrlTest&)> setUp;
  };
  const Case cases[] = {
      {"Cannot shot because ShotList is not set.", [](ShotCtrl&, ShotCtrlTest&) {}},
      {"Cannot shot because all ShotObj of ShotList is not set.",
       [](ShotCtrl& c, ShotCtrlTest&) {
         // The delays are above zero, so the refusal is due to the missing shots alone.
         c.m_shotList = {{nullptr, 1.0f}, {nullptr, 0.5f}};
       }},
      {"Cannot shot because loop is true and all AfterDelay of ShotList is zero.",
       [](ShotCtrl& c, ShotCtrlTest& t) {
         // The loop flag keeps its default of true, which this warning needs.
         c.m_shotList = {{t.Shot("a"), 0.0f}, {t.Shot("b"), 0.0f}};
       }},
  };
  for (const Case& c : cases) {
    ShotCtrl& ctrl = Controller();
    c.setUp(ctrl, *this);
    // Opened anew for each case just before the start, so a warning from an earlier case cannot
    // satisfy the check.
    engine::LogCapture capture;
    ctrl.StartShotRoutine();
    EXPECT_TRUE(capture.Contains(c.warning)) << c.warning;
    EXPECT_FALSE(ctrl.m_shooting);
    EXPECT_TRUE(journal.empty());
  }
}

TEST_F(ShotCtrlTest, StartingARunningControllerSaysAlreadyShootingAndChangesNothing) {
  ShotCtrl& ctrl = Controller();
  ctrl.m_shotList = {{Shot("a"), 1.0f}, {Shot("b"), 1.0f}};
  ctrl.StartShotRoutine();
  RunSeconds(0.5);
  engine::LogCapture capture;
  ctrl.StartShotRoutine();
  EXPECT_TRUE(capture.Contains("Already shooting."));
  EXPECT_TRUE(ctrl.m_shooting);
  RunSeconds(1.0);
  // "a" fires at 0 s and "b" at 1 s, and the clock now stands at 1.5 s. Had the second start at
  // 0.5 s begun the list again, another "a" would be in the journal.
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ShotCtrlTest, FiresItsListInOrderWithTheAfterDelaysAndFinishesWhenNotLooping) {
  ShotCtrl& ctrl = Controller();
  ctrl.m_loop = false;
  JournalShot* a = Shot("a");
  // A delay of 0 lets the next entry fire within the same call, so "a" and "b" come before any
  // frame. The empty entry fires nothing but its delay still counts: "c" comes at 0.5 + 0.5 = 1 s,
  // not at 0.5 s.
  ctrl.m_shotList = {{a, 0.0f}, {Shot("b"), 0.5f}, {nullptr, 0.5f}, {Shot("c"), 0.0f}};
  int finished = 0;
  ctrl.m_shotRoutineFinishedCallbackEvents.AddListener([&finished] { ++finished; });
  ctrl.StartShotRoutine();
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
  // The shot has been told which controller fired it.
  EXPECT_EQ(a->m_shotCtrl.Get(), &ctrl);
  RunSeconds(0.55);
  EXPECT_EQ(journal.size(), 2u);
  RunSeconds(0.5);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(ctrl.m_shooting);
}

TEST_F(ShotCtrlTest, LoopingGoesRoundTheListUntilStopped) {
  ShotCtrl& ctrl = Controller();
  ctrl.m_shotList = {{Shot("a"), 0.25f}, {Shot("b"), 0.25f}};
  ctrl.StartShotRoutine();
  // The shots fall at 0, 0.25, 0.5 and 0.75 s. The next is due at 1 s, so stopping at 0.9 s must
  // cancel a wait already under way.
  RunSeconds(0.9);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a", "b"}));
  ctrl.StopShotRoutine();
  EXPECT_FALSE(ctrl.m_shooting);
  RunSeconds(1.0);
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(ShotCtrlTest, AtRandomFiresEveryEntryOncePerPass) {
  ShotCtrl& ctrl = Controller();
  ctrl.m_loop = false;
  ctrl.m_atRandom = true;
  ctrl.m_shotList = {{Shot("a"), 0.1f}, {Shot("b"), 0.1f}, {Shot("c"), 0.1f}, {Shot("d"), 0.1f}};
  ctrl.StartShotRoutine();
  RunSeconds(1.0);
  std::vector<std::string> fired = journal;
  // The order is random, so the names are sorted before comparing. This checks that none is
  // missing or repeated within the pass.
  std::sort(fired.begin(), fired.end());
  EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_FALSE(ctrl.m_shooting);
}

TEST_F(ShotCtrlTest, StartsByItselfAfterItsDelay) {
  engine::GameObject& holder = engine.GetScene().CreateObject("ctrl");
  // Added directly and not through Controller, which turns the automatic start off. The delay and
  // the list are set after AddComponent and still take effect, as no frame has run yet.
  ShotCtrl& ctrl = *holder.AddComponent<ShotCtrl>();
  ctrl.m_startOnAwakeDelay = 1.0f;
  // The long delay keeps the loop from firing a second time before the check at 1.1 s.
  ctrl.m_shotList = {{Shot("a"), 5.0f}};
  RunSeconds(0.9);
  EXPECT_TRUE(journal.empty());
  RunSeconds(0.2);
  EXPECT_EQ(journal, std::vector<std::string>{"a"});
}

TEST_F(ShotCtrlTest, HidingTheControllerStopsIt) {
  ShotCtrl& ctrl = Controller();
  ctrl.m_shotList = {{Shot("a"), 0.5f}};
  ctrl.StartShotRoutine();
  ctrl.GetGameObject().SetActive(false);
  EXPECT_FALSE(ctrl.m_shooting);
  RunSeconds(2.0);
  // The one entry is the shot fired by the start itself. Hiding drops the wait for the next round.
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(ShotCtrlTest, DelaysZeroedWhileLoopingEndTheRoutineInsteadOfSpinning) {
  ShotCtrl& ctrl = Controller();
  ctrl.m_atRandom = true;
  ctrl.m_shotList = {{Shot("a"), 0.5f}};
  ctrl.StartShotRoutine();
  // A weapon sets the delay of its first shot; a random pass refills the work list from the list.
  ctrl.m_shotList[0].m_afterDelay = 0.0f;
  engine::LogCapture capture;
  // The second "a" fires at 0.5 s, now with a delay of 0. A looping pass without any delay has
  // nothing to wait for, so the routine must warn and end there.
  RunSeconds(0.6);
  EXPECT_TRUE(capture.Contains("Cannot shot because loop is true and all AfterDelay of ShotList is zero."));
  EXPECT_FALSE(ctrl.m_shooting);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "a"}));
}

}  // namespace
}  // namespace game::bullet_test
