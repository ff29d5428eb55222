#pragma once
// Facts about the screen, set by the engine from the window (or the command line in a
// headless run) at start-up and whenever the window changes size. In a window the screen is
// the portrait rectangle the game is drawn in, not the whole window.
#include <cstdint>

#include "platform/core/Rect.h"

namespace oil {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
 public:
  inline static int width = 480;
  inline static int height = 800;
  // Pixels per inch; 150 when the display does not say. A window keeps the screen's size in
  // inches from its start: resizing it zooms the same screen, so the game's centimetres (and
  // its levels) stay what they were.
  inline static float dpi = 150;
  // The part of the screen not covered by notches and rounded corners, in pixels from the
  // bottom-left corner.
  inline static Rect safeArea{0, 0, 480, 800};
  inline static int sleepTimeout = -2;  // SleepTimeout values below; -2 follows the system
  // Counts the size changes that have settled (the user stopped resizing). A game that lays
  // itself out for the screen does so again when this moves on.
  inline static uint32_t sizeVersion = 0;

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
