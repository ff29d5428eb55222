#pragma once
// The ring that marks the button the keys and the pad are on, and the pad's pointer in play:
// bands that follow the button's rounded outline (the game's buttons are pills and discs, so
// the corners are rounded by half the shorter side), a bright core between two dark edges
// that reads on the light water and on the dark panels alike, and a soft glow that breathes.
// Its widths are millimetres of the real screen, as the rest of the game is measured.
#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/RenderDevice.h"

namespace FocusRing {

// The pale aqua core of the ring; the pad's pointer warms it while A is held.
inline constexpr oil::Color CORE{0.86f, 1.0f, 1.0f, 1.0f};
inline constexpr oil::Color HELD{1.0f, 0.86f, 0.55f, 1.0f};
// Its edges: the deep teal of the panels.
inline constexpr oil::Color EDGE{0.03f, 0.22f, 0.26f, 0.9f};
// One breath of the glow, in seconds.
inline constexpr float BREATH_SECONDS = 1.6f;

// Pixels of `mm` millimetres on this screen.
float Pixels(float mm);

// A colour at a distance (pixels) outside a shape's outline.
struct Stop {
  float offset;
  oil::Color color;
};

// Adds the triangles of the bands between consecutive stops (offsets rising) around `shape`:
// a rectangle with corners rounded by half its shorter side, or a point when it has no size
// (the bands are then rings about it). Colours blend across each band.
void AddBands(oil::Rect shape, std::span<const Stop> stops, std::vector<oil::Vertex>& vertices,
              std::vector<int>& indices);

// The ring `gapMm` millimetres outside `shape` (screen pixels), `seconds` into its breath,
// at `opacity` (a button's canvas fading in or out takes its ring with it).
void Draw(oil::RenderDevice& device, oil::Rect shape, float gapMm, float seconds,
          oil::Color core = CORE, float opacity = 1);

}  // namespace FocusRing
