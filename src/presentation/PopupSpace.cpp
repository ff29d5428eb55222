#include "presentation/PopupSpace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Time.h"

namespace {

// Boxes set edge to edge stay apart by this much, and touching by less is no overlap: a place
// found free stays free as its numbers are worked out again frame after frame.
constexpr float GAP = 1;
constexpr float TOUCH = 0.25f;

float OverlapArea(const oil::Rect& a, const oil::Rect& b) {
  float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  return w > TOUCH && h > TOUCH ? w * h : 0;
}

// The moves along one axis worth trying: none, onto the bounds, and just past either side of
// each rectangle to avoid; only those that keep the box inside the bounds.
std::vector<float> AxisMoves(float lo, float hi, float boundLo, float boundHi,
                             const std::vector<std::pair<float, float>>& spans) {
  if (hi - lo > boundHi - boundLo) return {(boundLo + boundHi) / 2 - (lo + hi) / 2};
  std::vector<float> moves{0, boundLo - lo, boundHi - hi};
  for (auto [a, b] : spans) moves.insert(moves.end(), {b - lo + GAP, a - hi - GAP});
  std::erase_if(moves,
                [&](float m) { return lo + m < boundLo - 0.01f || hi + m > boundHi + 0.01f; });
  return moves;
}

}  // namespace

const std::vector<oil::Rect>& PopupSpace::KeepClear() {
  static std::vector<oil::Rect> rects;
  static int frame = -1;
  if (frame != oil::Time::frameCount) {
    rects = keepClear ? keepClear() : std::vector<oil::Rect>{};
    frame = oil::Time::frameCount;
  }
  return rects;
}

oil::Rect PopupSpace::Bounds(float screenWidth, float screenHeight) {
  float m = screenWidth * MARGIN_RATE;
  return {m, m, std::max(0.0f, screenWidth - 2 * m), std::max(0.0f, screenHeight - 2 * m)};
}

bool PopupSpace::IsFree(const oil::Rect& box, const oil::Rect& bounds,
                        const std::vector<oil::Rect>& avoid) {
  constexpr float slack = 0.01f;
  if (box.xMin() < bounds.xMin() - slack || box.xMax() > bounds.xMax() + slack ||
      box.yMin() < bounds.yMin() - slack || box.yMax() > bounds.yMax() + slack)
    return false;
  return std::none_of(avoid.begin(), avoid.end(),
                      [&](const oil::Rect& r) { return OverlapArea(box, r) > 0; });
}

oil::Vector2 PopupSpace::NearestFreeMove(const oil::Rect& box, const oil::Rect& bounds,
                                         const std::vector<oil::Rect>& avoid) {
  std::vector<std::pair<float, float>> xs, ys;
  for (const oil::Rect& r : avoid) {
    xs.emplace_back(r.xMin(), r.xMax());
    ys.emplace_back(r.yMin(), r.yMax());
  }
  const std::vector<float> dxs =
      AxisMoves(box.xMin(), box.xMax(), bounds.xMin(), bounds.xMax(), xs);
  const std::vector<float> dys =
      AxisMoves(box.yMin(), box.yMax(), bounds.yMin(), bounds.yMax(), ys);
  // Best: no overlap, then the shortest move.
  oil::Vector2 best;
  float bestOverlap = std::numeric_limits<float>::infinity();
  float bestDistance = std::numeric_limits<float>::infinity();
  for (float dx : dxs)
    for (float dy : dys) {
      const float distance = std::hypot(dx, dy);
      // Once a move frees the box, only a shorter one can do better; and a move whose overlap
      // so far already loses cannot win. Telling these apart early keeps the search from
      // growing with the cube of the popups on the screen.
      if (bestOverlap <= 0.01f && distance >= bestDistance) continue;
      oil::Rect moved{box.x + dx, box.y + dy, box.width, box.height};
      float overlap = 0;
      for (const oil::Rect& r : avoid) {
        overlap += OverlapArea(moved, r);
        if (overlap > bestOverlap + 0.01f) break;
      }
      if (overlap < bestOverlap - 0.01f ||
          (std::abs(overlap - bestOverlap) <= 0.01f && distance < bestDistance)) {
        best = {dx, dy};
        bestOverlap = overlap;
        bestDistance = distance;
      }
    }
  return best;
}
