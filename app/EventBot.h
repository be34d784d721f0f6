// The bot's taps for the limited-time event: it takes a level's points on the result screen and
// trades the points for gold when the exchange screen offers it.
#pragma once

namespace engine {
class GameObject;
}

namespace app {

// The event's widget to tap next, topmost first; null when the event asks for nothing.
engine::GameObject* EventTarget();

}  // namespace app
