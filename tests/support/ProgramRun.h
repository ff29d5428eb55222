#pragma once
// Runs built programs as a user runs them, and gives them a display of their own.
#include <sys/types.h>

#include <string>

namespace oil::test {

struct ProgramRun {
  int exitCode;
  std::string output;  // stdout and stderr
};

// `program args` with `env` (VAR=value ...) in front, through the shell.
ProgramRun RunProgram(const std::string& program, const std::string& args,
                      const std::string& env = "");

// An X server in memory (Xvfb) on a display number no other server uses, stopped when the
// object goes. available() is false where Xvfb is not installed.
class XvfbDisplay {
 public:
  XvfbDisplay(int width, int height);
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  bool available() const { return pid_ > 0; }
  int number() const { return display_; }
  // "DISPLAY=:N SDL_AUDIODRIVER=dummy" (and leak checks off), for RunProgram.
  std::string Environment() const;

 private:
  pid_t pid_ = -1;
  int display_ = 0;
};

}  // namespace oil::test
