#pragma once
// Tells when a window has stopped changing size. Dragging a window's border sends a stream of
// sizes; laying the game out again for each would be slow and jumpy, so the layout waits
// until the stream has been quiet for a moment.
namespace oil {

class ResizeSettle {
 public:
  static constexpr float QuietSeconds = 0.3f;

  // A size change at `now` (seconds of any steady clock).
  void Resized(float now) {
    pending_ = true;
    last_ = now;
  }
  // True once, at the first call at least QuietSeconds after the last size change.
  bool Settled(float now) {
    if (!pending_ || now < last_ + QuietSeconds) return false;
    pending_ = false;
    return true;
  }

 private:
  bool pending_ = false;
  float last_ = 0;
};

}  // namespace oil
