/*
 * Fits the game's rectangle into a window and carries window points, with y running down, over to
 * screen points, with y running up.
 */
#include "platform/device/ScreenViewport.h"

#include <algorithm>
#include <cmath>

namespace oil {

ScreenViewport ScreenViewport::Fit(int windowWidth, int windowHeight, float aspect) {
  // A window of no size counts as one pixel, so width and height stay at least 1.
  int w = std::max(windowWidth, 1), h = std::max(windowHeight, 1);
  if (aspect <= 0) return {0, 0, w, h};
  int fitW = w, fitH = h;
  // Too wide a window gets side bars: 1000x800 at aspect 0.6 gives a width of 480 starting at x
  // 260.
  if (static_cast<float>(w) > static_cast<float>(h) * aspect)
    fitW = std::clamp(static_cast<int>(std::lround(static_cast<float>(h) * aspect)), 1, w);
  else fitH = std::clamp(static_cast<int>(std::lround(static_cast<float>(w) / aspect)), 1, h);
  return {(w - fitW) / 2, (h - fitH) / 2, fitW, fitH};
}

bool ScreenViewport::Contains(Vector2 p) const {
  return p.x >= static_cast<float>(x) && p.x < static_cast<float>(x + width) &&
         p.y >= static_cast<float>(y) && p.y < static_cast<float>(y + height);
}

Vector2 ScreenViewport::ToScreen(Vector2 p) const {
  float sx = std::clamp(p.x - static_cast<float>(x), 0.0f, static_cast<float>(width));
  float sy = std::clamp(p.y - static_cast<float>(y), 0.0f, static_cast<float>(height));
  return {sx, static_cast<float>(height) - sy};
}

}  // namespace oil
