/*
 * Answers from Input's key presses of this frame; asked again, F11 still counts but a consumed
 * Alt+Enter does not.
 */
#include "platform/device/FullscreenKeys.h"

#include "platform/device/Input.h"

namespace oil {

bool TakeFullscreenToggle() {
  if (Input::GetKeyDown(KeyCode::F11)) return true;
  bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
  if (!alt || !Input::GetKeyDown(KeyCode::Return)) return false;
  Input::ConsumeKeyDown(KeyCode::Return);
  return true;
}

}  // namespace oil
