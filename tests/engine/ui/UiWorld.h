// A canvas on a headless engine, widgets placed by their bottom-left corner and size, a pointer to
// drive, and a listener that writes down every pointer event it gets.
#pragma once

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"

#include <string>
#include <vector>

namespace engine {

using Journal = std::vector<std::string>;

// Stands in for the game's UIEventListener: an EventTrigger that only listens.
class Listener : public EventTrigger {
 public:
  explicit Listener(Journal& journal) : journal_(journal) {}
  void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
  void OnPointerExit(const PointerEventData&) override { Note("exit"); }
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }
  void OnBeginDrag(const PointerEventData&) override { Note("beginDrag"); }
  void OnDrag(const PointerEventData&) override { Note("drag"); }
  void OnEndDrag(const PointerEventData&) override { Note("endDrag"); }
  void OnDrop(const PointerEventData&) override { Note("drop"); }

 private:
  void Note(const char* what) { journal_.push_back(GetGameObject().Name() + "." + what); }
  Journal& journal_;
};

class UiWorld {
 public:
  Scene& scene() { return engine.GetScene(); }

  // Anchored at the parent's bottom left, pivot there too, so `corner` is the offset from it.
  GameObject& Widget(std::string name, Vector2 corner, Vector2 size, GameObject* parent = nullptr) {
    GameObject& object = scene().CreateObject(std::move(name), parent != nullptr ? parent : &canvasObject);
    RectTransform* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(corner);
    rect->SetSizeDelta(size);
    return object;
  }

  // Each pointer step is one frame, as the backend feeds one event batch per frame.
  void Press(Vector2 at) {
    Input::Press(at);
    engine.StepFrame();
  }
  void Move(Vector2 to) {
    Input::Move(to);
    engine.StepFrame();
  }
  void Release(Vector2 at) {
    Input::Release(at);
    engine.StepFrame();
  }
  void Tap(Vector2 at) {
    Press(at);
    Release(at);
  }

  const std::vector<Quad>& Draw() {
    canvas.Build(drawList);
    return drawList.Quads();
  }

  Engine engine;
  GameObject& canvasObject = scene().CreateObject("Canvas");
  Canvas& canvas = *canvasObject.AddComponent<Canvas>();
  DrawList drawList;
};

}  // namespace engine
