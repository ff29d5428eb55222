/*
 * Runs a share as up to three steps in fixed order: copy the message, save the picture, run the
 * configured command. The steps meet in Share, which gathers their wording into one info line and
 * their errors into one returned problem, so a failed step does not stop the next. What became of
 * the message and picture is also kept in the static outcome, which each share starts afresh. The
 * saved picture's path feeds the command, so saving has to come before it.
 */
#include "platform/standins/ShareSheet.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/io/ChildProcess.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/Assets.h"

namespace oil {
namespace {

// getenv gives null for an unset variable; turning that into "" makes unset and empty alike for
// the callers.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string PictureName(const std::string& directory) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = directory + "/Oilpool-" + stamp;
  std::string name = base + ".png";
  // The stamp counts whole seconds, so a second picture within the same second gets "-2" before
  // ".png", the next "-3", and no existing picture is overwritten.
  for (int n = 2; FileSystem::Exists(name); ++n) name = base + "-" + std::to_string(n) + ".png";
  return name;
}

}  // namespace

// The installation's share command, "" when it names none; a file that is there but not as
// it should be is a warning naming it.
std::string ShareSheet::ConfiguredCommand() {
  const std::string path = Assets::root() + "/" + configFile;
  if (!FileSystem::Exists(path)) return "";
  Result<std::string> text = FileSystem::ReadText(path, 1 << 16);
  if (!text) {
    Log::Warning("no share command: " + text.error());
    return "";
  }
  // With exceptions switched off, malformed text parses to a discarded value, which is not an
  // object and so ends in the warning below.
  Json config = Json::parse(text.value(), nullptr, false);
  if (!config.is_object() || !config.contains("command") || !config["command"].is_string()) {
    Log::Warning("no share command: " + path + " is not an object with the string \"command\"");
    return "";
  }
  return config["command"].get<std::string>();
}

std::vector<std::string> ShareSheet::ShareCommand() {
  // Only the key's presence is checked; its value is never read.
  if (SettingsStore::HasKey(ignoredSettingKey))
    Log::Warning(std::string("the stored setting \"") + ignoredSettingKey +
                 "\" is ignored: a share command comes only from " + commandVariable + " or " +
                 Assets::root() + "/" + configFile);
  std::string command = Environment(commandVariable);
  if (command.empty()) command = ConfiguredCommand();
  std::vector<std::string> words;
  std::istringstream stream(command);
  // Splits at runs of white space and gives quotes no meaning: prog "a b" becomes three words,
  // prog, "a and b". A blank command gives an empty list, which Share takes as none configured.
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// Returns how the message was handled, for the info line. A clipboard tool comes first: it
// stays behind as the clipboard's owner, so a paste works after the game has ended.
std::string ShareSheet::CopyToClipboard(const std::string& message) {
  std::vector<std::vector<std::string>> tools;
  // When both variables are set, wl-copy is tried first and xclip is the second chance.
  if (!Environment("WAYLAND_DISPLAY").empty()) tools.push_back({"wl-copy"});
  if (!Environment("DISPLAY").empty()) tools.push_back({"xclip", "-selection", "clipboard"});
  for (const auto& tool : tools) {
    if (!ChildProcess::IsAvailable(tool[0])) continue;
    Result<int> copied = ChildProcess::Run(tool, message);
    // A tool that cannot run or exits with another status is passed over, and the next way is
    // tried.
    if (copied && copied.value() == 0) {
      outcome.copied = outcome.outlivesGame = true;
      return "message copied to the clipboard with " + tool[0];
    }
  }
  // SDL's clipboard needs its video part running; without it the message is reported as not
  // copied.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    if (SDL_SetClipboardText(message.c_str()) == 0) {
      outcome.copied = true;
      return "message copied to the clipboard (kept while the game runs)";
    }
    return std::string("message not copied (clipboard: ") + SDL_GetError() + ")";
  }
  return "message not copied (no clipboard available)";
}

// The desktop's pictures folder; the home folder itself means none is configured.
std::string ShareSheet::PicturesDirectory() {
  if (ChildProcess::IsAvailable("xdg-user-dir")) {
    Result<std::string> named = ChildProcess::Output({"xdg-user-dir", "PICTURES"});
    if (named) {
      std::string directory = named.value();
      // Strips the line end and closing slashes: "/home/a/Pictures/\n" becomes "/home/a/Pictures".
      // A bare "/" becomes empty and leads to the data directory.
      while (!directory.empty() && (directory.back() == '\n' || directory.back() == '/'))
        directory.pop_back();
      std::error_code error;
      // Compares the folders themselves, not their spelling, so a link to the home folder counts
      // as home. With the error argument a folder that does not exist yet gives false instead of
      // throwing, and is then created below.
      bool isHome = std::filesystem::equivalent(directory, Environment("HOME"), error);
      if (!directory.empty() && !isHome && FileSystem::CreateDirectories(directory))
        return directory;
    }
  }
  return dataDirectory;
}

// Writes a copy under a new name and leaves the file at pngPath in place; the result is the copy's
// path.
Result<std::string> ShareSheet::SavePicture(const std::string& pngPath) {
  std::string directory = PicturesDirectory();
  if (directory.empty())
    return Error{"cannot save the shared picture: no pictures folder and no data directory"};
  Result<std::vector<std::uint8_t>> picture = FileSystem::ReadBytes(pngPath);
  if (!picture) return Error{picture.error()};
  std::string saved = PictureName(directory);
  if (Status written = FileSystem::WriteBytes(saved, picture.value()); !written)
    return Error{written.error()};
  return saved;
}

Status ShareSheet::Share(const std::string& message, const std::string& pngPath) {
  // Clears the last share's result first, so lastOutcome() never mixes two shares.
  outcome = {};
  std::string info = "Share: " + CopyToClipboard(message);
  std::string problem;
  std::string picturePath;
  if (!pngPath.empty()) {
    Result<std::string> saved = SavePicture(pngPath);
    if (saved) {
      picturePath = outcome.picturePath = saved.value();
      info += "; picture saved to '" + picturePath + "'";
    } else {
      problem = saved.error();
      info += "; picture not saved";
    }
  }

  std::vector<std::string> command = ShareCommand();
  if (!command.empty()) {
    const std::string program = command[0];
    // Message and path are added after the splitting, so spaces in them stay inside one argument.
    // "prog -x" with message "Hi there" runs as prog, -x, Hi there and then the path.
    command.push_back(message);
    // Left out when there was no picture or saving it failed; the message is then the last
    // argument.
    if (!picturePath.empty()) command.push_back(picturePath);
    Result<int> ran = ChildProcess::Run(command);
    if (ran && ran.value() == 0) {
      info += "; handed to '" + program + "'";
    } else {
      // Tells a program that ran and returned non-zero from one for which Run gave an error.
      std::string reason =
          ran ? "'" + program + "' failed with exit status " + std::to_string(ran.value())
              : ran.error();
      info += "; share command failed";
      // Appends to a picture error if there is one, so the caller gets both, parted by "; ".
      problem += (problem.empty() ? "" : "; ") + reason;
    }
  }
  // Logged before the error return, so a share that partly failed leaves its line too.
  Log::Info(info);
  if (!problem.empty()) return Error{problem};
  return Status::Ok();
}

}  // namespace oil
