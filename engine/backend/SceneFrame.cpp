// The scene is walked once: each object's renderers, and its text when it stands in the world.
#include "engine/backend/SceneFrame.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/backend/FrameBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"

namespace engine {
namespace {

// The default view until a level sets up its camera.
WorldView CurrentView(const Camera* camera) {
  if (camera == nullptr) return {};
  const Vector3 position = camera->GetTransform().Position();
  return {{position.x, position.z}, camera->OrthographicSize()};
}

}  // namespace

void SceneFrame::Build(FrameBuilder& frame, const Scene& scene, float aspect) {
  const Camera* const camera = Camera::Main();
  frame.Begin(CurrentView(camera), aspect);
  Canvas* canvas = nullptr;
  scene.ForEachObject([&](const GameObject& object) {
    frame.Add(object);
    if (!object.ActiveInHierarchy()) return;
    if (canvas == nullptr) canvas = object.GetComponent<Canvas>();
    Text* const label = object.GetComponent<Text>();
    if (label == nullptr || !label->Enabled() || camera == nullptr || object.GetComponent<RectTransform>() != nullptr) {
      return;
    }
    text_.Clear();
    WorldText::Add(*label, *camera, text_);
    frame.AddWorldQuads(text_, label->SortingLayer(), label->SortingOrder(), object.GetTransform().Position().y);
  });
  WorldText::Flush();
  canvas_.Clear();
  if (canvas != nullptr) canvas->Build(canvas_);
  frame.AddCanvas(canvas_);
  frame.Finish();
}

}  // namespace engine
