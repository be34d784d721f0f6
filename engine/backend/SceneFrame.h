// One frame of the scene as the renderer takes it: the world as the main camera sees it, with the
// texts that stand in it drawn among its sprites, then the screens' canvas over all of it.
#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class FrameBuilder;
class Scene;

class SceneFrame {
 public:
  // `aspect`: the picture's width / height.
  void Build(FrameBuilder& frame, const Scene& scene, float aspect);

 private:
  DrawList text_;  // one world text at a time
  DrawList canvas_;
};

}  // namespace engine
