// The handler only stores the signal's number; the loops read it between frames.
#include "engine/platform/StopSignal.h"

#include <csignal>

namespace engine {
namespace {

volatile std::sig_atomic_t received = 0;

void OnStop(int signal) { received = signal; }

}  // namespace

void StopSignal::Install() {
  struct sigaction action {};
  action.sa_handler = OnStop;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool StopSignal::Requested() { return received != 0; }

int StopSignal::Number() { return received; }

void StopSignal::Set(int signal) { received = signal; }

}  // namespace engine
