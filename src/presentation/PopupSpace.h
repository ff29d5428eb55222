#pragma once
// Where popups may stand: inside the screen, clear of what the game keeps clear (its HUD, and
// a sign or a telop while one shows) and clear of the popups shown before them. A popup keeps
// the place its caller gave it when that place is free, and otherwise moves the least
// distance that frees it. Rectangles are screen pixels, origin bottom left.
#include <functional>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector.h"

class PopupSpace {
 public:
  // The rectangles popups keep clear of right now; set by the game, none when unset.
  inline static std::function<std::vector<oil::Rect>()> keepClear;
  // The room kept between a popup and the screen's edge, as a fraction of the screen width.
  static constexpr float MARGIN_RATE = 0.01f;

  // What keepClear gives, asked once a frame.
  static const std::vector<oil::Rect>& KeepClear();
  // The screen less its margin.
  static oil::Rect Bounds(float screenWidth, float screenHeight);
  // `box` lies inside `bounds` and overlaps none of `avoid`.
  static bool IsFree(const oil::Rect& box, const oil::Rect& bounds,
                     const std::vector<oil::Rect>& avoid);
  // The shortest move that makes `box` free. When no move does (the screen is full), the move
  // that keeps it inside `bounds` with the least overlap; a box larger than `bounds` is centred
  // on that axis.
  static oil::Vector2 NearestFreeMove(const oil::Rect& box, const oil::Rect& bounds,
                                      const std::vector<oil::Rect>& avoid);
};
