// The field's drawing layers, bottom to top; the HUD and the screens are drawn over all of them.
// Within a layer the sorting order decides, so a block's label is drawn with its block.
#pragma once

namespace game::DrawLayers {

constexpr int kGround = 0;  // floor, background, borders, walls, hazards
constexpr int kDoor = 1;
constexpr int kBlocks = 2;   // blocks and bosses with their labels, their links and the boss's fires
constexpr int kShip = 3;     // the ship, its gear, core and weapon
constexpr int kBullets = 4;  // weapon and enemy bullets, the laser
constexpr int kEffects = 5;
constexpr int kCoins = 6;  // what drops on the field to be picked up
constexpr int kWorldTexts = 7;

}  // namespace game::DrawLayers
