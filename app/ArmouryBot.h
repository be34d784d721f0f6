// The bot's hands for the weapons and cores: between levels it opens every weapon box it holds,
// equips the strongest weapon by the weapon table, buys a weapon property when that is the
// cheapest upgrade on offer, and opens every core box offered after a win.
#pragma once

#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace game {
class View_box_hexin;
class View_main;
}  // namespace game

namespace app {

// The core box's open button; null while it opens (the bot waits).
engine::GameObject* CoreBoxTarget(const game::View_box_hexin& p_box);
// On the main screen: the next tap of the weapon work, or null when there is none left.
engine::GameObject* ArmouryTarget(const engine::Ref<game::View_main>& p_main);

}  // namespace app
