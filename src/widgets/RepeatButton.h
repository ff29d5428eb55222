#pragma once
// A button that repeats its press while held: it reports to the canvas of its root object
// at once, again after repeatStart seconds, then every repeatSpeed seconds, until it is
// released or stops being interactive. StartPush and StopPush are wired to the button's
// pointer-down and pointer-up events in content.
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "widgets/MyCanvas.h"

class RepeatButton : public oil::Behaviour {
 public:
  float repeatStart = 1.0f;
  float repeatSpeed = 0.3f;
  std::string message;  // the press reported; "" the object's name

  static void Describe(oil::TypeBuilder<RepeatButton>& t);

  void StartPush();
  void StopPush();

  bool IsPush = false;
  float startCount = 0, count = 0;

 protected:
  void Awake() override;
  void OnEnable() override { StopPush(); }
  void OnDisable() override { StopPush(); }
  void Update() override;

 private:
  void Report();

  oil::Ref<MyCanvas> scrCan;
  oil::Ref<oil::Button> scrBtn;
};
