#pragma once
// Pixel values worked out for one screen size (positions on a pixel canvas, sizes that are a
// share of the screen) and carried over when the screen settles at another size, so that a
// picture on screen keeps its place and share of the screen without being set up again.
#include <cstdint>
#include <optional>

#include "platform/core/Vector.h"
#include "platform/device/Screen.h"

namespace oil {

class ScreenFollow {
 public:
  ScreenFollow() { Reset(); }

  // The values are now worked out for the present screen.
  void Reset() {
    version_ = Screen::sizeVersion;
    size_ = Present();
  }
  // Once the screen has settled at another size: what to multiply pixel values by (new over
  // old, for x and y) to carry them over; the new size is then the one they are for.
  std::optional<Vector2> Take() {
    if (version_ == Screen::sizeVersion) return std::nullopt;
    return TakeNow();
  }
  // The same at once, settled or not: for values about to be worked out afresh for the
  // present screen beside the ones carried over.
  std::optional<Vector2> TakeNow() {
    Vector2 was = size_;
    Reset();
    if (was == size_ || was.x <= 0 || was.y <= 0) return std::nullopt;
    return Vector2(size_.x / was.x, size_.y / was.y);
  }

 private:
  static Vector2 Present() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  }

  uint32_t version_ = 0;
  Vector2 size_;
};

}  // namespace oil
