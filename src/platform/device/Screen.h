#pragma once
// Facts about the screen, set by the engine from the window (or the command line in a
// headless run) at start-up and whenever the window changes size.
#include "platform/core/Rect.h"

namespace oil {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
 public:
  inline static int width = 480;
  inline static int height = 800;
  inline static float dpi = 150;  // pixels per inch; 150 when the display does not say
  // The part of the screen not covered by notches and rounded corners, in pixels from the
  // bottom-left corner.
  inline static Rect safeArea{0, 0, 480, 800};
  inline static int sleepTimeout = -2;  // SleepTimeout values below; -2 follows the system

  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
  static constexpr float FallbackDpi = 150;

  static ScreenOrientation orientation() {
    return height >= width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
  }
  // Size change from the engine; a safe area that was the whole screen stays the whole screen.
  static void SetSize(int w, int h, const Rect* explicitSafeArea);
};

}  // namespace oil
