#pragma once
// Routines that resume once the frame has been drawn completely (before it is presented),
// such as reading the screen. A routine scheduled during one frame runs at the end of that
// frame; one scheduled by such a routine runs at the end of the next.
#include <functional>
#include <vector>

namespace oil {

class EndOfFrame {
 public:
  static void Schedule(std::function<void()> routine) { pending_.push_back(std::move(routine)); }
  // Engine only: runs what was scheduled so far.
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
