// The lottery wheel; its spins come with the meta-game.
#pragma once

#include "game/ui/ClosablePanel.h"

namespace game {

class View_lottery : public ClosablePanel {};

}  // namespace game
