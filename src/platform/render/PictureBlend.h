#pragma once
// A picture blended at its own size onto 32-bit ARGB pixels with a tint, as the software
// renderer's alpha-blended copy lands, but several pixels at a time where the processor
// allows: SDL's own loop for a tinted copy takes one pixel at a time, and the interface's
// kept text pictures are drawn tinted (fading) on every frame.
#include <cstdint>

namespace oil {

struct BlendTarget {
  uint32_t* pixels = nullptr;  // ARGB8888, top row first
  int pitch = 0;               // pixels from one row to the next
};

struct BlendSource {
  const uint8_t* rgba = nullptr;  // RGBA bytes, top row first, tightly packed
  int width = 0, height = 0;
};

// Blends `source` with its top-left corner at (`x`, `y`) of the target (the caller keeps it
// inside), each pixel tinted by `tint` (RGBA bytes; the alpha fades the whole picture):
// colour = source * tint * alpha + under * (1 - alpha), each step cut to whole levels as an
// integer division by 255 cuts.
void BlendPicture(const BlendSource& source, const BlendTarget& target, int x, int y,
                  const uint8_t tint[4]);

}  // namespace oil
