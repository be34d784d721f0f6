// The game's pictures, all drawn by the program: one registry of sprite names under "Image/", each
// with the recipe that draws it, and the packing of the drawn pictures onto atlas pages.
#pragma once

#include "engine/render/Image.h"

#include <string_view>
#include <vector>

namespace engine {
class TextureAtlas;
}

namespace game {

// A sprite's width and height are its size where it is shown: world pictures are 100 (one world
// unit at the renderer's 100 pixels a unit, before the object's scale), screen pictures are in
// canvas reference pixels. Each picture is drawn at its own resolution, which may differ.
//
// Renderers keep their own copy of a sprite, so a copy taken before packing stays unpacked and is
// drawn as a plain colour. The program therefore packs once, right after its window opens and before
// the game's root, templates or screens exist; headless runs never draw and never pack.
//
// Besides the pictures the game names, the screens have their own: ui_panel and ui_button_green,
// _blue, _yellow (128 pixels, nine-slice borders of 40), ui_close, ui_star, ui_lock, ui_new,
// ui_red_point, ui_bar_back and ui_bar_fill, ui_boss, ui_settings, ui_video, ui_home, ui_sound,
// ui_music, diamond, ticket, lottery_wheel with lottery_selected (its top sector lit) and
// lottery_pointer, event_point and event_exchange, and logo.
class GameArt {
 public:
  static constexpr std::string_view kFolder = "Image/";
  static constexpr int kWorldSize = 100;
  static constexpr int kPageSize = 2048;

  // Every picture name, without the folder.
  static std::vector<std::string_view> Names();
  // Registers every name with its recipe and size, unpacked (so registering again after packing
  // forgets the packing); draws nothing, so it is cheap.
  static void RegisterAll();
  // The picture of a recipe (square, at the recipe's resolution); empty, with a log line, for a
  // recipe that does not exist.
  static engine::Image Draw(std::string_view recipe);
  // The resolution a recipe draws at; 0 for one that does not exist.
  static int Resolution(std::string_view recipe);
  // Draws every picture onto the atlas, commits its pages, and registers every sprite again, packed.
  static void PackAll(engine::TextureAtlas& atlas);
};

}  // namespace game
