#pragma once
// Where the game's screen sits inside a window. The game is laid out for a portrait phone
// screen, so a window of another shape shows it in the largest centred rectangle of the
// screen's shape, with bars on the two other sides.
#include "platform/core/Vector.h"

namespace oil {

struct ScreenViewport {
  int x = 0, y = 0;           // top-left corner, window pixels from the window's top left
  int width = 0, height = 0;  // the game's screen in pixels
  constexpr bool operator==(const ScreenViewport&) const = default;

  // The largest centred rectangle of this aspect (width / height) in the window; an aspect
  // of 0 or less fills the window.
  static ScreenViewport Fit(int windowWidth, int windowHeight, float aspect);

  // Whether a window point (pixels from the top left) falls on the screen, not on a bar.
  bool Contains(Vector2 windowPoint) const;
  // A window point as a screen point: pixels from the screen's bottom-left corner, held on
  // the screen's edge when the point lies on a bar.
  Vector2 ToScreen(Vector2 windowPoint) const;
};

}  // namespace oil
