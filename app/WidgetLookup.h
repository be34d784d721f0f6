// The bots' widget lookups by path, asked for every frame on the same screens: each answer is kept
// and looked up again only when it no longer holds.
#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

// As engine::UiLayout::FindObject (a missing widget is logged each time), but a widget found before is
// handed back while it lives, keeps its name and still lies under `screen`; a rebuilt screen is a new
// object and starts afresh.
engine::GameObject* FindWidget(const engine::GameObject& screen, std::string_view path);

}  // namespace app
