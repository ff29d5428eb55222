#pragma once
// The animated marker that asks for a tap. Its animation comes with the small scene
// behaviours; what exists so far is what the game controller's start-up calls.
#include "platform/Behaviour.h"
#include "platform/ComponentRegistry.h"
#include "platform/Vector.h"

class Indicator : public oil::Behaviour {
 public:
  // Places the marker at a viewport point, `wid` of the screen width wide, and hides it.
  void SetUp(oil::Vector2 pos, float wid);
};
