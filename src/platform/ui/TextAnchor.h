/*
 * Turns an anchor into two fractions, by which text layout multiplies the rectangle's spare width
 * and height to place the lines.
 */
#pragma once
// Where text sits in its rectangle: nine positions.
#include "platform/core/EnumNames.h"

namespace oil {

// Row by row, three to a row: both functions below compute from these values, so reordering or
// inserting one would misplace text.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// 0 left, 0.5 centre, 1 right; 0 bottom, 0.5 middle, 1 top.
inline float HorizontalFraction(TextAnchor a) {
  // MiddleRight is 5: 5 % 3 = 2 gives 1, the right edge.
  return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
inline float VerticalFraction(TextAnchor a) {
  const int row = static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
  return 1.0f - static_cast<float>(row) * 0.5f;
}

}  // namespace oil

OIL_ENUM_NAMES(
    oil::TextAnchor, {"UpperLeft", oil::TextAnchor::UpperLeft},
    {"UpperCenter", oil::TextAnchor::UpperCenter}, {"UpperRight", oil::TextAnchor::UpperRight},
    {"MiddleLeft", oil::TextAnchor::MiddleLeft}, {"MiddleCenter", oil::TextAnchor::MiddleCenter},
    {"MiddleRight", oil::TextAnchor::MiddleRight}, {"LowerLeft", oil::TextAnchor::LowerLeft},
    {"LowerCenter", oil::TextAnchor::LowerCenter}, {"LowerRight", oil::TextAnchor::LowerRight});
