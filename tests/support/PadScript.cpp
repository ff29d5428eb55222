#include "support/PadScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/device/Gamepads.h"
#include "widgets/PadPointer.h"

namespace oil::test {

namespace {

// The script's stick value (-1 to 1) that the game reads as `tilt` once the dead zone is off.
float StickValue(float tilt) {
  if (tilt == 0) return 0;
  const float dead = Gamepads::DEAD_ZONE;
  return std::copysign(std::abs(tilt) * (1 - dead) + dead, tilt);
}

}  // namespace

PadScript::PadScript(int width, int height, float frameSeconds)
    : pixelsPerFrame_(PadPointer::SPEED * static_cast<float>(height) * frameSeconds),
      pointer_(static_cast<float>(width) / 2, static_cast<float>(height) / 2) {}

void PadScript::Press(int frame, const std::string& button, const std::string& edge) {
  text_ += "f" + std::to_string(frame) + " pad " + button + (edge.empty() ? "" : " " + edge) + "\n";
}

int PadScript::FramesTo(Vector2 to, float pace) const {
  float distance = (to - pointer_).Magnitude();
  return std::max(1, static_cast<int>(std::ceil(distance / (pixelsPerFrame_ * pace))));
}

int PadScript::Steer(int frame, Vector2 to, float pace) {
  if (frame < stickFree_) ADD_FAILURE() << "the leg from frame " << frame << " meets the last one";
  Vector2 way = to - pointer_;
  float distance = way.Magnitude();
  if (distance < 0.01f) return frame;
  // The stick's line reaches the game a frame after it is written; it moves the pointer in
  // each of the n frames from then until the line that centres the stick.
  int n = FramesTo(to, pace);
  Vector2 tilt = way * (1.0f / (static_cast<float>(n) * pixelsPerFrame_));
  char line[96];
  std::snprintf(line, sizeof line, "f%d stick %.6f %.6f\nf%d stick 0 0\n", frame,
                StickValue(tilt.x), StickValue(tilt.y), frame + n);
  text_ += line;
  pointer_ = to;
  stickFree_ = frame + n;
  return frame + n - 1;
}

}  // namespace oil::test
