#pragma once
// Play with a game controller: the left stick moves a pointer of its own over the screen (a
// ring drawn where it is), and the A button is the pointer's button, so that holding A while
// moving stirs and a short press taps. Its presses go through the input queue, as the
// program's own input, a frame after the pad's. One instance in the scene; the game says
// when play takes the pad.
#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class PadPointer : public oil::Behaviour {
 public:
  // The pad points (play); otherwise its stick and A belong to the menus.
  inline static bool active = false;
  // Where the pad last put the pointer: a pointer there was moved by the pad, not the mouse.
  inline static oil::Vector2 lastPlaced{-1, -1};
  // Screen heights a second at full tilt.
  static constexpr float SPEED = 0.7f;

  static void Describe(oil::TypeBuilder<PadPointer>&) {}

  oil::Vector2 position() const { return position_; }
  bool shown() const { return shown_; }

 protected:
  void Update() override;
  void OnGUI() override;

 private:
  oil::Vector2 position_;
  bool placed_ = false, shown_ = false, held_ = false;
  oil::Vector3 lastMouse_;
};
