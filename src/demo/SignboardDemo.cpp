/*
 * Start writes two timed scripts, one for the caption and one for the balloon, and leaves the
 * signboards to play them. Update moves only the target, on a circle about centre. Each script
 * ends in a loop back to its own label, so the entrance plays once and the pulse goes on.
 */
#include "demo/SignboardDemo.h"

#include <cmath>

#include "platform/core/Time.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"

void SignboardDemo::Describe(oil::TypeBuilder<SignboardDemo>& t) {
  t.Field("caption", &SignboardDemo::caption)
      .Field("balloon", &SignboardDemo::balloon)
      .Field("tailColor", &SignboardDemo::tailColor)
      .Field("target", &SignboardDemo::target)
      .Field("centre", &SignboardDemo::centre)
      .Field("radius", &SignboardDemo::radius)
      .Field("speed", &SignboardDemo::speed);
}
OIL_REGISTER_COMPONENT(SignboardDemo)

void SignboardDemo::Start() {
  // These settings belong to MUI as a whole, not to one sign, and are in place before either sign
  // is made.
  MUI::planeMode = MUI::PLANE::XZ;
  MUI::defaultScreenSize = {480, 800};
  Update();  // the target in its place before the tail first looks at it

  if (Signboard* sign = Signboard::Make()) {
    sign->SetTexture(caption);
    sign->Init({0.5f, 1.15f, 0});
    sign->SetScaleFitX(0.9f);
    sign->AddScreenFadeIn(0, 1.5f, oil::Color::white());
    sign->AddFadeIn(0, 1);
    sign->AddZoom(0, 0, 0.8f);
    sign->AddMove(0, 1.5f, {0.5f, 0.84f, 0});
    sign->AddZoom(0.5f, 1, 1);
    // One pass of the loop runs from 2 to 3.2 s: the sign swells to 1.06 by 2.6 and is back at 1
    // by 3.2, so the jump to the label shows no step in size. The tint set at 2 has faded to white
    // by 2.8.
    sign->AddLabel(2, "Loop");
    sign->AddColor(2, 0, {1, 0.85f, 0.6f, 1});
    sign->AddColor(2, 0.8f, oil::Color::white());
    sign->AddZoom(2, 0.6f, 1.06f);
    sign->AddZoom(2.6f, 0.6f, 1);
    sign->AddLoop(3.2f, "Loop");
  }
  if (Signboard* talk = Signboard::Make()) {
    talk->SetTexture(balloon);
    talk->Init({0.5f, 0.58f, 0});
    talk->SetScaleFitX(0.6f);
    talk->SetTailObject(target.Get());
    talk->AddFadeIn(1.2f, 0.3f);
    talk->AddZoom(1.2f, 0, 0.6f);
    talk->AddZoom(1.2f, 0.4f, 1);
    // Without a target the tail points at the centre of the circle.
    oil::Vector3 tip = target ? target->transform().position() : centre;
    talk->AddTailMove(1.5f, 0.3f, tip, 1.2f, tailColor, tailColor);
    // The balloon breathes more slowly than the caption, with a pass of 2 s, and also ends at the
    // scale it began with.
    talk->AddLabel(2, "Loop");
    talk->AddZoom(2, 1, 1.05f);
    talk->AddZoom(3, 1, 1);
    talk->AddLoop(4, "Loop");
  }
}

void SignboardDemo::Update() {
  if (!target) return;
  clock_ += oil::Time::deltaTime;
  // At 0.8 radians a second a full circle takes about 7.9 s.
  float a = clock_ * speed;
  target->transform().SetPosition(centre + oil::Vector3(std::cos(a), 0, std::sin(a)) * radius);
}
