// A particle effect as the game sees it: plays for its duration in game time, or loops.
#pragma once

#include "engine/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }
  bool Looping() const { return looping_; }
  void SetLooping(bool looping) { looping_ = looping; }
  // Plays each time its object becomes active.
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // From the start; with children, the particle systems below it in the hierarchy too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  // A non-looping system stops by itself once its duration has passed.
  bool IsPlaying() const { return playing_; }
  // Seconds into the current play (within the current loop when looping).
  float Time() const { return static_cast<float>(time_); }
  // As a sprite's: the layer first, then the order within it.
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetPlaying(bool playing, bool withChildren);

  float duration_ = 5.0f;
  double time_ = 0.0;  // summed in double so a second of frames makes a whole second
  bool looping_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
