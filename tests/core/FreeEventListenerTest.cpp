// Observable events: order, initial call, duplicates, removal, destroyed listeners.
#include "game/core/FreeEventListener.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// Checks how FreeEventListener keeps and runs its listeners. Each listener appends its mark to
// this shared string, so one comparison shows who ran, how often and in what order. The fixture
// empties it before each test; within a test the text keeps growing unless the test clears it.
std::string calls;

struct Screen {
  char mark;
  void Refresh() { calls += mark; }
  void Show(int32_t v) { calls += mark + std::to_string(v); }
};

class ListeningComponent : public engine::Behaviour {
 public:
  void Refresh() { calls += 'c'; }
};

class FreeEventListenerTest : public ::testing::Test {
 protected:
  FreeEventListenerTest() { calls.clear(); }
  Screen a{'a'};
  Screen b{'b'};
  FreeEventListener event;
};

TEST_F(FreeEventListenerTest, RaiseWithNoListenersDoesNothing) {
  event.SendEvent();
  event.SendEvent(7);
  event.SendEvent(int64_t{1}, std::string("x"));
  EXPECT_EQ(calls, "");
}

TEST_F(FreeEventListenerTest, InitialCallRunsTheWholeListInOrder) {
  event.AddListener(Delegate<>(&b, &Screen::Refresh), false);
  EXPECT_EQ(calls, "");
  // The initial call reaches the whole list, not just the newcomer: b was added silently, yet
  // adding a yields "ba".
  event.AddListener(Delegate<>(&a, &Screen::Refresh), true);
  EXPECT_EQ(calls, "ba");
  event.SendEvent();
  EXPECT_EQ(calls, "baba");
}

TEST_F(FreeEventListenerTest, DuplicatesRunTwiceAndOneRemovalLeavesOne) {
  event.AddListener(Delegate<>(&a, &Screen::Refresh), false);
  event.AddListener(Delegate<>(&b, &Screen::Refresh), false);
  event.AddListener(Delegate<>(&a, &Screen::Refresh), false);
  event.SendEvent();
  EXPECT_EQ(calls, "aba");
  // Removal goes by equality of target and method, so a newly made Delegate finds the stored one.
  event.RemoveListener(Delegate<>(&a, &Screen::Refresh));
  calls.clear();
  event.SendEvent();
  EXPECT_EQ(calls, "ab");  // the last copy went
  event.RemoveListener(Delegate<>(&b, &Screen::Refresh));
  calls.clear();
  event.SendEvent();
  EXPECT_EQ(calls, "a");
}

TEST_F(FreeEventListenerTest, ListsBySignatureAreIndependent) {
  event.AddListener(Delegate<int32_t>(&a, &Screen::Show));
  event.AddListener(Delegate<>(&b, &Screen::Refresh), false);
  // The argument type picks the list: an int32_t runs only Show, and the listener without
  // parameters stays quiet.
  event.SendEvent(5);
  EXPECT_EQ(calls, "a5");
  event.Clear();
  event.SendEvent(5);
  event.SendEvent();
  EXPECT_EQ(calls, "a5");
}

TEST_F(FreeEventListenerTest, ListenerOfADestroyedComponentIsNeverCalled) {
  engine::Engine engine;
  auto& object = engine.GetScene().CreateObject("screen");
  auto* listener = object.AddComponent<ListeningComponent>();
  event.AddListener(Delegate<>(listener, &ListeningComponent::Refresh), true);
  EXPECT_EQ(calls, "c");
  engine.GetScene().Destroy(object);
  // The frame step lets the destruction take effect before sending. The test never removes the
  // listener itself, so a send after the component is gone must still be harmless.
  engine.StepFrame();
  event.SendEvent();
  EXPECT_EQ(calls, "c");
}

}  // namespace
}  // namespace game
