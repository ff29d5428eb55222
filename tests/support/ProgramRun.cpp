#include "support/ProgramRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace oil::test {

ProgramRun RunProgram(const std::string& program, const std::string& args, const std::string& env) {
  std::string cmd = env + " " + program + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return {-1, "cannot run " + program};
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = pclose(p);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

XvfbDisplay::XvfbDisplay(int width, int height) {
  if (system("command -v Xvfb >/dev/null 2>&1") != 0) return;
  // A display number of our own, so that parallel tests do not meet: a free one from a
  // start that differs between processes.
  int first = 100 + static_cast<int>(getpid() % 400);
  for (int n = first; n < first + 200; ++n) {
    std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
    if (access(lock.c_str(), F_OK) != 0) {
      display_ = n;
      break;
    }
  }
  if (display_ == 0) return;
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = fork();
  if (pid_ == 0) {
    std::string d = ":" + std::to_string(display_);
    execlp("Xvfb", "Xvfb", d.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // Wait for the server's socket.
  std::string socket = "/tmp/.X11-unix/X" + std::to_string(display_);
  for (int i = 0; i < 100 && access(socket.c_str(), F_OK) != 0; ++i) usleep(50000);
}

XvfbDisplay::~XvfbDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

// The X client libraries that SDL loads for a window, and unloads again, keep allocations that
// a leak check cannot even name, so runs in a window leave leak checking off.
std::string XvfbDisplay::Environment() const {
  return "DISPLAY=:" + std::to_string(display_) +
         " SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:abort_on_error=1";
}

}  // namespace oil::test
