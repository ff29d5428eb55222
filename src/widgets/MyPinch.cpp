/*
 * While two or more fingers touch, the first two either fix a starting distance and scale or
 * rescale from them, so the result never accumulates per-frame errors.
 */
#include "widgets/MyPinch.h"

#include "platform/core/Mathf.h"
#include "platform/device/Input.h"

void MyPinch::Describe(oil::TypeBuilder<MyPinch>& t) {
  t.Field("minValue", &MyPinch::minValue).Field("maxValue", &MyPinch::maxValue);
}
OIL_REGISTER_COMPONENT(MyPinch)

void MyPinch::Set(float scl) {
  scale = scl;
  defaultScale = scl;
  IsPinch = false;
}

void MyPinch::Start() { Set(1); }

void MyPinch::Update() {
  if (oil::Input::touchCount() < 2) {
    IsPinch = false;
    return;
  }
  const oil::Touch& a = oil::Input::GetTouch(0);
  const oil::Touch& b = oil::Input::GetTouch(1);
  IsPinch = true;
  if (b.phase == oil::TouchPhase::Began) {
    backDist = oil::Vector2::Distance(a.position, b.position);
    defaultScale = scale;
  } else if (a.phase == oil::TouchPhase::Moved && b.phase == oil::TouchPhase::Moved &&
             backDist > 0) {
    newDist = oil::Vector2::Distance(a.position, b.position);
    // With backDist 200 and defaultScale 1.5, fingers 240 apart give 240 * 1.5 / 200 = 1.8; 300
    // apart gives 2.25, cut to the default maximum 2.
    scale = oil::Mathf::Clamp(newDist * defaultScale / backDist, minValue, maxValue);
  }
}
