/*
 * Starts programs with posix_spawnp and waits for them to end, either feeding them input or
 * collecting their output. Both paths make a close-on-exec pipe, give one end to the child, close
 * the parent's copy of that end, move the data and then reap the child. The order matters: a
 * pipe's reader sees end-of-file only once every copy of the write end is closed.
 */
#include "platform/io/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

extern char** environ;

namespace oil {
namespace {

// Index 0 is the read end and 1 the write end, as pipe2 fills them. -1 marks an end that is not
// open, so closing twice does nothing and an early return still closes what is left.
struct Pipe {
  int ends[2] = {-1, -1};
  ~Pipe() { CloseBoth(); }
  void Close(int which) {
    if (ends[which] >= 0) ::close(ends[which]);
    ends[which] = -1;
  }
  void CloseBoth() {
    Close(0);
    Close(1);
  }
};

std::string Describe(const std::vector<std::string>& argv) { return "'" + argv[0] + "'"; }

// Starts the program with its standard input and output connected to `in` and `out`
// (or to /dev/null for -1).
Result<pid_t> Spawn(const std::vector<std::string>& argv, int in, int out) {
  if (argv.empty() || argv[0].empty()) return Error{"no program to run"};
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow argv's strings, which outlive the spawn call; the array has to end with a
  // null pointer.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 has no close-on-exec flag, so it survives into the program while the
  // pipe's own descriptors close at exec. A child that kept the write end of its input would never
  // see end-of-file.
  if (in >= 0) posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
  else posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  else posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int code = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself instead of setting errno.
  if (code != 0) return Error{"cannot run " + Describe(argv) + ": " + std::strerror(code)};
  return pid;
}

Result<int> Wait(pid_t pid, const std::vector<std::string>& argv) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    // A signal handler can interrupt the wait; giving up then would leave the child unreaped.
    if (errno != EINTR)
      return Error{"cannot wait for " + Describe(argv) + ": " + std::strerror(errno)};
  }
  if (WIFSIGNALED(status))
    return Error{Describe(argv) + " was ended by signal " + std::to_string(WTERMSIG(status))};
  return WEXITSTATUS(status);
}

// Writes everything unless the reader goes away; a closed pipe must not raise SIGPIPE in
// the game, so the signal is blocked on this thread and any pending one is consumed.
void WriteAll(int fd, std::string_view data) {
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  // SIGPIPE from a write goes to the writing thread, so with this mask it stays pending instead of
  // ending the process.
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  while (!data.empty()) {
    ssize_t put = ::write(fd, data.data(), data.size());
    if (put < 0 && errno == EINTR) continue;
    // A reader that went away ends the loop quietly; the caller learns the outcome from the exit
    // status.
    if (put <= 0) break;
    data.remove_prefix(static_cast<size_t>(put));
  }
  timespec noWait{};
  // The pending signal has to be taken before the old mask returns, or it would be delivered at
  // that moment. The zero timeout makes this a poll that fails once nothing is pending.
  while (sigtimedwait(&pipeSignal, nullptr, &noWait) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace

Result<int> ChildProcess::Run(const std::vector<std::string>& argv, std::string_view input) {
  Pipe stdinPipe;
  if (::pipe2(stdinPipe.ends, O_CLOEXEC) != 0)
    return Error{"cannot run " + Describe(argv) + ": " + std::strerror(errno)};
  Result<pid_t> pid = Spawn(argv, stdinPipe.ends[0], -1);
  if (!pid) return Error{pid.error()};
  // With the parent's read end closed, a child that exits without reading makes the write fail
  // instead of blocking on a full pipe.
  stdinPipe.Close(0);
  WriteAll(stdinPipe.ends[1], input);
  // This gives the child its end-of-file; a program that reads all its input would otherwise never
  // finish, and neither would Wait.
  stdinPipe.Close(1);
  return Wait(pid.value(), argv);
}

Result<std::string> ChildProcess::Output(const std::vector<std::string>& argv) {
  Pipe stdoutPipe;
  if (::pipe2(stdoutPipe.ends, O_CLOEXEC) != 0)
    return Error{"cannot run " + Describe(argv) + ": " + std::strerror(errno)};
  Result<pid_t> pid = Spawn(argv, -1, stdoutPipe.ends[1]);
  if (!pid) return Error{pid.error()};
  // The parent's own write end would keep the loop below from ever reading end-of-file.
  stdoutPipe.Close(1);
  std::string output;
  char chunk[4096];
  // The output is drained before waiting, because a child that fills the pipe blocks until someone
  // reads.
  for (;;) {
    ssize_t got = ::read(stdoutPipe.ends[0], chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    output.append(chunk, static_cast<size_t>(got));
  }
  Result<int> exit = Wait(pid.value(), argv);
  if (!exit) return Error{exit.error()};
  if (exit.value() != 0)
    return Error{Describe(argv) + " failed with exit status " + std::to_string(exit.value())};
  return output;
}

bool ChildProcess::IsAvailable(const std::string& program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string directories = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // Walks the entries between colons, where an empty one means the current directory:
  // "/usr/bin::/bin" tries "/usr/bin", "." and "/bin". For the last entry end is npos, and substr
  // then takes the rest of the string.
  for (;;) {
    size_t end = directories.find(':', start);
    std::string directory = directories.substr(start, end - start);
    std::string candidate = (directory.empty() ? "." : directory) + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

}  // namespace oil
