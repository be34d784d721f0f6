// Line strip edits.
#include "engine/render/LineRenderer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

// Replaces one point in place. The range check precedes the cast to size_t, which would turn a
// negative index into a huge one.
void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= PositionCount()) {
    Log::Warning("line on '{}' has no point {} (it has {})", GetGameObject().Name(), index, PositionCount());
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

}  // namespace engine
