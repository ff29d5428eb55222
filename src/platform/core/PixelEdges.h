#pragma once
// A screen span in whole pixels, taken by its two edges: each edge goes to the nearest pixel
// boundary. Pictures that meet (the pieces of a nine-slice, tiles side by side) share an edge,
// so they share its boundary at every scale: no gap and no overlap between them, where cutting
// the start and the length apart would drop a pixel column now and then.
#include <cmath>

namespace oil {

struct PixelSpan {
  int start = 0;
  int size = 0;  // 0: the span covers no pixel centre's boundary pair
};

// From `from` to `to` in pixels (in either order).
inline PixelSpan PixelEdges(float from, float to) {
  float lo = std::fmin(from, to), hi = std::fmax(from, to);
  int a = static_cast<int>(std::floor(lo + 0.5f)), b = static_cast<int>(std::floor(hi + 0.5f));
  return {a, b - a};
}

}  // namespace oil
