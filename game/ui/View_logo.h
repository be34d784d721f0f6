// Placeholder until its screen is written.
#pragma once

#include "game/ui/ViewPanel.h"

namespace game {

class View_logo : public ViewPanel {};

}  // namespace game
