#pragma once
// Completions of device services (game service, adverts) delivered on the main thread at the
// start of the next frame, after input and before Start and Update, in the order they were
// posted. A call posted while the queue runs waits for the frame after.
#include <functional>
#include <vector>

namespace oil {

class NextFrame {
 public:
  static void Post(std::function<void()> call) { pending_.push_back(std::move(call)); }
  // Engine only: runs what was posted before this frame.
  static void RunPending() {
    std::vector<std::function<void()>> now;
    now.swap(pending_);
    for (auto& call : now) call();
  }
  static void Clear() { pending_.clear(); }

 private:
  inline static std::vector<std::function<void()>> pending_;
};

}  // namespace oil
