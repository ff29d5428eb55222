#pragma once
// What a scoring burst is worth and how it is announced: its points, the praise word, the
// popup text over the drop and the line in the combo log.
#include <cstdint>
#include <string>

class BurstScore {
 public:
  // diff: the drop's size times the chain length, less the level (centimetres).
  // At or below the level a burst still earns 1 point.
  static int32_t Points(float diff);
  // r: the drop's size times the chain length, over the level; only for diff > 0.
  static const char* PraiseWord(float r);

  // s: the drop's size, combo: the chain length, lvl: the level, unit: the size unit text.
  static std::string PopupText(float s, int32_t combo, float lvl, const std::string& unit);
  static std::string LogLine(float s, int32_t combo, float lvl);
};
