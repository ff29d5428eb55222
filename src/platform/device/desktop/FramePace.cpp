/*
 * Blocks the calling thread for at least the given seconds; zero or less returns at once.
 */
#include "platform/device/FramePace.h"

#include <chrono>
#include <thread>

namespace oil {

void FramePace::WaitRest(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace oil
