/*
 * Replaces the shared size and safe area together; a null area means the whole screen.
 */
#include "platform/device/Screen.h"

namespace oil {

void Screen::SetSize(int w, int h, const Rect* explicitSafeArea) {
  width = w;
  height = h;
  safeArea = explicitSafeArea ? *explicitSafeArea
                              : Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
}

}  // namespace oil
