// Fades, panel effects and timed transforms of a canvas.
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "widgets/MyCanvas.h"

namespace {

// The pop-up curve: about 0.70 at 0, about 1.06 near 0.71 and exactly 1 at 1.
float PopupScale(float t) {
  // This is 1 - sin 110°, which lifts the end of the curve to exactly 1. The angle runs from 40°
  // to 110° and passes 90° at t = 50/70, hence the overshoot before it settles.
  constexpr float ONE_MINUS_SIN_110 = 0.06030738f;
  return std::sin((70 * t + 40) * oil::Mathf::Deg2Rad) + ONE_MINUS_SIN_110;
}

bool Has(MyCanvas::TRANS mode, MyCanvas::TRANS bit) {
  return (static_cast<int32_t>(mode) & static_cast<int32_t>(bit)) != 0;
}

bool Has(MyCanvas::EFFECT effect, int32_t bit) { return (static_cast<int32_t>(effect) & bit) != 0; }

}  // namespace

void MyCanvas::SetGroupAlpha(float alpha) {
  if (canGrp) canGrp->alpha = alpha;
}

// The backdrop dims to `backdropAlpha` at most.
void MyCanvas::SetFadeLook(float backdropShown, float groupAlpha, float scale) {
  if (imgFade)
    imgFade->color = {fadeColor.r, fadeColor.g, fadeColor.b, backdropAlpha * backdropShown};
  SetGroupAlpha(groupAlpha);
  // Recorded as well as applied, because PanelEffects multiplies its pulses onto this scale.
  defaultScale = {scale, scale, 1};
  if (objPanel) objPanel->transform().SetLocalScale(defaultScale);
}

// A canvas without a fade style appears and goes at once.
void MyCanvas::FadeInStep() {
  count += oil::Time::deltaTime;
  if (fadeEffect == FADE_EFFECT::NOP) count = termFadeIn;
  if (count >= termFadeIn) {
    // Clamped so that t is exactly 1 below: the last step still draws the finished look after the
    // mode has changed.
    count = termFadeIn;
    mode = MODE::INPUT;
    cancelCount_ = 0;
  }
  // A term of 0 counts as finished, which avoids dividing by zero.
  float t = termFadeIn > 0 ? count / termFadeIn : 1;
  if (fadeEffect == FADE_EFFECT::POPUP)
    SetFadeLook(t, oil::Mathf::SmoothStep(0, 1, t), PopupScale(t));
  else SetFadeLook(t, t, oil::Mathf::SmoothStep(ScaleFadeOut, ScaleFadeIn, t));
}

void MyCanvas::FadeOutStep() {
  count += oil::Time::deltaTime;
  if (fadeEffect == FADE_EFFECT::NOP) count = termFadeOut;
  if (count >= termFadeOut) {
    count = termFadeOut;
    mode = MODE::STANDBY;
    gameObject().SetActive(false);
    if (withDestroy) oil::Destroy(&gameObject());
    else SetGroupAlpha(0);
    return;
  }
  float t = termFadeOut > 0 ? count / termFadeOut : 1;
  // Runs the pop-up curve backwards, from scale 1 over the overshoot down to about 0.70.
  if (fadeEffect == FADE_EFFECT::POPUP) SetFadeLook(1 - t, 1 - t, PopupScale(1 - t));
  else SetFadeLook(1 - t, 1 - t, oil::Mathf::SmoothStep(ScaleFadeIn, ScaleFadeOut, t));
}

// The effect bits can be combined: 1 rocks the panel, 2 stretches width and height out of step, 4
// pulses both together by 1%. Bits 2 and 4 both set the scale, so 4 wins. Each scale is computed
// from defaultScale, not from the present one, so the pulses do not add up.
void MyCanvas::PanelEffects() {
  if (!objPanel) return;
  oil::Transform& panel = objPanel->transform();
  const float c = cntEff;
  const oil::Vector3 d = defaultScale;
  if (Has(effect, 1)) panel.SetEulerAngles({0, 0, std::sin(4 * c)});
  if (Has(effect, 2))
    panel.SetLocalScale(
        {(1 + 0.01f * std::sin(3 * c)) * d.x, (1 + 0.01f * std::cos(3 * c)) * d.y, 1});
  if (Has(effect, 4))
    panel.SetLocalScale(
        {(1 + 0.01f * std::sin(3 * c)) * d.x, (1 + 0.01f * std::sin(3 * c)) * d.y, 1});
}

void MyCanvas::Move(oil::Vector3 pos, float trm) {
  if (!objPanel) return;
  // The start is taken from where the panel is now, so a move can begin from any position.
  posFr = objPanel->transform().localPosition();
  posTo = pos;
  StartTransform(TRANS::MOVE, trm);
}

void MyCanvas::Rotate(oil::Vector3 ang, float trm) {
  if (!objPanel) return;
  angFr = objPanel->transform().localEulerAngles();
  angTo = ang;
  StartTransform(TRANS::ROTATE, trm);
}

void MyCanvas::Zoom(oil::Vector3 scl, float trm) {
  if (!objPanel) return;
  sclFr = objPanel->transform().localScale();
  sclTo = scl;
  StartTransform(TRANS::ZOOM, trm);
}

// Adds its bit to those already running. Clock and term are shared, so transforms started together
// also end together, after the term passed last.
void MyCanvas::StartTransform(TRANS bit, float trm) {
  count = 0;
  termTtans = trm;
  transMode = static_cast<TRANS>(static_cast<int32_t>(transMode) | static_cast<int32_t>(bit));
}

void MyCanvas::TransformStep() {
  count += oil::Time::deltaTime;
  // This also catches a term of 0, so the division below has a positive divisor and t stays below
  // 1.
  if (count >= termTtans || !objPanel) {
    transMode = TRANS::NOP;
    return;
  }
  const float t = count / termTtans;
  oil::Transform& panel = objPanel->transform();
  // With a term of 0.5 and 0.1 seconds gone t is 0.2, and a move from x = 0 to 100 stands at 20.
  if (Has(transMode, TRANS::MOVE)) panel.SetLocalPosition(oil::Vector3::Lerp(posFr, posTo, t));
  if (Has(transMode, TRANS::ROTATE))
    panel.SetLocalEulerAngles({oil::Mathf::LerpAngle(angFr.x, angTo.x, t),
                               oil::Mathf::LerpAngle(angFr.y, angTo.y, t),
                               oil::Mathf::LerpAngle(angFr.z, angTo.z, t)});
  if (Has(transMode, TRANS::ZOOM)) panel.SetLocalScale(oil::Vector3::Lerp(sclFr, sclTo, t));
}
