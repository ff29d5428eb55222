#pragma once
// A window needs a display. Without one SDL would fall back to drawing nowhere and the game
// would run unseen for ever, so the runner stops at once with a message instead.
#include <optional>
#include <string>

#include "app/CommandLine.h"

// The message to print when `cmd` wants a window and the environment names no display
// (DISPLAY and WAYLAND_DISPLAY unset or empty, and no video driver chosen through
// SDL_VIDEODRIVER); none when the run may go on.
std::optional<std::string> MissingDisplayMessage(const CommandLine& cmd);
