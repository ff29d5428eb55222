#include "platform/device/FramePace.h"

namespace oil {

void FramePace::WaitRest(double /*seconds*/) {}

}  // namespace oil
