// A skeletal animation as the game sees it: named animations with their lengths, the one playing on
// track 0, whether it loops, and its time, advanced in game time.
#pragma once

#include "engine/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonAnimation : public Component {
 public:
  void AddAnimation(std::string name, float length);
  // What Initialize plays; "" for nothing.
  void SetStartingAnimation(std::string name, bool loop);
  // Back to the starting animation from its start (also when the component wakes).
  void Initialize();

  // Only track 0 exists. An unknown name or another track is logged and changes nothing.
  bool SetAnimation(int track, std::string_view name, bool loop);
  // "" while nothing plays.
  const std::string& AnimationName() const { return current_; }
  bool Loop() const { return loop_; }
  // Seconds since the animation began; it keeps counting past the end.
  float Time() const { return static_cast<float>(time_); }
  // Seconds; 0 while nothing plays.
  float AnimationLength() const;
  // A non-looping animation that has reached its end.
  bool IsComplete() const;

  void Awake() override { Initialize(); }
  void Update() override;

 private:
  struct Animation {
    std::string name;
    float length;
  };
  const Animation* Find(std::string_view name) const;

  std::vector<Animation> animations_;
  std::string starting_;
  bool startingLoop_ = false;
  std::string current_;
  bool loop_ = false;
  double time_ = 0.0;
};

}  // namespace engine
