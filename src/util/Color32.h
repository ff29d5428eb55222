#pragma once
// One pixel of 8-bit red, green, blue and alpha, as pixel arrays hold them.
#include <cstdint>

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Color32&) const = default;
};
