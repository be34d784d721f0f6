// Placeholder until its screen is written.
#pragma once

#include "game/ui/ClosablePanel.h"

namespace game {

class View_getWuQi : public ClosablePanel {};

}  // namespace game
