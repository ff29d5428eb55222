#pragma once
// The stand-in for a phone's share sheet. In the browser, sharing goes to the browser's own
// share sheet with the picture where it can share files, and otherwise downloads the picture
// and copies the message, saying so on the page.
//
// On the desktop, sharing copies the message to the clipboard (through the desktop's own
// clipboard tool where there is one, wl-copy or xclip, which keeps serving it after the game
// ends; else through the window, which holds it only while the game runs), saves the picture
// (when there is one) where the user keeps pictures, and, when the user has configured a
// share command, runs it with the message and the saved picture's path as two separate
// arguments. Nothing goes through a shell. One info line tells what happened. Main thread
// only.
//
// The share command is the environment variable OILPOOL_SHARE_COMMAND of the person running
// the game or, when that is unset or empty, the installation's configuration: the string
// "command" of the asset file Config/Share.json (none is shipped). It is a program (a path,
// or a name found on PATH) followed by fixed arguments, all separated by white space. It is
// never read from the settings store, nor from anything a recording or a data folder carries:
// a folder handed over with a recording must not name a program to run.
#include <string>
#include <vector>

#include "platform/core/Result.h"

namespace oil {

// Where the last share went, for the player's confirmation.
struct ShareOutcome {
  bool copied = false;        // the message is on the clipboard
  bool outlivesGame = false;  // ... and stays there after the game ends
  std::string picturePath;    // where the picture was saved; "" for none
  bool toldByItself = false;  // the share sheet has told the player itself
};

class ShareSheet {
 public:
  // Where pictures go when the desktop names no pictures folder (normally the data directory).
  static void SetDataDirectory(const std::string& directory) { dataDirectory = directory; }

  // Shares `message` and, unless `pngPath` is empty, the PNG file at `pngPath`. A missing
  // clipboard is only noted; a picture that cannot be saved and a share command that cannot
  // run or fails are errors (the other steps still happen).
  static Status Share(const std::string& message, const std::string& pngPath);

  static const ShareOutcome& lastOutcome() { return outcome; }

  // The configured share command split into its words; empty when none is configured.
  static std::vector<std::string> ShareCommand();

  static constexpr const char* commandVariable = "OILPOOL_SHARE_COMMAND";
  static constexpr const char* configFile = "Config/Share.json";  // under the asset root
  // The key an older store may still hold; it is ignored, with a warning.
  static constexpr const char* ignoredSettingKey = "ShareCommand";

 private:
  static std::string ConfiguredCommand();
  static std::string CopyToClipboard(const std::string& message);
  static std::string PicturesDirectory();
  static Result<std::string> SavePicture(const std::string& pngPath);

  inline static std::string dataDirectory;
  inline static ShareOutcome outcome;
};

}  // namespace oil
