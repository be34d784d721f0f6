// Pointer sampling.
#include "engine/Input.h"

#include "engine/Engine.h"

namespace engine {
namespace {
// Turns queued pointer events into one state per frame. The static feeders only append to the
// running engine's queue; BeginFrame replays it in order and empties it, so a press fed in
// mid-frame shows from the next input step. Queries and feeders alike need a current engine.
InputState& State() { return Engine::Current().GetInputState(); }
}  // namespace

void InputState::BeginFrame() {
  // These three last a single frame, while held and position carry over.
  down = false;
  up = false;
  back = false;
  for (const PointerEvent& event : queued) {
    if (event.kind == PointerEventKind::Back) {
      back = true;
      // PressBack queues an empty position, which must not overwrite the pointer's.
      continue;
    }
    position = event.position;
    switch (event.kind) {
      case PointerEventKind::Press:
        // A Press and Release queued together leave down and up true but held false, so a quick
        // tap still shows.
        down = !held;
        held = true;
        break;
      case PointerEventKind::Release:
        up = held;
        held = false;
        break;
      case PointerEventKind::Move:
      case PointerEventKind::Back:
        break;
    }
  }
  queued.clear();
}

bool Input::PointerDown() { return State().down; }
bool Input::PointerHeld() { return State().held; }
bool Input::PointerUp() { return State().up; }
Vector2 Input::PointerPosition() { return State().position; }
bool Input::BackPressed() { return State().back; }
bool Input::MultiTouchEnabled() { return State().multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouchEnabled = enabled; }
void Input::Press(Vector2 position) { State().queued.push_back({PointerEventKind::Press, position}); }
void Input::Move(Vector2 position) { State().queued.push_back({PointerEventKind::Move, position}); }
void Input::Release(Vector2 position) { State().queued.push_back({PointerEventKind::Release, position}); }
void Input::PressBack() { State().queued.push_back({PointerEventKind::Back, {}}); }

}  // namespace engine
