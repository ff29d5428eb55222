// A popup's frame: it moves, plays the effect of its phase of life, blinks, and goes when its
// time is up.
#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"
#include "presentation/Popup.h"

namespace {

using oil::Mathf::SmoothStep;

// The swell of the first and last tenth: a wobble of up to 30 % at the edge of life, dying
// away towards the middle, so that the popup grows out of nothing (and shrinks back into it)
// without ever turning over. The parameters set the wobble's pace.
oil::Vector2 Wobble(float amount, float angle, oil::Vector2 param) {
  return {amount * std::sin(angle * param.x), amount * std::cos(angle * param.y)};
}

}  // namespace

float Popup::MovedCoordinate(MOVE mode, float from, float to, float b) const {
  switch (mode) {
    case MOVE::STRAIGHT: return from + (to - from) * oil::Mathf::Clamp01(b);
    case MOVE::SMOOTH: return SmoothStep(from, to, b);
  }
  return 0;
}

void Popup::Update() {
  CarryOver(screenFollow_.Take());  // once the screen has settled at another size
  float c = count;
  if (isSet_) FindPlace(false);
  oil::Vector2 p = PathPoint(c) + shift_;
  transform().SetLocalPosition({p.x, p.y, zOrder});
  StepEffects(c);
  if (Has(effectMove, EFFECT::BLINK)) {
    if (oil::Graphic* g = graphic.Get()) {
      float blink = oil::Mathf::PingPong(blinkCount, 1);
      g->color = {oil::Mathf::Lerp(colA.r, colB.r, blink), oil::Mathf::Lerp(colA.g, colB.g, blink),
                  oil::Mathf::Lerp(colA.b, colB.b, blink), g->color.a};
    }
    blinkCount += oil::Time::deltaTime * blinkSpeed;
  }
  count += oil::Time::deltaTime;
  if (std::floor(c) >= limitTime) oil::Destroy(&gameObject());
}

void Popup::StepEffects(float c) {
  // Past its life (it may linger to the next whole second) a popup keeps its final look.
  float e = limitTime > 0 ? std::min(c / limitTime, 1.0f) : 1;
  float a = 36 * e;
  oil::Vector2 ds = defaultScale;
  if (e <= 0.1f) {
    float t = 10 * e;
    if (Has(effectStart, EFFECT::FADE)) SetAlpha(SmoothStep(0, 1, t));
    if (Has(effectStart, EFFECT::ZOOM)) SetScale(ds * SmoothStep(0, 1, t));
    if (Has(effectStart, EFFECT::SWELL)) {
      oil::Vector2 w = Wobble((0.1f - e) * 3, a, effectParam[0]);
      float grow = SmoothStep(0, 1, t);
      SetScale({ds.x * (w.x + grow), ds.y * (w.y + grow)});
    }
  } else if (e >= 0.9f) {
    float m = e - 0.9f;
    float t = 10 * m;
    if (Has(effectFinal, EFFECT::FADE)) SetAlpha(SmoothStep(1, 0, t));
    if (Has(effectFinal, EFFECT::ZOOM)) SetScale(ds * SmoothStep(1, 0, t));
    if (Has(effectFinal, EFFECT::SWELL)) {
      oil::Vector2 w = Wobble(m * 3, (1 - e) * 36, effectParam[2]);
      float shrink = SmoothStep(1, 0, t);
      SetScale({ds.x * (w.x + shrink), ds.y * (w.y + shrink)});
    }
  } else {
    float l = 1;
    if (e <= 0.2f) l = SmoothStep(0, 1, 10 * (e - 0.1f));
    else if (e >= 0.8f) l = SmoothStep(1, 0, 10 * (e - 0.8f));
    bool bubble = Has(effectMove, EFFECT::BUBBLE), swell = Has(effectMove, EFFECT::SWELL);
    if (bubble || swell) {
      // In the middle the parameters set the wobble's size; a swell breathes on both axes
      // together, a bubble in turn.
      oil::Vector2 par = effectParam[1];
      float up = swell ? std::sin(a) : std::cos(a);
      SetScale({ds.x * (1 + l * 0.1f * std::sin(a) * par.x), ds.y * (1 + l * 0.1f * up * par.y)});
    } else {
      // The start effect may have ended a frame short of its full size.
      SetScale(ds);
    }
    if (Has(effectMove, EFFECT::FADE)) SetAlpha(SmoothStep(1, 0, (e - 0.1f) / 0.8f));
    else if (Has(effectStart, EFFECT::FADE)) SetAlpha(1);
  }
}
