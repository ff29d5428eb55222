/*
 * Finds the extent of the vertices along one axis and overwrites each vertex colour with a mix of
 * the two end colours, worked out in bytes.
 */
#include "widgets/MeshGradient.h"

#include <algorithm>
#include <cmath>

#include "util/Color32.h"

namespace {

Color32 To32(oil::Color c) {
  auto byte = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

oil::Color Mix(Color32 a, Color32 b, float t) {
  auto channel = [t](uint8_t x, uint8_t y) {
    // The difference is an int, so a falling channel works too. The cast drops the fraction: from
    // 0 to 255 at 0.5 gives 127.
    return static_cast<float>(static_cast<uint8_t>(x + (y - x) * t)) / 255.0f;
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

float Along(const oil::Vertex& v, GradientAxis axis) {
  return axis == GradientAxis::X ? v.position.x : v.position.y;
}

}  // namespace

void ColourAlong(std::vector<oil::Vertex>& vertices, GradientAxis axis, oil::Color low,
                 oil::Color high) {
  if (vertices.empty()) return;
  auto [lo, hi] = std::minmax_element(vertices.begin(), vertices.end(),
                                      [axis](const oil::Vertex& a, const oil::Vertex& b) {
                                        return Along(a, axis) < Along(b, axis);
                                      });
  // A mesh with no extent on the axis has span 0 and takes low throughout, which avoids a division
  // by zero.
  const float from = Along(*lo, axis), span = Along(*hi, axis) - from;
  const Color32 a = To32(low), b = To32(high);
  for (oil::Vertex& v : vertices)
    v.color = Mix(a, b, span > 0 ? std::clamp((Along(v, axis) - from) / span, 0.0f, 1.0f) : 0.0f);
}
