#pragma once
// Where the window was and how big, and whether it covered the display, kept between runs in
// a small file of the data folder ("window.json"), apart from the game's settings store: the
// window is the desktop program's own business, and the store's "erase everything" leaves it.
#include <optional>
#include <string>

#include "platform/core/Result.h"

namespace oil {

struct WindowPlacement {
  // The window's place and size when not fullscreen, in the desktop's window coordinates.
  int x = 0, y = 0, width = 0, height = 0;
  bool fullscreen = false;

  // The smallest window that still shows the game's portrait screen usably.
  static constexpr int MIN_WIDTH = 270, MIN_HEIGHT = 480;
  static constexpr const char* FILE_NAME = "window.json";

  // The placement in `text`; an error naming `file` and the field when it is not one.
  static Result<WindowPlacement> Parse(const std::string& text, const std::string& file);
  // The file's placement; none when there is no file. A damaged file is logged and ignored.
  static std::optional<WindowPlacement> Load(const std::string& file);
  Status Save(const std::string& file) const;
  std::string ToText() const;
};

}  // namespace oil
