/*
 * Checks F11 first and leaves that press in place; only Return with Alt is consumed.
 */
#include "platform/device/FullscreenKeys.h"

#include "platform/device/Input.h"

namespace oil {

bool TakeFullscreenToggle() {
  if (Input::GetKeyDown(KeyCode::F11)) return true;
  if (!Input::GetKeyDownWithAlt(KeyCode::Return)) return false;
  Input::ConsumeKeyDown(KeyCode::Return);
  return true;
}

}  // namespace oil
