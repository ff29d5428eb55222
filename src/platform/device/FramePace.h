#pragma once
// The wait that keeps a frame from ending before its share of the target frame rate.

namespace oil {

class FramePace {
 public:
  // Waits out the `seconds` left of this frame. The desktop sleeps; in the browser the
  // animation frame already paces the loop and the page must never block, so it returns.
  static void WaitRest(double seconds);
};

}  // namespace oil
