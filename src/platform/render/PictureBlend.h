#pragma once
// A picture blended at its own size onto 32-bit ARGB pixels, landing exactly as the software
// renderer's alpha-blended copy lands, but several pixels at a time where the processor
// allows: SDL's own loops take a pixel at a time, and most of a frame is such copies.
#include <cstdint>

namespace oil {

struct BlendTarget {
  uint32_t* pixels = nullptr;  // ARGB8888, top row first
  int pitch = 0;               // pixels from one row to the next
};

// How a source pixel's channels lie in its 32-bit word, from the low byte up.
enum class SourceOrder {
  RGBA,  // RGBA bytes in memory, as Texture holds them
  BGRA,  // ARGB8888 words, as the screen holds them
};

struct BlendSource {
  const uint32_t* pixels = nullptr;  // top row first
  int pitch = 0;                     // pixels from one row to the next
  int width = 0, height = 0;
  SourceOrder order = SourceOrder::RGBA;
};

// Blends `source` with its top-left corner at (`x`, `y`) of the target (the caller keeps it
// inside), each pixel tinted by `tint` (RGBA bytes; the alpha fades the whole picture).
// Untinted (all 255), as SDL blends a plain copy: a pixel of alpha 0 leaves the target, one
// of 255 replaces it, any other gives each channel (source * alpha >> 8) + (under * (255 -
// alpha) >> 8), its alpha counted as 255. Tinted, as SDL blends a modulated copy: colour =
// source * tint * alpha + under * (1 - alpha), each step cut as an integer division by 255.
void BlendPicture(const BlendSource& source, const BlendTarget& target, int x, int y,
                  const uint8_t tint[4]);

// Copies `source` (ARGB8888 words) unblended, as an opaque copy lands.
void CopyPicture(const BlendSource& source, const BlendTarget& target, int x, int y);

}  // namespace oil
