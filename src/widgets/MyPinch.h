#pragma once
// A two-finger pinch-zoom tracker: `scale` follows the ratio of the fingers' distance to
// their distance when the second finger came down, clamped to [minValue, maxValue]. A new
// pinch starts from the scale where the last one ended.
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"

class MyPinch : public oil::Behaviour {
 public:
  float minValue = 1;
  float maxValue = 2;
  float scale = 1;
  bool IsPinch = false;    // two or more fingers touch the screen
  float defaultScale = 1;  // scale when the pinch began

  static void Describe(oil::TypeBuilder<MyPinch>& t);

  void Set(float scl);

 protected:
  void Start() override;
  void Update() override;

 private:
  float backDist = 0;  // finger distance when the second finger began
  float newDist = 0;
};
