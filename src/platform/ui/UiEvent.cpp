/*
 * Writes numbers with up to six significant digits and no trailing zeros: (1, 0.25) becomes
 * "1,0.25".
 */
#include "platform/ui/UiEvent.h"

#include <cstdio>

namespace oil {

std::string EventValueText(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
  return buffer;
}

std::string EventValueText(Vector2 v) { return EventValueText(v.x) + "," + EventValueText(v.y); }

}  // namespace oil
