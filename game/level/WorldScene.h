// The world's part of the game's scene: the managers start-up adds to the root, the tables, the ship,
// the camera rig, the bullet services and the gold launcher, and the templates they use. The root
// and the test worlds build the world through it, in the same order.
#pragma once

#include "game/data/ConfigLoadManager.h"

namespace engine {
class GameObject;
}

namespace game {

class WorldScene {
 public:
  // Every template, sound and picture the world makes for itself, by name.
  static void RegisterResources();
  // The managers on `root` in the order their creation steps rely on, the tables, the music and the
  // ship with its weapon. When a table cannot be loaded it stops there and says why.
  static ConfigLoadResult Start(engine::GameObject& root);
  // The camera rig and the bullet services.
  static void BuildRigAndBullets();
  // The gold launcher, its two counters on the canvas and the point coins fly from on the menu.
  static void BuildGoldLauncher(engine::GameObject& canvas);
  // The managers alone, for worlds that load tables of their own.
  static void AddManagers(engine::GameObject& root);

 private:
  static void BuildShip();
};

}  // namespace game
