// Widget and contact adapters: one per object, tap order, forwarding only to filled lists.
#include "game/core/Trigger2DEventListener.h"
#include "game/core/TriggerEventListener.h"
#include "game/core/UIEventListener.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Drives the widget and contact adapters by calling their handlers directly, with no real input or
// physics. These empty collider types exist only to be passed as the other party of a contact. Get
// attaches an adapter to an object or returns the one already there; listeners then go into its
// lists, and each handler forwards to its own list.
struct TestCollider : engine::Collider {};
struct TestCollider2D : engine::Collider2D {};

TEST(UIEventListener, GetReturnsTheOneAdapterOfAnObject) {
  engine::Engine engine;
  auto& button = engine.GetScene().CreateObject("button");
  UIEventListener* first = UIEventListener::Get(button);
  EXPECT_EQ(UIEventListener::Get(button), first);
  // The second Get added nothing: the adapter is still the object's only component.
  EXPECT_EQ(button.ComponentCount(), 1);
}

TEST(UIEventListener, TapCallsClickListThenNoParameterList) {
  engine::Engine engine;
  auto& button = engine.GetScene().CreateObject("button");
  UIEventListener* listener = UIEventListener::Get(button);
  std::string calls;
  listener->onPointerClickNoParameter.AddListener([&] { calls += "n"; });
  listener->OnPointerClick({});  // only a no-parameter listener: still called
  EXPECT_EQ(calls, "n");
  listener->onPointerClick.AddListener(
      [&](const engine::PointerEventData& d) { calls += "c" + std::to_string(d.clickCount); });
  engine::PointerEventData tap;
  tap.clickCount = 1;
  listener->OnPointerClick(tap);
  // The first "n" is from the earlier tap. This tap adds "c1" and then "n", although the
  // no-parameter listener was subscribed first: the order of the lists decides, not that of
  // subscribing.
  EXPECT_EQ(calls, "nc1n");
  listener->OnPointerDown(tap);  // nothing subscribed
  EXPECT_EQ(calls, "nc1n");
}

TEST(TriggerEventListener, ForwardsContactsAndSetReplacesTheList) {
  engine::Engine engine;
  auto& gear = engine.GetScene().CreateObject("gear");
  auto& block = engine.GetScene().CreateObject("Enemy001");
  TestCollider* other = block.AddComponent<TestCollider>();
  TriggerEventListener* listener = TriggerEventListener::Get(gear);
  EXPECT_EQ(TriggerEventListener::Get(gear), listener);
  std::string calls;
  listener->mTriggerEnter.AddListener([&](engine::Collider& c) { calls += "e:" + c.GetGameObject().Name() + " "; });
  listener->mTriggerEnter.AddListener([&](engine::Collider&) { calls += "e2 "; });
  // Set on a list that is still empty works like adding the first listener.
  listener->mTriggerExit.Set([&](engine::Collider&) { calls += "x "; });
  // Calls go through the base class, so they reach the adapter's overrides by virtual dispatch.
  engine::Component& asComponent = *listener;
  asComponent.OnTriggerEnter(*other);
  // Nothing listens for stay, so this contact leaves no mark in the text.
  asComponent.OnTriggerStay(*other);
  asComponent.OnTriggerExit(*other);
  EXPECT_EQ(calls, "e:Enemy001 e2 x ");
  // Set drops both earlier enter listeners, so the next contact adds "only" and neither "e:" nor
  // "e2".
  listener->mTriggerEnter.Set([&](engine::Collider&) { calls += "only "; });
  asComponent.OnTriggerEnter(*other);
  EXPECT_EQ(calls, "e:Enemy001 e2 x only ");
}

TEST(Trigger2DEventListener, ForwardsTwoDimensionalContactsOnly) {
  engine::Engine engine;
  auto& counter = engine.GetScene().CreateObject("gold");
  TestCollider2D* coin = engine.GetScene().CreateObject("coin").AddComponent<TestCollider2D>();
  Trigger2DEventListener* listener = Trigger2DEventListener::Get(counter);
  int entered = 0;
  listener->mTriggerEnter.AddListener([&](engine::Collider2D&) { ++entered; });
  engine::Component& asComponent = *listener;
  // The 2D handler is separate from the 3D one and passes a Collider2D, hence the collider type of
  // its own.
  asComponent.OnTriggerEnter2D(*coin);
  EXPECT_EQ(entered, 1);
}

}  // namespace
}  // namespace game
