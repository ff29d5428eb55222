#pragma once
// Which button a direction key moves the focus to: the nearest one whose middle lies that
// way, counting a step across the direction twice as far as a step along it, so that the
// focus keeps to its row or column when it can. One pure rule, testable without a scene.
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector.h"

namespace FocusMove {

// The index in `rects` (screen pixels, y up) to go to from rects[from] in `direction` (one of
// the four unit steps); `from` itself when nothing lies that way.
int Next(const std::vector<oil::Rect>& rects, int from, oil::Vector2 direction);

}  // namespace FocusMove
