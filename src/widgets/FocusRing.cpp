#include "widgets/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/device/Screen.h"

namespace FocusRing {

namespace {

// The glow: the light aqua of the water's middle.
constexpr oil::Color GLOW{0.55f, 0.95f, 1.0f, 1.0f};
constexpr float EDGE_MM = 0.18f, CORE_MM = 0.45f, GLOW_MM = 1.6f;
// Thinner than this a band breaks up on a coarse screen.
constexpr float LEAST_PIXELS = 1.5f;
// The pixel over which one colour gives way to the next: edges without steps.
constexpr float SOFT = 1;

oil::Color WithAlpha(oil::Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace

float Pixels(float mm) { return mm * oil::Screen::dpi / 25.4f; }

void AddBands(oil::Rect shape, std::span<const Stop> stops, std::vector<oil::Vertex>& vertices,
              std::vector<int>& indices) {
  if (stops.size() < 2) return;
  const float r = std::max(0.0f, std::min(shape.width, shape.height) / 2);
  // The corners' centres, counter-clockwise from the upper right (y up).
  const oil::Vector2 centres[4] = {{shape.xMax() - r, shape.yMax() - r},
                                   {shape.x + r, shape.yMax() - r},
                                   {shape.x + r, shape.y + r},
                                   {shape.xMax() - r, shape.y + r}};
  // Steps short enough that the outermost edge looks round at any size.
  const int steps = std::clamp(static_cast<int>((r + stops.back().offset) / 3) + 4, 6, 40);
  const int points = 4 * (steps + 1);
  const int first = static_cast<int>(vertices.size());
  for (const Stop& stop : stops) {
    for (int corner = 0; corner < 4; ++corner) {
      for (int i = 0; i <= steps; ++i) {
        float turn = static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(steps);
        float angle = turn * std::numbers::pi_v<float> / 2;
        oil::Vector2 out{std::cos(angle), std::sin(angle)};
        vertices.push_back({centres[corner] + out * (r + stop.offset), stop.color});
      }
    }
  }
  for (int band = 0; band + 1 < static_cast<int>(stops.size()); ++band) {
    int in = first + band * points, out = in + points;
    for (int k = 0; k < points; ++k) {
      int next = (k + 1) % points;
      indices.insert(indices.end(), {in + k, out + k, in + next, in + next, out + k, out + next});
    }
  }
}

void Draw(oil::RenderDevice& device, oil::Rect shape, float gapMm, float seconds, oil::Color core,
          float opacity) {
  const float mm = Pixels(1);
  const float breath =
      0.5f + 0.5f * std::sin(seconds * 2 * std::numbers::pi_v<float> / BREATH_SECONDS);
  const float edge = std::max(LEAST_PIXELS, EDGE_MM * mm);
  const float width = std::max(LEAST_PIXELS, CORE_MM * mm);
  const float glow = GLOW_MM * mm * (0.75f + 0.25f * breath);
  const oil::Color halo = WithAlpha(GLOW, 0.3f + 0.3f * breath), none = WithAlpha(GLOW, 0);

  // From the inside out: a little glow, a dark edge, the core, a dark edge, the glow.
  const float at = gapMm * mm;
  const float in = std::max(0.0f, at - glow / 3);
  const float coreFrom = at + edge + SOFT, coreTo = coreFrom + width;
  const float out = coreTo + SOFT + edge;
  const Stop stops[] = {
      {in, none},
      {std::max(in, at - SOFT), halo},
      {at, EDGE},
      {at + edge, EDGE},
      {coreFrom, core},
      {coreTo, core},
      {coreTo + SOFT, EDGE},
      {out, EDGE},
      {out + SOFT, halo},
      {out + SOFT + glow, none},
  };
  static std::vector<oil::Vertex> vertices;
  static std::vector<int> indices;
  vertices.clear();
  indices.clear();
  AddBands(shape, stops, vertices, indices);
  for (oil::Vertex& v : vertices) v.color.a *= opacity;
  device.DrawTriangles(nullptr, oil::BlendMode::Alpha, vertices, indices);
}

}  // namespace FocusRing
