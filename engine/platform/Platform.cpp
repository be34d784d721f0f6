// The record of the platform requests and the hand-off to the desktop backend.
#include "engine/platform/Platform.h"

#include "engine/Log.h"

namespace engine {
namespace {

// Holds the platform state in one process-wide object and passes requests on to a backend if one
// is set. Addresses and clipboard texts are recorded first, so they can be read back even with no
// backend. Focus and visibility are plain flags set from outside; a change of visibility also
// calls the listener.
struct State {
  Platform::Backend* backend = nullptr;
  bool focused = true;
  bool visible = true;
  std::function<void(bool)> visibilityListener;
  std::vector<std::string> addresses;
  std::vector<std::string> clipboard;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

void Platform::SetBackend(Backend* backend) { Current().backend = backend; }

void Platform::OpenAddress(std::string_view url) {
  if (url.empty()) {
    Log::Warning("platform: no address to open");
    return;
  }
  State& state = Current();
  // An empty address has returned by now, so it is neither recorded nor passed on.
  state.addresses.emplace_back(url);
  if (state.backend != nullptr) state.backend->OpenAddress(state.addresses.back());
}

void Platform::SetClipboard(std::string_view text) {
  State& state = Current();
  state.clipboard.emplace_back(text);
  if (state.backend != nullptr) state.backend->SetClipboard(state.clipboard.back());
}

void Platform::Vibrate(int milliseconds) {
  State& state = Current();
  // Unlike the other requests this one leaves no record, and zero or negative durations are
  // dropped.
  if (state.backend != nullptr && milliseconds > 0) state.backend->Vibrate(milliseconds);
}

bool Platform::HasFocus() { return Current().focused; }

void Platform::SetFocus(bool focused) { Current().focused = focused; }

bool Platform::Visible() { return Current().visible; }

void Platform::SetVisible(bool visible) {
  State& state = Current();
  // Repeating the current value does not call the listener. The flag is stored before the call, so
  // Visible() already gives the new value inside it.
  if (state.visible == visible) return;
  state.visible = visible;
  if (state.visibilityListener) state.visibilityListener(visible);
}

void Platform::SetVisibilityListener(std::function<void(bool)> listener) {
  Current().visibilityListener = std::move(listener);
}

// Refers to the live list: later requests add to it and Reset empties it.
const std::vector<std::string>& Platform::OpenedAddresses() { return Current().addresses; }

const std::vector<std::string>& Platform::ClipboardTexts() { return Current().clipboard; }

// The backend stays set; clearing it takes SetBackend(nullptr).
void Platform::Reset() {
  State& state = Current();
  state.focused = true;
  state.visible = true;
  state.visibilityListener = nullptr;
  state.addresses.clear();
  state.clipboard.clear();
}

}  // namespace engine
