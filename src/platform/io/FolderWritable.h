#pragma once
// Whether files can be written in a folder, and if not why, in the system's words: a
// read-only folder or file system, or a full disk.
#include <string>

namespace oil {

enum class WriteProblem { None, ReadOnly, Full, Other };

struct FolderWriteCheck {
  WriteProblem problem = WriteProblem::None;
  std::string reason;  // the system's reason, "" with no problem
};

// Asks the file system, then writes and removes a small probe file in the folder.
FolderWriteCheck CheckFolderWritable(const std::string& folder);

}  // namespace oil
