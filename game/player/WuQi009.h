// Lightning: the frost weapon's rhythm; its bullets hurt the blocks around them and stop them a moment.
#pragma once

#include "game/player/WuQi008.h"

namespace game {

class WuQi009 : public WuQi008 {};

}  // namespace game
