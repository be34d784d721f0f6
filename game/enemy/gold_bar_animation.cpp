// The idle-income fill bar.
#include "game/enemy/gold_bar_animation.h"

#include "engine/Time.h"
#include "engine/ui/UiImage.h"

namespace game {

void gold_bar_animation::Reset() {
  value_ = 0.0f;
  if (engine::UiImage* bar = image.Get()) bar->SetFillAmount(0.0f);
}

// The value keeps growing past 1; the image clamps what it shows.
void gold_bar_animation::Update() {
  value_ += kFillPerSecond * engine::Time::DeltaTime();
  if (engine::UiImage* bar = image.Get()) bar->SetFillAmount(value_);
}

}  // namespace game
