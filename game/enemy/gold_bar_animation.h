// The small fill bar of the idle-income display: fills in 10 seconds, emptied on refresh.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace game {

class gold_bar_animation : public engine::Component {
 public:
  engine::Ref<engine::UiImage> image;  // a filled image

  float _value() const { return value_; }
  void Reset();
  void Update() override;

 private:
  static constexpr float kFillPerSecond = 0.1f;

  float value_ = 0.0f;
};

}  // namespace game
