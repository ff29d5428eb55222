#pragma once
// A desktop for whole-program tests: an X server in memory with a window manager on it
// (Openbox: it closes the focused window on Alt+F4, moves focus, minimises and covers the
// display for fullscreen, as a player's desktop does), xdotool to act as the player, and the
// program running beside the test so that it can be signalled and waited for.
#include <sys/types.h>

#include <string>

#include "support/ProgramRun.h"

namespace oil::test {

class DesktopSession {
 public:
  DesktopSession(int width, int height);
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // Xvfb, Openbox, xdotool and xprop are all installed, and the first two running.
  bool available() const { return wm_ > 0; }
  std::string Environment() const { return display_.Environment(); }
  // xdotool ARGS on this desktop; its standard output.
  std::string Xdotool(const std::string& args) const;
  // The id of the game's window, once it is mapped (waits up to 15 seconds); "" if it never is.
  std::string WaitForWindow() const;
  // The window's size as "WIDTHxHEIGHT", from the window system.
  std::string WindowSize(const std::string& window) const;
  // xprop's line for one property of the window.
  std::string Property(const std::string& window, const std::string& name) const;

 private:
  XvfbDisplay display_;
  pid_t wm_ = -1;
};

// The program started in the background with `env` in front; its output goes to `log`.
class BackgroundProgram {
 public:
  BackgroundProgram(const std::string& program, const std::string& args, const std::string& env,
                    const std::string& log);
  ~BackgroundProgram();
  BackgroundProgram(const BackgroundProgram&) = delete;
  BackgroundProgram& operator=(const BackgroundProgram&) = delete;

  void Signal(int signal) const;
  // Waits for the end (killing the program after `seconds`); the exit code is -1 when it
  // was killed or died of a signal.
  ProgramRun Wait(int seconds);
  bool running();

 private:
  pid_t pid_ = -1;
  std::string log_;
  bool ended_ = false;
  int status_ = 0;
};

}  // namespace oil::test
