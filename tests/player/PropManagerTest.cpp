// Power-ups: the reach timeline of ShotSpeed_FanBei, the size event, one box per level, the timeout
// and blink, bouncing on the visible bounds, a drop's life ending with it, and the HUD bar.
#include "tests/player/ShipWorld.h"

#include "engine/ui/UiImage.h"
#include "game/player/BuffTimer.h"
#include "game/player/Prop.h"

namespace game::ship_test {
namespace {

// Paired with its negation where a test needs two drops at once: they lie at (4, 0, -6) and (-4,
// 0, 6), well apart.
constexpr engine::Vector3 kAside{4.0f, 0.0f, -6.0f};

class PropManagerTest : public ShipWorld {
 public:
  // The reach is read from the x scale of obj_atk, which is back at 1 once the effect has ended.
  float Reach() const { return ship->obj_atk->GetTransform().LocalScale().x; }
  // A drop that stays where it fell, out of the ship's way.
  Prop& Drop(PropType type, engine::Vector3 at = kAside) {
    // back() is the new drop only if Create accepted the type. A refused request, such as a second
    // Box, would give an older drop, or undefined behaviour on an empty cache.
    props->Create(type, at);
    Prop& prop = *props->_propCache.back();
    // The speed is zeroed after Create, so a test that needs the drop to move has to set _speed
    // again.
    prop._speed = 0.0f;
    return prop;
  }
  float Shown(const Prop& prop) const { return prop.animationP->GetTransform().LocalScale().x; }
  // A name without a list counts as 0, the same as an empty list.
  size_t Pooled(std::string_view name) const {
    const PoolByName<Prop>::List* list = props->PoolList(name);
    return list != nullptr ? list->size() : 0;
  }
};

// The second pickup, at 4 s, restarts the whole timeline: wide until about 9 s, middle until about
// 14 s. On the first pickup's clock the wide reach would already have ended at 5 s, so the value
// at 8.9 s tells the two apart.
TEST_F(PropManagerTest, ShotSpeedFanBeiPickedUpAgainKeepsTheWideReachFiveSecondsThenTheMiddleOneFive) {
  const double start = Now();
  props->GetProp(PropType::ShotSpeed_FanBei);
  RunUntil(start + 4.0);
  props->GetProp(PropType::ShotSpeed_FanBei);
  RunUntil(start + 8.9);
  EXPECT_NEAR(Reach(), 1.5f, 1e-3f);
  RunUntil(start + 13.9);
  EXPECT_NEAR(Reach(), 1.2f, 1e-3f);
  RunUntil(start + 14.6);
  EXPECT_NEAR(Reach(), 1.0f, 1e-3f);
  EXPECT_FALSE(props->ContainProp(PropType::ShotSpeed_FanBei));
}

// The event is raised at each pickup and once more at the end. The effect runs ten seconds from
// the second pickup at 5 s, so it ends at 15 s. Had the first pickup's end at 10 s still counted,
// three events would have been raised by 14.9 s.
TEST_F(PropManagerTest, EnemyBodyx2PickedUpTwiceGrowsTheBlocksTwiceAndShrinksThemOnce) {
  int raised = 0;
  props->event_prop_direnBianDa.AddListener([&raised] { ++raised; });
  const double start = Now();
  props->GetProp(PropType::EnemyBodyx2);
  RunUntil(start + 5.0);
  props->GetProp(PropType::EnemyBodyx2);
  RunUntil(start + 14.9);
  EXPECT_EQ(raised, 2);
  EXPECT_TRUE(props->ContainProp(PropType::EnemyBodyx2));
  RunUntil(start + 15.1);
  EXPECT_EQ(raised, 3);
  EXPECT_FALSE(props->ContainProp(PropType::EnemyBodyx2));
}

TEST_F(PropManagerTest, ALevelDropsOneBoxAtMostAndNoneOnceItHasOne) {
  props->Create(PropType::Box, kAside);
  props->Create(PropType::Box, -kAside);
  EXPECT_EQ(props->_propCache.size(), 1u);
  // The field is emptied first, so that the next refusal can only come from the level's box count.
  props->ClearAllProp();
  level->_get_box_count = 1;
  props->Create(PropType::Box, kAside);
  EXPECT_TRUE(props->_propCache.empty());
  level->_get_box_count = 0;
  props->Create(PropType::Box, kAside);
  EXPECT_EQ(props->_propCache.size(), 1u);
  // The cache still holds just the box, as this request adds no drop.
  props->Create(PropType::ZhaoHuanDuiYou, kAside);
  EXPECT_EQ(props->_propCache.size(), 1u);
}

TEST_F(PropManagerTest, ADropBlinksAfterTenSecondsAndIsGoneTwoSecondsAndAHalfLaterButABoxStays) {
  const double start = Now();
  Prop& prop = Drop(PropType::HuoLi_QiangHua);
  Prop& box = Drop(PropType::Box, -kAside);
  // RunUntil stops on the first frame at or past the given time, so each check keeps a margin of
  // 0.05 s around the change it looks for.
  RunUntil(start + 9.95);
  EXPECT_FALSE(prop.IsBlinking());
  EXPECT_EQ(Shown(prop), 1.0f);
  RunUntil(start + 10.05);
  EXPECT_TRUE(prop.IsBlinking());
  // The blink begins with its hidden half: the picture's scale is 0 on the first check after ten
  // seconds, while the object itself stays active.
  EXPECT_EQ(Shown(prop), 0.0f);
  RunUntil(start + 12.35);
  EXPECT_TRUE(prop.GetGameObject().ActiveSelf());
  RunUntil(start + 12.45);
  EXPECT_FALSE(prop.GetGameObject().ActiveSelf());
  // The timed-out drop went back to its pool and was not destroyed, so a later drop can reuse it.
  EXPECT_EQ(Pooled("Prop001"), 1u);
  EXPECT_TRUE(box.GetGameObject().ActiveSelf());
}

TEST_F(PropManagerTest, ADropTurnsBackAtTheVisibleBounds) {
  struct Case {
    engine::Vector3 at;
    engine::Vector3 heading;
    engine::Vector3 turned;
  };
  const Case cases[] = {
      {{-6.9f, 0.0f, 0.0f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}},
      {{6.9f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.5f}, {-0.5f, 0.0f, 0.5f}},
      {{0.0f, 0.0f, 12.1f}, {0.3f, 0.0f, 0.8f}, {0.3f, 0.0f, -0.8f}},
      {{0.0f, 0.0f, -12.1f}, {0.3f, 0.0f, -0.8f}, {0.3f, 0.0f, 0.8f}},
  };
  // Only the component that points outwards changes sign. At x = -6.9 the heading (-0.5, 0, 0.5)
  // becomes (0.5, 0, 0.5), so the drop keeps its way along the other axis.
  for (const Case& c : cases) {
    Prop& prop = Drop(PropType::ShotSpeed_FanBei, c.at);
    prop._speed = 3.0f;
    // The heading is set after Create and before the single frame, so that the turn depends on the
    // case alone.
    prop._direction = c.heading;
    StepFrame();
    EXPECT_EQ(prop._direction, c.turned);
  }
}

TEST_F(PropManagerTest, ADropClearedWithTheLevelTakesItsTimeoutAndBlinkAlong) {
  const double start = Now();
  Prop& first = Drop(PropType::HuoLi_QiangHua);
  RunUntil(start + 10.05);
  ASSERT_TRUE(first.IsBlinking());
  props->ClearAllProp();
  Prop& again = Drop(PropType::HuoLi_QiangHua);
  ASSERT_EQ(&again, &first) << "the pool hands out the same power-up";
  EXPECT_EQ(Shown(again), 1.0f);
  EXPECT_FALSE(again.IsBlinking());

  // The second life began at about 10.05 s and is cleared at 11 s. The third starts at 12 s in the
  // same object and may blink only from 22 s, so a blink seen at 21.5 s would come from the second
  // life's clock.
  RunUntil(start + 11.0);
  props->ClearAllProp();
  RunUntil(start + 12.0);
  Drop(PropType::HuoLi_QiangHua);
  RunUntil(start + 21.5);  // the cleared life would have timed out at 20.05
  EXPECT_FALSE(again.IsBlinking());
  EXPECT_TRUE(again.GetGameObject().ActiveSelf());
  props->ClearAllProp();
  // By 23 s the cleared second life would also have reached its end, near 22.4 s. A count of 1
  // shows that the object was put back once and not again by an old timeout.
  RunUntil(start + 23.0);
  EXPECT_EQ(Pooled("Prop001"), 1u);

  // The first of these drops takes the one idle object, which leaves the pool empty for the
  // second.
  Drop(PropType::HuoLi_QiangHua);
  Prop& second = Drop(PropType::HuoLi_QiangHua, -kAside);
  EXPECT_NE(&second, &again) << "with none idle a new one is made";
}

TEST_F(PropManagerTest, AHudBarDrainsOverTheEffectsTenSecondsAndThenLeavesItsSlot) {
  engine::GameObject& list = Scene().CreateObject("buffList");
  engine::GameObject& slot = Scene().CreateObject("slot", &list);
  engine::GameObject& bar = Scene().CreateObject("bar", &slot);
  engine::UiImage& image = *bar.AddComponent<engine::UiImage>();
  BuffTimer& timer = *bar.AddComponent<BuffTimer>();
  // The bar starts hidden and partly filled, so that Set has to both show it and refill it to
  // pass.
  image.SetFillAmount(0.3f);
  bar.SetActive(false);
  timer.Set();
  EXPECT_TRUE(bar.ActiveSelf());
  EXPECT_EQ(image.FillAmount(), 1.0f);
  RunSeconds(5.0);
  EXPECT_NEAR(image.FillAmount(), 0.5f, 0.01f);
  EXPECT_EQ(bar.GetTransform().Parent(), &slot.GetTransform());
  RunSeconds(5.1);
  EXPECT_FALSE(bar.ActiveSelf());
  // At the end the bar moves up from the slot to the slot's own parent, which leaves the slot
  // free.
  EXPECT_EQ(bar.GetTransform().Parent(), &list.GetTransform());
}

}  // namespace
}  // namespace game::ship_test
