/*
 * Clamps each frame's measured length, then advances the real and scaled clocks from that one
 * clamped value.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace oil {

void Time::BeginFrame(float realSeconds) {
  // A 2 s stall counts as maximumDeltaTime, a negative reading as 0.
  unscaledDeltaTime = std::min(std::max(realSeconds, 0.0f), maximumDeltaTime);
  deltaTime = unscaledDeltaTime * timeScale;
  unscaledTime += unscaledDeltaTime;
  time += deltaTime;
  ++frameCount;
}

void Time::Reset() {
  deltaTime = unscaledDeltaTime = time = unscaledTime = 0;
  timeScale = 1;
  frameCount = 0;
}

}  // namespace oil
