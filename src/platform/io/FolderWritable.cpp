/*
 * Tests a folder in two steps: statvfs spots a read-only mount or a full disk without writing,
 * then a one-byte probe file is created, flushed and removed. FromErrno sorts the failures of both
 * steps into the problem kinds. If statvfs itself fails, the probe alone decides.
 */
#include "platform/io/FolderWritable.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace oil {
namespace {

FolderWriteCheck FromErrno(int error) {
  switch (error) {
    case EROFS:
    case EACCES:
    case EPERM: return {WriteProblem::ReadOnly, std::strerror(error)};
    case ENOSPC:
    case EDQUOT: return {WriteProblem::Full, std::strerror(error)};
    default: return {WriteProblem::Other, std::strerror(error)};
  }
}

}  // namespace

FolderWriteCheck CheckFolderWritable(const std::string& folder) {
  struct statvfs fs {};
  if (::statvfs(folder.c_str(), &fs) == 0) {
    if (fs.f_flag & ST_RDONLY) return FromErrno(EROFS);
    // f_bavail counts the blocks open to ordinary users, so space reserved for root does not pass
    // as room.
    if (fs.f_bavail == 0) return FromErrno(ENOSPC);
  }
  // Permissions, quotas and the like show only in a real write.
  const std::string probe = folder + "/.oilpool-write-check-" + std::to_string(::getpid());
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return FromErrno(errno);
  const char byte = 0;
  // The flush matters because some file systems assign disk space late and report a full disk only
  // then.
  bool written = ::write(fd, &byte, 1) == 1 && ::fsync(fd) == 0;
  // Kept before close and unlink can overwrite errno.
  int error = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written) return FromErrno(error);
  return {};
}

}  // namespace oil
