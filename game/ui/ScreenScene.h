// The game's scene around its root: the platform services, the world's camera rig, bullet services
// and gold launcher, the canvas and every screen, and the resources they use.
#pragma once

#include <string>

namespace game {

class ScreenScene {
 public:
  // The layouts' localized texts, then the world's templates, sounds and pictures.
  static void RegisterResources();
  // Builds the objects after the root in their order. Returns the layout of a screen the game cannot
  // run without that could not be built; empty when every one was.
  static std::string Build();
};

}  // namespace game
