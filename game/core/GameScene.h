// The game's one scene: the root and the objects placed around it (camera rig, bullet services,
// screens, the gold launcher and its counters), and the templates, sounds and pictures they use.
#pragma once

namespace game {

class God;

class GameScene {
 public:
  // Every template, sound and picture the game makes for itself, by name.
  static void RegisterResources();
  // The root first (it runs the start-up sequence), then the scene's other objects. Returns the root;
  // when its start-up failed, nothing else is built.
  static God& Build();
};

}  // namespace game
