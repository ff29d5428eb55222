/*
 * Forks, runs the callable in the child until SIGKILL ends it, and has the parent wait and check
 * that this signal was the cause.
 */
#include "support/CrashAfter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace oil::test {

void CrashAfter(const std::function<void()>& body) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    body();
    ::raise(SIGKILL);
    ::_exit(99);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "child failed, status " << status;
}

}  // namespace oil::test
