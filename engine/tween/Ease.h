// The ease curves tweens shape their progress with.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t { Linear, OutExpo, OutBounce, InBack, OutSine, OutQuint };

// Maps progress t in [0, 1] to eased progress; every curve gives 0 at 0 and 1 at 1 (InBack dips below 0 on the way).
float Evaluate(Ease ease, float t);

}  // namespace engine
