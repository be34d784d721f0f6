// Placeholder until its screen is written.
#pragma once

#include "game/ui/ViewPanel.h"

namespace game {

class View_prompt : public ViewPanel {};

}  // namespace game
