/*
 * Sets up a private desktop by running Openbox on the session's X display, then steers and
 * inspects windows by running xdotool and xprop through the shell and reading what they print. A
 * missing tool or display ends the constructor early with wm_ still -1. Programs under test run as
 * forked children whose end is noted once in ended_ and status_, which running(), Wait() and the
 * destructor share.
 */
#include "support/DesktopSession.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace oil::test {

namespace {

// Trailing newlines and spaces are cut, so the callers' polling can take "" to mean no answer yet.
// The command's exit status is dropped.
std::string Output(const std::string& command) {
  FILE* p = popen(command.c_str(), "r");
  if (!p) return "";
  std::string out;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

}  // namespace

DesktopSession::DesktopSession(int width, int height) : display_(width, height) {
  for (const char* tool : {"openbox", "xdotool", "xprop"})
    if (system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) != 0) return;
  if (!display_.available()) return;
  wm_ = fork();
  if (wm_ == 0) {
    setenv("DISPLAY", (":" + std::to_string(display_.number())).c_str(), 1);
    // Its notes on missing menus are no business of the tests.
    if (!freopen("/dev/null", "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(127);
    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    // _exit skips the exit handlers and stdio buffers copied from the test process, which exit
    // would run and flush a second time.
    _exit(127);
  }
  // Openbox takes the screen a moment after it starts; nothing tells when, so the test waits.
  usleep(700000);
}

DesktopSession::~DesktopSession() {
  if (wm_ <= 0) return;
  // This runs before display_ is destroyed, so the window manager is stopped and reaped while its
  // X server is still up.
  kill(wm_, SIGTERM);
  waitpid(wm_, nullptr, 0);
}

std::string DesktopSession::Xdotool(const std::string& args) const {
  return Output("DISPLAY=:" + std::to_string(display_.number()) + " xdotool " + args +
                " 2>/dev/null");
}

std::string DesktopSession::WaitForWindow() const {
  for (int i = 0; i < 150; ++i) {
    std::string id = Xdotool("search --onlyvisible --name '^Oilpool$'");
    // Several matches come one per line and the first is taken; with a single line, find gives
    // npos and substr keeps it whole.
    if (!id.empty()) return id.substr(0, id.find('\n'));
    usleep(100000);
  }
  return "";
}

std::string DesktopSession::WindowSize(const std::string& window) const {
  // A window just mapped may not answer at once.
  for (int i = 0; i < 20; ++i) {
    std::string geometry = Xdotool("getwindowgeometry " + window);
    size_t at = geometry.find("Geometry: ");
    // The label is 10 characters long, so "Geometry: 480x800" gives "480x800".
    if (at != std::string::npos) return geometry.substr(at + 10);
    usleep(100000);
  }
  return "";
}

std::string DesktopSession::Property(const std::string& window, const std::string& name) const {
  return Output("DISPLAY=:" + std::to_string(display_.number()) + " xprop -id " + window + " " +
                name + " 2>/dev/null");
}

BackgroundProgram::BackgroundProgram(const std::string& program, const std::string& args,
                                     const std::string& env, const std::string& log)
    : log_(log) {
  // The exec makes the shell become env and then the program, so pid_ is the program's own and
  // signals reach it directly.
  std::string command = "exec env " + env + " " + program + " " + args + " >" + log + " 2>&1";
  pid_ = fork();
  if (pid_ == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
}

BackgroundProgram::~BackgroundProgram() {
  if (pid_ > 0 && running()) {
    kill(pid_, SIGKILL);
    Wait(5);
  }
}

void BackgroundProgram::Signal(int signal) const {
  if (pid_ > 0) kill(pid_, signal);
}

bool BackgroundProgram::running() {
  if (ended_ || pid_ <= 0) return false;
  // Once waitpid has reaped the child, its pid may be reused, so ended_ keeps later calls from
  // waiting on it or killing it.
  if (waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return !ended_;
}

ProgramRun BackgroundProgram::Wait(int seconds) {
  // Polls 20 times a second: Wait(5) sleeps at most 100 times 50 ms before the kill.
  for (int i = 0; i < seconds * 20 && running(); ++i) usleep(50000);
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    ended_ = true;
  }
  std::ifstream in(log_);
  std::stringstream text;
  text << in.rdbuf();
  return {WIFEXITED(status_) ? WEXITSTATUS(status_) : -1, text.str()};
}

}  // namespace oil::test
