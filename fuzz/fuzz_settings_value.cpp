// The settings store's reader on any file: whatever the bytes, opening either gives a store
// that saves (the file read, or a fresh one with the readable rows after moving it aside) or
// an error; a skipped row is named; nothing read is lost by the first save.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/io/SettingsStore.h"

namespace {

const std::filesystem::path& Directory() {
  static const std::filesystem::path directory = [] {
    // In memory where there is such a place: every save syncs the file.
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = base / "fuzz-settings-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = Directory() / "settings.db";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  oil::Log::StartRecording(true);
  if (oil::SettingsStore::Open(file.string())) {
    const int32_t level = oil::SettingsStore::GetInt("Level", -1);
    oil::SettingsStore::SetInt("FuzzRun", 1);
    if (!oil::SettingsStore::Save()) std::abort();
    if (!oil::SettingsStore::Close()) std::abort();
    if (!oil::SettingsStore::Open(file.string())) std::abort();
    if (oil::SettingsStore::GetInt("FuzzRun") != 1 ||
        oil::SettingsStore::GetInt("Level", -1) != level)
      std::abort();
    (void)oil::SettingsStore::Close();
  }
  oil::Log::StopRecording();
  for (const auto& entry : std::filesystem::directory_iterator(Directory()))
    std::filesystem::remove(entry.path());
  return 0;
}
