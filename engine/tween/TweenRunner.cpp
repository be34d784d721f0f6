// The tween pass of the frame.
#include "engine/tween/TweenRunner.h"

namespace engine {

void TweenRunner::Update(float, float) {}

}  // namespace engine
