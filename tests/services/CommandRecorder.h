#pragma once
// Stands in for the programs the desktop runs to share and to open pages: the share and open
// commands become a script that writes its arguments to a file, HOME is a fresh folder (so no
// picture reaches the user's own), and no display is named. Everything is put back after.
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/io/FileSystem.h"
#include "support/TemporaryDirectory.h"

namespace oil::test {

class CommandRecorder {
 public:
  CommandRecorder() {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "DISPLAY", "WAYLAND_DISPLAY",
                             "OILPOOL_SHARE_COMMAND", "OILPOOL_OPEN_COMMAND"}) {
      const char* value = std::getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      ::unsetenv(name);
    }
    ::setenv("HOME", home_.Path().c_str(), 1);
    script_ = scripts_.File("record.sh");
    (void)FileSystem::WriteText(script_,
                                "#!/bin/sh\nout=\"$1\"\nshift\nprintf '%s\\0' \"$@\" > \"$out\"\n");
    ::chmod(script_.c_str(), 0755);
  }
  ~CommandRecorder() {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }

  // The program named by the environment variable records into its own file.
  void Record(const char* variable, const std::string& name) {
    ::setenv(variable, (script_ + " " + File(name)).c_str(), 1);
  }
  // The arguments that run received after its own file; empty when it never ran.
  std::vector<std::string> Arguments(const std::string& name) const {
    std::vector<std::string> arguments;
    auto bytes = FileSystem::ReadBytes(File(name));
    if (!bytes) return arguments;
    std::string current;
    for (std::uint8_t byte : bytes.value()) {
      if (byte == 0) arguments.push_back(std::exchange(current, ""));
      else current += static_cast<char>(byte);
    }
    return arguments;
  }
  std::string File(const std::string& name) const { return scripts_.File(name); }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
  TemporaryDirectory home_, scripts_;
  std::string script_;
};

}  // namespace oil::test
