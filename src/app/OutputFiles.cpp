/*
 * Checks each output path against a growing list of files that must survive: the settings store
 * with its companions, the inputs, and the outputs already checked. The first clash is returned as
 * an error.
 */
#include "app/OutputFiles.h"

#include <filesystem>
#include <vector>

#include "platform/io/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

struct File {
  std::string role;  // "--record", "the settings store", ...
  std::string path;
};

// The same file by any name: a link or another spelling of the path, or a file yet to be made.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  // Existing files are compared by identity, which sees through links. Otherwise the paths are
  // made absolute and normalised, so "out/../a.png" equals "a.png".
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
  fs::path left = fs::weakly_canonical(fs::absolute(a, ec), ec);
  fs::path right = fs::weakly_canonical(fs::absolute(b, ec), ec);
  return left == right;
}

// Drops flags that were not given; two empty paths would otherwise count as the same file.
std::vector<File> Given(const std::vector<File>& files) {
  std::vector<File> given;
  for (const File& f : files)
    if (!f.path.empty()) given.push_back(f);
  return given;
}

}  // namespace

oil::Status CheckOutputFiles(const CommandLine& cmd, const std::string& dataDir) {
  const std::string store = dataDir + "/" + oil::SettingsStore::fileName;
  std::vector<File> kept = {{"the settings store", store}};
  for (const char* companion : oil::SettingsStore::companionSuffixes)
    kept.push_back({"the settings store's journal", store + companion});
  for (const File& input :
       Given({{"the --script file", cmd.script}, {"the --replay file", cmd.replay}}))
    kept.push_back(input);
  for (const File& output : Given({{"--screenshot", cmd.screenshot},
                                   {"--dump-state", cmd.dumpState},
                                   {"--record", cmd.record}})) {
    for (const File& other : kept)
      if (SameFile(output.path, other.path))
        return oil::Error{output.role + ": " + output.path + " is " + other.role +
                          "; writing it would destroy that, so give it a file of its own"};
    // Added only after its own check, or it would clash with itself. With --dump-state and
    // --record both naming a.json, --record is refused.
    kept.push_back({"the " + output.role + " file", output.path});
  }
  return oil::Status::Ok();
}
