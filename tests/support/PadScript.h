#pragma once
// An input script for the game controller alone, timed by frames: button presses, and stick
// lines that steer the pad's pointer in play to points of the screen. The pointer starts in
// the middle of the screen and moves as PadPointer moves it (its SPEED at full tilt, the
// stick's dead zone taken off), so the script knows where it is after every leg. Lines reach
// the game through one path with one delay, so a press written in the frame Steer returns
// lands where the leg ends.
#include <string>

#include "platform/core/Vector.h"

namespace oil::test {

class PadScript {
 public:
  // The screen in pixels and the frames' clock (--fixed-dt).
  PadScript(int width, int height, float frameSeconds);

  // `button` down in `frame` and up in the next, or one edge: "down" or "up".
  void Press(int frame, const std::string& button, const std::string& edge = "");
  // Frames a leg to `to` takes at `pace`, a share of the stick's full tilt.
  int FramesTo(Vector2 to, float pace = FULL_PACE) const;
  // Holds the stick from `frame` on for as long as the pointer needs to reach `to` (screen
  // pixels, y up); the first frame whose press lands there.
  int Steer(int frame, Vector2 to, float pace = FULL_PACE);
  // As Steer, timed so that a press in `frame` lands at `to`.
  void SteerToArriveIn(int frame, Vector2 to) { Steer(frame - FramesTo(to) + 1, to); }

  Vector2 pointer() const { return pointer_; }
  const std::string& text() const { return text_; }

  // Just short of full tilt, so that no leg leans on the stick's very edge.
  static constexpr float FULL_PACE = 0.9f;

 private:
  float pixelsPerFrame_;
  Vector2 pointer_;
  int stickFree_ = 0;  // the first frame after the last leg's stick lines
  std::string text_;
};

}  // namespace oil::test
