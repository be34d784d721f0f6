// An animation state machine as the game sees it: named states with their lengths, bool parameters,
// and the normalized time of the current state, advanced in game time.
#pragma once

#include "engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Only layer 0 exists; asking about another layer is logged.
class Animator : public Component {
 public:
  // The first state added is where the animator starts.
  void AddState(std::string name, float length);
  void AddBool(std::string name, bool value = false);

  // Enters the state from its start; an unknown name is logged and changes nothing.
  void Play(std::string_view state);
  // "" while there are no states.
  const std::string& CurrentStateName(int layer = 0) const;
  // Seconds.
  float CurrentStateLength(int layer = 0) const;
  // Lengths of the state played so far: 1 at its end, past 1 while it repeats.
  float CurrentStateNormalizedTime(int layer = 0) const;

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  void Update() override;

 private:
  struct State {
    std::string name;
    float length;
  };
  struct BoolParameter {
    std::string name;
    bool value;
  };

  const State* Current(int layer) const;
  void WarnNoBool(std::string_view name) const;

  std::vector<State> states_;
  std::vector<BoolParameter> bools_;
  size_t current_ = 0;
  double normalizedTime_ = 0.0;
};

}  // namespace engine
