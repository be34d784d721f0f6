// Where the back key goes: to the topmost shown panel, which says what back means there.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Offers the back key to the shown panels under `root`, topmost first (the drawing order: a later
// sibling and a child are above), until one takes it. False when none did.
bool RouteBackKey(engine::GameObject& root);

}  // namespace game
