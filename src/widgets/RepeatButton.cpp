/*
 * StartPush only raises a flag; Update does the reporting with two timers, startCount for the
 * first wait and count for the repeats. StopPush clears all three, also when the button is
 * disabled or stops being interactive.
 */
#include "widgets/RepeatButton.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

void RepeatButton::Describe(oil::TypeBuilder<RepeatButton>& t) {
  t.Field("repeatStart", &RepeatButton::repeatStart)
      .Field("repeatSpeed", &RepeatButton::repeatSpeed)
      .Field("message", &RepeatButton::message)
      .Method("StartPush", &RepeatButton::StartPush)
      .Method("StopPush", &RepeatButton::StopPush);
}
OIL_REGISTER_COMPONENT(RepeatButton)

void RepeatButton::Awake() {
  scrBtn = gameObject().GetComponent<oil::Button>();
  if (oil::Transform* root = transform().root())
    scrCan = root->gameObject().GetComponent<MyCanvas>();
}

void RepeatButton::StartPush() {
  if (scrBtn && scrBtn->IsInteractable()) IsPush = true;
}

void RepeatButton::StopPush() {
  IsPush = false;
  startCount = 0;
  count = 0;
}

void RepeatButton::Report() {
  if (scrCan) scrCan->OnCLick(message.empty() ? gameObject().name : message);
}

void RepeatButton::Update() {
  if (!IsPush) return;
  if (!scrBtn || !scrBtn->IsInteractable()) {
    StopPush();
    return;
  }
  // With a positive repeatStart, a zero startCount marks a press whose time has not begun to run.
  if (startCount == 0) Report();
  if (startCount < repeatStart) {
    startCount += oil::Time::deltaTime;
    if (startCount >= repeatStart) {
      count = 0;
      Report();
    }
    return;
  }
  count += oil::Time::deltaTime;
  if (count >= repeatSpeed) {
    Report();
    // The overrun is kept so the pace does not drift: 0.35 at a speed of 0.3 leaves 0.05. A speed
    // of 0 reports every frame and must not reach fmod.
    count = repeatSpeed > 0 ? std::fmod(count, repeatSpeed) : 0;
  }
}
