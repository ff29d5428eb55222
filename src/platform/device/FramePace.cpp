/*
 * Works out how long a frame still has to wait before it is shown.
 */
#include "platform/device/FramePace.h"

#include <algorithm>
#include <cmath>

namespace oil {

double FramePace::Rest(double spentSeconds, double frameRate, int refreshRate, bool inStep) {
  if (frameRate <= 0) return 0;
  double frameSeconds = 1.0 / frameRate;
  if (inStep) {
    if (refreshRate <= 0) return 0;
    const double refreshes = std::round(refreshRate / frameRate);
    if (refreshes < 2) return 0;
    // At 144 Hz for 60 frames, 2.4 rounds to 2: 1.5 / 144, about 10.4 ms.
    frameSeconds = (refreshes - 0.5) / refreshRate;
  }
  return std::max(0.0, frameSeconds - spentSeconds);
}

}  // namespace oil
