// Callback lists: what a callback does to its own list takes effect from the next raise.
#include "engine/CallbackList.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(CallbackList, ChangesMadeDuringARaiseTakeEffectFromTheNextOne) {
  struct Case {
    const char* name;
    void (*change)(CallbackList<std::string*>& list);
    const char* first;   // what the raise that changes the list calls
    const char* second;  // what the next raise calls
  };
  const Case cases[] = {
      {"adds one", [](CallbackList<std::string*>& l) { l.AddListener([](std::string* s) { *s += "c"; }); }, "ab",
       "abc"},
      {"removes all", [](CallbackList<std::string*>& l) { l.RemoveAllListeners(); }, "ab", ""},
      {"sets one", [](CallbackList<std::string*>& l) { l.Set([](std::string* s) { *s += "d"; }); }, "ab", "d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CallbackList<std::string*> list;
    bool changed = false;
    list.AddListener([&](std::string* s) {
      *s += "a";
      if (!changed) c.change(list);
      changed = true;
    });
    list.AddListener([](std::string* s) { *s += "b"; });
    std::string calls;
    list.Invoke(&calls);
    EXPECT_EQ(calls, c.first);
    calls.clear();
    list.Invoke(&calls);
    EXPECT_EQ(calls, c.second);
  }
}

TEST(CallbackList, ACopyKeepsItsOwnCallbacks) {
  CallbackList<int&> list;
  list.AddListener([](int& n) { n += 1; });
  CallbackList<int&> copy = list;
  copy.AddListener([](int& n) { n += 10; });
  int n = 0;
  list.Invoke(n);
  EXPECT_EQ(n, 1);
  copy.Invoke(n);
  EXPECT_EQ(n, 12);
}

}  // namespace
}  // namespace engine
