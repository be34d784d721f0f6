// The widget event adapter.
#include "game/core/UIEventListener.h"

#include "engine/GameObject.h"

namespace game {

// A click is raised twice: first to subscribers that take the event data, then to the
// parameterless ones.
UIEventListener* UIEventListener::Get(engine::GameObject& go) { return go.GetOrAddComponent<UIEventListener>(); }

void UIEventListener::OnPointerClick(const engine::PointerEventData& data) {
  Raise(onPointerClick, data);
  onPointerClickNoParameter.Invoke();
}

}  // namespace game
