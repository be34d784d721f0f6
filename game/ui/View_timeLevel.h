// Placeholder until its screen is written.
#pragma once

#include "game/ui/ViewPanel.h"

namespace game {

class View_timeLevel : public ViewPanel {};

}  // namespace game
