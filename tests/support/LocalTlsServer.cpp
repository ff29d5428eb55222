/*
 * Runs the openssl program twice through Start: first to make a key and certificate in the
 * temporary directory, then as a server whose standard output comes back through a pipe. The
 * constructor waits for the first run and reads the pipe until the server names its port. A
 * failure on the way leaves port_ at 0. The destructor ends and reaps the server before closing
 * the pipe.
 */
#include "support/LocalTlsServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

extern char** environ;

namespace oil::test {
namespace {

// Starts the program in `directory` (or here) with standard output to `out` (or /dev/null)
// and errors discarded.
pid_t Start(std::vector<std::string> argv, int out, const std::string& directory = "") {
  // The pointers reach into argv's own strings, so argv must stay alive and unchanged until the
  // spawn call returns.
  std::vector<char*> args;
  for (std::string& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  else posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits for the child and reaps it. A child that never started, a failed wait and death by a
// signal all give -1, so 0 means a normal, successful exit.
int ExitStatus(pid_t pid) {
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

LocalTlsServer::LocalTlsServer(const std::string& subjectAltName,
                               const std::map<std::string, std::string>& pages) {
  pid_t maker = Start({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                       "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1", "-subj",
                       "/CN=Oilpool test server", "-addext", "subjectAltName=" + subjectAltName,
                       "-keyout", files_.File("key.pem"), "-out", CertificateFile()},
                      -1);
  if (ExitStatus(maker) != 0) return;

  // With pages, the server answers from files of that name in its folder.
  for (const auto& [path, page] : pages) std::ofstream(files_.File(path), std::ios::binary) << page;
  int pipeEnds[2];
  // Close-on-exec leaves the server only the dup2 copy on its standard output. With our write end
  // closed as well, the server's exit shows up as end of file and not as an endless read.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return;
  pid_ = Start({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", CertificateFile(), "-key",
                files_.File("key.pem"), pages.empty() ? "-www" : "-HTTP"},
               pipeEnds[1], pages.empty() ? "" : files_.Path());
  ::close(pipeEnds[1]);
  output_ = pipeEnds[0];
  if (pid_ < 0) return;
  // The server announces "ACCEPT 127.0.0.1:<port>" once it listens.
  const std::string announce = "ACCEPT 127.0.0.1:";
  std::string line;
  char c;
  while (port_ == 0 && ::read(output_, &c, 1) == 1) {
    if (c != '\n') {
      line += c;
    } else {
      if (line.rfind(announce, 0) == 0) port_ = std::atoi(line.c_str() + announce.size());
      line.clear();
    }
  }
}

LocalTlsServer::~LocalTlsServer() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ExitStatus(pid_);
  }
  if (output_ >= 0) ::close(output_);
}

std::string LocalTlsServer::Url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace oil::test
