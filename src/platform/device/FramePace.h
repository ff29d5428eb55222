#pragma once
// The wait that keeps a frame from ending before its share of the target frame rate.

namespace oil {

class FramePace {
 public:
  // How long a frame that took `spentSeconds` waits before it is shown, for `frameRate` frames
  // a second. A display that shows frames in step with its refresh (vsync) paces them itself:
  // the wait then only skips whole refreshes of a display at least about twice the target's
  // rate, ending half a refresh before the one nearest the target's pace, so that the frame
  // still makes it. Waiting out the whole share instead would miss every other refresh of a
  // 75 Hz display (37.5 frames a second). `refreshRate` 0: the display's rate is unknown.
  static double Rest(double spentSeconds, double frameRate, int refreshRate, bool inStep);

  // Waits out the `seconds` left of this frame. The desktop sleeps; in the browser the
  // animation frame already paces the loop and the page must never block, so it returns.
  static void WaitRest(double seconds);
};

}  // namespace oil
