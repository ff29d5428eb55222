/*
 * Swaps in a handler that stores the latest signal's number, which Take hands over and clears, and
 * puts the old handlers back on Uninstall.
 */
#include "platform/device/QuitSignals.h"

#include <csignal>

namespace oil {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile std::sig_atomic_t arrived = 0;
struct sigaction previous[3];
bool installed = false;

extern "C" void NoteSignal(int signal) { arrived = signal; }

}  // namespace

void QuitSignals::Install() {
  // A second pass would save NoteSignal itself as the previous handler, and Uninstall could no
  // longer restore the old ones.
  if (installed) return;
  struct sigaction action = {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &previous[i]);
  installed = true;
  arrived = 0;
}

void QuitSignals::Uninstall() {
  if (!installed) return;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous[i], nullptr);
  installed = false;
}

int QuitSignals::Take() {
  int s = arrived;
  arrived = 0;
  return s;
}

}  // namespace oil
