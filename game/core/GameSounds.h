// The game's sounds, registered under "Audio/" at start-up and synthesised when first played on a device.
#pragma once

#include <array>
#include <string_view>

namespace game {

class GameSounds {
 public:
  // Every sound the game plays; "bgmusic" is the looping music. The recipes in GameSounds.cpp
  // follow this order.
  static constexpr std::array<std::string_view, 29> kNames = {
      "bgmusic",
      "Sound_ui_dianji",
      "Sound_open",
      "zbloading",
      "Prop",
      "Laser_Shoot2_",
      "bome3",
      "Sound_biubiulaser",
      "WuQi002Bomb",
      "Sound_spinportal",
      "Sound_laser",
      "FWQ5",
      "Sound_powerCharmboom",
      "Sound_LightningExplosion",
      "B01_1",
      "B01_3",
      "B01_4",
      "B02_1",
      "B02_2",
      "B02_4",
      "B05_1",
      "B05_2",
      "B05_4",
      "Sound_money",
      "Sound_death",
      "warning",
      "Sound_maichu",
      "Sound_ui_01",
      "Sound_button_04",
  };
  static constexpr std::string_view kMusic = "bgmusic";

  // Registers every clip (again), its samples made when first asked for; call before the music starts.
  static void RegisterAll();
};

}  // namespace game
