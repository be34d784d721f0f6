// A hidden page (or a minimised window): sound goes quiet, a running level pauses on the settings
// panel as the back key pauses it, and the record is saved, since a hidden page may never come back.
#pragma once

namespace engine {
class OpenAlBackend;
}

namespace app {

// Until the program ends; `sound` may be null.
void WatchPageVisibility(engine::OpenAlBackend* sound);
void OnPageVisibility(bool visible, engine::OpenAlBackend* sound);

}  // namespace app
