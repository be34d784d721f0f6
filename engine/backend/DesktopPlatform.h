// The desktop's platform services: addresses open in the desktop's browser through xdg-open, texts
// go to the window system's clipboard.
#pragma once

#include "engine/platform/Platform.h"

#include <sys/types.h>

#include <vector>

namespace engine {

class DesktopPlatform : public Platform::Backend {
 public:
  void OpenAddress(const std::string& url) override;
  // Needs the window's GLFW to be initialised.
  void SetClipboard(const std::string& text) override;

 private:
  // Collects the openers that have finished, so none is left a zombie; the rest are init's at exit.
  void ReapOpeners();

  std::vector<pid_t> openers_;
};

}  // namespace engine
