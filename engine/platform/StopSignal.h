// SIGINT and SIGTERM as a request to stop: the loops end at the next frame and the game saves first,
// as when the window is closed.
#pragma once

namespace engine {

class StopSignal {
 public:
  // Installs the handlers. A second signal of the same kind gets the default action (ends the
  // process at once), so a game stuck in a frame can still be stopped.
  static void Install();
  static bool Requested();
  // The signal that asked; 0 when none did.
  static int Number();
  // For tests: as if `signal` had arrived, or (0) as if none had.
  static void Set(int signal);
};

}  // namespace engine
