#include "platform/device/InputQueue.h"

namespace oil {

void InputQueue::Feed() {
  personActed_ = !Input::frameEvents().empty();
  std::vector<ScriptEvent> due;
  due.swap(pending_);
  if (personActed_ && holdPersonInput) {
    Input::Reset();  // the person's input only wakes; the made input of the frame goes too
    return;
  }
  for (const ScriptEvent& e : due) FeedEvent(e, pointer_);
}

void InputQueue::Clear() {
  pending_.clear();
  pointer_ = {};
  personActed_ = false;
  holdPersonInput = false;
}

}  // namespace oil
