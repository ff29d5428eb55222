#include "app/DataFolderLock.h"

#include "platform/io/FileSystem.h"
#include "platform/io/FolderLock.h"

oil::Status LockDataFolder(const CommandLine& cmd) {
  const std::string folder = cmd.DataFolder();
  (void)oil::FileSystem::CreateDirectories(folder);  // the engine reports a folder it cannot make
  return oil::FolderLock::Acquire(folder);
}
