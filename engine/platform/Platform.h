// The phone's services beyond the settings store: opening an address, the clipboard and whether the
// game has the focus. Every request is recorded, so tests see what the game asked for; a desktop
// build hands them on to its backend, headless keeps only the record.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Platform {
 public:
  // What a desktop build does for real.
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual void OpenAddress(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    // Where the device can; the desktop cannot.
    virtual void Vibrate(int /*milliseconds*/) {}
  };
  // Null: headless, nothing leaves the process.
  static void SetBackend(Backend* backend);

  static void OpenAddress(std::string_view url);
  static void SetClipboard(std::string_view text);
  static void Vibrate(int milliseconds);
  // Headless is always focused unless a test says otherwise; the window reports its own.
  static bool HasFocus();
  static void SetFocus(bool focused);
  // A hidden page or a minimised window: the game keeps its state but nobody sees or hears it.
  // The listener hears each change at once (a hidden page runs no more frames).
  static bool Visible();
  static void SetVisible(bool visible);
  static void SetVisibilityListener(std::function<void(bool visible)> listener);

  // Every address opened and every text put on the clipboard, oldest first.
  static const std::vector<std::string>& OpenedAddresses();
  static const std::vector<std::string>& ClipboardTexts();
  // Forgets the record and gives the focus back (between tests).
  static void Reset();
};

}  // namespace engine
