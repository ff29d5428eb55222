#pragma once
// Input the program makes itself (the automatic player): queued during a frame and fed to
// Input at the start of the next, after the device's and the script's events. Because those
// come first, a frame knows whether a person acted in it apart from the made input; while
// `holdPersonInput` is set, a person's input only says so and reaches nobody else.
#include <vector>

#include "platform/device/InputScript.h"

namespace oil {

class InputQueue {
 public:
  // An event as a script would give it (screen pixels), fed as the script's are.
  static void Push(const ScriptEvent& e) { pending_.push_back(e); }
  // A person (the device or the script) gave input in this frame.
  static bool personActed() { return personActed_; }
  inline static bool holdPersonInput = false;

  // Engine side, once a frame after the device's and the script's events.
  static void Feed();
  static void Clear();

 private:
  inline static std::vector<ScriptEvent> pending_;
  inline static Vector2 pointer_;  // the primary pointer's last place
  inline static bool personActed_ = false;
};

}  // namespace oil
