/*
 * Calls the check directly unless the process is root; then a forked child drops root for good and
 * pipes the answer back.
 */
#include "support/Unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

namespace oil::test {

std::string RunUnprivileged(const std::function<std::string()>& check) {
  if (geteuid() != 0) return check();
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "cannot make a pipe";
  pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    constexpr uid_t kNobody = 65534;
    // The group goes first, since after setuid the child may no longer change it.
    std::string result =
        setgid(kNobody) == 0 && setuid(kNobody) == 0 ? check() : "cannot drop root";
    ssize_t written = write(pipeEnds[1], result.data(), result.size());
    _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  // Otherwise the parent's own write end would keep read from ever reporting the end.
  close(pipeEnds[1]);
  std::string result;
  char chunk[4096];
  for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) result.append(chunk, n);
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  return result;
}

}  // namespace oil::test
