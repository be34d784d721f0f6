// Placeholder until its screen is written.
#pragma once

#include "game/ui/ViewPanel.h"

namespace game {

class View_teach_bt : public ViewPanel {};

}  // namespace game
