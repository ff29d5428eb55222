/*
 * Asks stat for a path's device and inode, following symbolic links; any failure gives none.
 */
#include "platform/io/FileIdentity.h"

#include <sys/stat.h>

namespace oil {

std::optional<FileIdentity> FileIdentity::Of(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino};
}

}  // namespace oil
