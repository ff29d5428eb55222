/*
 * Scores the middle of each other rectangle by its distance along and across the direction and
 * keeps the lowest; on a tie the lower index stays.
 */
#include "widgets/FocusMove.h"

#include <cmath>

namespace FocusMove {

int Next(const std::vector<oil::Rect>& rects, int from, oil::Vector2 direction) {
  if (from < 0 || from >= static_cast<int>(rects.size())) return from;
  const oil::Vector2 start = rects[static_cast<size_t>(from)].center();
  int best = from;
  float bestScore = 0;
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    if (i == from) continue;
    oil::Vector2 d = rects[static_cast<size_t>(i)].center() - start;
    float along = oil::Vector2::Dot(d, direction);
    float across = std::abs(d.x * direction.y - d.y * direction.x);
    // Beside, not ahead: a button level with the focus is not "above" it.
    if (along <= 1 || across > along * 4) continue;
    // A middle 100 ahead and 10 aside scores 120 and beats one 60 ahead and 40 aside, at 140.
    float score = along + 2 * across;
    if (best == from || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace FocusMove
