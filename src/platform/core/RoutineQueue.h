#pragma once
// A queue of routines run together at one point of the frame, in the order they were
// scheduled. A routine scheduled while the queue runs waits for the next run. Each queue is
// its own type (Tag), so that its state is that type's static state.
#include <functional>
#include <vector>

namespace oil {

template <class Tag>
class RoutineQueue {
 public:
  static void Schedule(std::function<void()> routine) { pending_.push_back(std::move(routine)); }
  // Engine only: runs what was scheduled before this call.
  static void RunPending() {
    std::vector<std::function<void()>> now;
    now.swap(pending_);
    for (auto& r : now) r();
  }
  static void Clear() { pending_.clear(); }

 private:
  inline static std::vector<std::function<void()>> pending_;
};

}  // namespace oil
