#pragma once
// Completions of device services (game service, adverts) delivered on the main thread at the
// start of the next frame, after input and before Start and Update, in the order they were
// posted. A call posted while the queue runs waits for the frame after.
#include "platform/core/RoutineQueue.h"

namespace oil {

class NextFrame : public RoutineQueue<NextFrame> {
 public:
  static void Post(std::function<void()> call) { Schedule(std::move(call)); }
};

}  // namespace oil
