#pragma once
// Decodes a plain PNG (8-bit RGB or RGBA, not interlaced) by our own hand: its chunks' CRCs
// checked, its data inflated at once into the picture's rows and unfiltered there, so that a
// large picture is touched about once. libpng takes several times as long for the pictures
// the game shows first.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace oil {

// The RGBA rows, top row first, of a PNG of `width` x `height` pixels whose header says 8-bit
// RGB or RGBA, not interlaced (as IHDR holds it: checked again here). None for any other
// PNG, and for a damaged one (a bad CRC, data cut short or too long, an unknown row filter):
// the caller's general decoder then says what is wrong.
std::optional<std::vector<std::uint8_t>> DecodePngRows(std::span<const std::uint8_t> file,
                                                       int width, int height);

}  // namespace oil
