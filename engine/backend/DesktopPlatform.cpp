// xdg-open runs with the address as its only argument, without a shell, so no address can run a
// command; GLFW holds the clipboard.
#include "engine/backend/DesktopPlatform.h"

#include "engine/Log.h"

#include <GLFW/glfw3.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine {

void DesktopPlatform::OpenAddress(const std::string& url) {
  ReapOpeners();
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failure != 0) {
    Log::Warning("platform: cannot run xdg-open for {}: {}", url, std::strerror(failure));
    return;
  }
  openers_.push_back(child);
}

void DesktopPlatform::SetClipboard(const std::string& text) { glfwSetClipboardString(nullptr, text.c_str()); }

void DesktopPlatform::ReapOpeners() {
  std::erase_if(openers_, [](pid_t child) {
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG);
    return done == child || (done < 0 && errno != EINTR);
  });
}

}  // namespace engine
