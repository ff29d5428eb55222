/*
 * Takes a non-blocking exclusive flock on a file in the folder and keeps its descriptor open in a
 * shared map, since closing it would drop the lock. Only a lock held elsewhere is an error; other
 * failures are logged and the game goes on without one.
 */
#include "platform/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

namespace oil {

Status FolderLock::Acquire(const std::string& folder) {
  // Opening the file again would give a separate flock owner, which conflicts with the first even
  // inside one process.
  if (held.count(folder) != 0) return Status::Ok();
  const std::string path = folder + "/" + LOCK_FILE;
  // Close-on-exec, so that no program the game starts keeps the folder locked after it.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // flock needs no write access, so an existing lock file that can only be read still serves.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Log::Info("data folder '" + folder + "' has no lock (" + std::strerror(errno) + ")");
    return Status::Ok();
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    int reason = errno;
    ::close(fd);
    if (reason == EWOULDBLOCK)
      return Error{"the game is already running with the data folder '" + folder +
                   "'; close it first, or start this one with another --data-dir"};
    Log::Info("data folder '" + folder + "' has no lock (" + std::strerror(reason) + ")");
    return Status::Ok();
  }
  held[folder] = fd;
  return Status::Ok();
}

}  // namespace oil
