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
  using K = ScriptEvent::Kind;
  for (const ScriptEvent& e : due) {
    switch (e.kind) {
      case K::Press:
        Input::MouseMove(e.position);
        Input::MouseDown(0, e.position);
        break;
      case K::Move: Input::MouseMove(e.position); break;
      case K::Release:
        Input::MouseMove(e.position);
        Input::MouseUp(0, e.position);
        break;
      default: break;
    }
  }
}

void InputQueue::Clear() {
  pending_.clear();
  personActed_ = false;
  holdPersonInput = false;
}

}  // namespace oil
