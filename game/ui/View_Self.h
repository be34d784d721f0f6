// The sell confirmation of a weapon; its yes and no come with the meta-game.
#pragma once

#include "game/ui/ClosablePanel.h"

namespace game {

class View_Self : public ClosablePanel {};

}  // namespace game
