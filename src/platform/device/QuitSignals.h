#pragma once
// SIGTERM, SIGINT and SIGHUP end the program as closing its window does: the handler only
// notes the signal, and the frame loop, between two frames, lets the game keep its progress
// and ends. A save under way is never cut off, and a second signal during it changes nothing.
namespace oil {

class QuitSignals {
 public:
  // Takes the three signals over (and gives the old handlers back on Uninstall).
  static void Install();
  static void Uninstall();
  // The signal that arrived since the last call, or 0; clears it.
  static int Take();
};

}  // namespace oil
