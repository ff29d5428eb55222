#pragma once
// Which file a path names (device and inode), to notice when the file at a path has been
// deleted or replaced by another.
#include <sys/types.h>

#include <optional>
#include <string>

namespace oil {

struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileIdentity&) const = default;

  // None when nothing is at the path.
  static std::optional<FileIdentity> Of(const std::string& path);
};

}  // namespace oil
