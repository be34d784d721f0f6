// The core box offered after a win; its opening comes with the meta-game.
#pragma once

#include "game/ui/ClosablePanel.h"

namespace game {

class View_box_hexin : public ClosablePanel {};

}  // namespace game
