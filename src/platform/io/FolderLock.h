#pragma once
// One game per data folder: an advisory lock (flock) on the file LOCK_FILE in the folder, held
// for the life of the process and released by the kernel however the process ends, a crash
// included. The file itself stays; only the lock on it counts. Main thread only.
#include <map>
#include <string>

#include "platform/core/Result.h"

namespace oil {

class FolderLock {
 public:
  static constexpr const char* LOCK_FILE = "oilpool.lock";

  // Takes the folder's lock until the process ends; taking it again is fine. Fails only when
  // another process holds it. A folder where no lock file can be made (read-only, say) goes
  // without a lock: nothing can be written there to be lost.
  static Status Acquire(const std::string& folder);

 private:
  inline static std::map<std::string, int> held;  // folder -> descriptor, never closed
};

}  // namespace oil
