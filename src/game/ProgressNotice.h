#pragma once
// Tells the player once, on the first screen after its fade, that this run keeps no progress
// and why: the settings store could not be written when it was opened.
#include <string>

class ProgressNotice {
 public:
  // Once a frame from the game's loop, before the notices are shown: queues the toast the first
  // time it can be seen.
  static void Update();
  // The toast's text in the language in force, for the store's reason.
  static std::string Text();

  inline static bool shown = false;
};
