// The engine's context: one value of a type per engine, made on first use, ended after the scene.
#include "engine/Engine.h"

#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string>* journal = nullptr;

struct Tally {
  int value = 0;
  ~Tally() { journal->push_back("tally ends"); }
};

struct Marks {
  ~Marks() { journal->push_back("marks end"); }
};

// Reads the tally as the scene's teardown destroys it.
class TallyReader : public Component {
 public:
  void OnDestroy() override {
    journal->push_back("reader sees " + std::to_string(Engine::Current().Context<Tally>().value));
  }
};

class EngineContextTest : public ::testing::Test {
 protected:
  EngineContextTest() { journal = &events; }
  ~EngineContextTest() override { journal = nullptr; }

  std::vector<std::string> events;
};

TEST_F(EngineContextTest, EachEngineHasItsOwnValueOfAType) {
  Engine outer;
  outer.Context<Tally>().value = 3;
  EXPECT_EQ(&outer.Context<Tally>(), &outer.Context<Tally>());
  {
    Engine inner;
    EXPECT_EQ(inner.Context<Tally>().value, 0);
    inner.Context<Tally>().value = 5;
  }
  EXPECT_EQ(outer.Context<Tally>().value, 3);
}

TEST_F(EngineContextTest, ValuesEndAfterTheScenesObjectsInTheReverseOrderOfTheirMaking) {
  {
    Engine engine;
    engine.Context<Tally>().value = 7;
    engine.Context<Marks>();
    engine.GetScene().CreateObject("reader").AddComponent<TallyReader>();
  }
  EXPECT_EQ(events, (std::vector<std::string>{"reader sees 7", "marks end", "tally ends"}));
}

}  // namespace
}  // namespace engine
