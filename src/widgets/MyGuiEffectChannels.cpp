// The per-frame steps of the five channels and the self-animation.
#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "widgets/MyGuiEffect.h"

namespace {

using EFFECT = MyGuiEffect::EFFECT;
constexpr float TWO_PI = 2 * oil::Mathf::PI;

// Eases an effect in over its first half second and out over its last.
float Envelope(float c, float term) {
  float e = 1;
  if (c <= 0.5f) e = oil::Mathf::SmoothStep(0, 1, 2 * c);
  // Tested last, so the ease-out wins where both halves overlap in a term under 1. For a term of 2
  // and c = 1.75 the argument is 2 * 0.25 = 0.5, which gives e = 0.5. An unlimited term never gets
  // here.
  if (c >= term - 0.5f) e = oil::Mathf::SmoothStep(1, 0, 2 * (c - term + 0.5f));
  return e;
}

// The mix of two colours' red, green and blue; alpha stays `alpha`.
oil::Color MixRgb(oil::Color a, oil::Color b, float t, float alpha) {
  oil::Color c = oil::Color::Lerp(a, b, t);
  c.a = alpha;
  return c;
}

}  // namespace

void MyGuiEffect::Update() {
  float dt = oil::Time::deltaTime;
  if (autoButtonAnime) UpdateAutoAnime(dt);
  if (posEnabled) UpdatePosition(dt);
  if (angEnabled) UpdateAngle(dt);
  if (sclEnabled) UpdateScale(dt);
  if (colEnabled) UpdateColor(dt);
  // A self-animating element keeps updating and leaves its fades alone.
  if (autoButtonAnime) return;
  if (fadEnabled) UpdateFade(dt);
  // Each step above clears its own flag when its term is reached, so the behaviour goes to sleep
  // in that same frame. The starters wake it again.
  if (!IsRunning()) SetEnabled(false);
}

void MyGuiEffect::UpdateAutoAnime(float dt) {
  autoAnimeCount += dt;
  if (autoAnimeCount < autoAnimeNextLimit) return;
  // If the angle channel is busy this turn is skipped, but a new interval is still drawn below.
  if (!angEnabled) {
    if (autoAnimeIsButton) {
      if (auto* button = gameObject().GetComponent<oil::Button>();
          button && button->IsInteractable())
        Swing(1, 1, 10);
    } else {
      // An element without its own button follows its parent's: it swings unless that button
      // exists and cannot be pressed.
      oil::Transform* parent = transform().parent();
      auto* button = parent ? parent->gameObject().GetComponent<oil::Button>() : nullptr;
      if (!button || button->IsInteractable()) Swing(2, 1, 30);
    }
  }
  DrawNextAutoAnime();
  autoAnimeCount = 0;
}

void MyGuiEffect::UpdatePosition(float dt) {
  posCount += dt;
  // The offset is taken from defPos and not from the present position, so the random steps do not
  // add up to a drift.
  if (posEffect == EFFECT::VIBRATE && cmpRct)
    cmpRct->SetAnchoredPosition(defPos + oil::Vector2(oil::Random::Range(-posParam.x, posParam.x),
                                                      oil::Random::Range(-posParam.y, posParam.y)));
  // A term of 0 has no end here or in the angle channel, while scale and colour finish in their
  // first step with it.
  if (posTerm != 0 && posCount >= posTerm) {
    posCount = 0;
    if (cmpRct) cmpRct->SetAnchoredPosition(defPos);
    posEnabled = false;
    posEffect = EFFECT::NOP;
  }
}

void MyGuiEffect::UpdateAngle(float dt) {
  angCount += dt;
  if (angEffect == EFFECT::ROTATE) {
    // Reads the angle back and adds angSpeed once per step, so the turn builds up from where it
    // stands.
    transform().SetLocalEulerAngles({0, 0, transform().localEulerAngles().z + angSpeed});
  } else if (angEffect == EFFECT::SWING) {
    // angParam is the full width, hence the half: 30 swings 15 degrees to each side. With angSpeed
    // 1 the first peak, at 0.25 seconds, reaches only 7.5, as the envelope is still at 0.5.
    float z =
        Envelope(angCount, angTerm) * std::sin(TWO_PI * angCount / angSpeed) * angParam * 0.5f;
    transform().SetLocalEulerAngles({0, 0, z});
  }
  if (angTerm != 0 && angCount >= angTerm) {
    angCount = 0;
    transform().SetLocalEulerAngles(defAng);
    angEnabled = false;
    angEffect = EFFECT::NOP;
  }
}

void MyGuiEffect::UpdateScale(float dt) {
  sclCount += dt;
  float e = Envelope(sclCount, sclTerm);
  if (sclEffect == EFFECT::SWELL) {
    // Both axes share this cosine and grow together, whereas bubble sets them a quarter period
    // apart. An sclParam of 1 means 10% of the default scale.
    float k = std::cos(9 * sclCount / sclSpeed);
    SetScale((1 + 0.1f * sclParam.x * e * k) * defScl.x,
             (1 + 0.1f * sclParam.y * e * k) * defScl.y);
  } else if (sclEffect == EFFECT::BUBBLE) {
    float phase = TWO_PI * sclCount / sclSpeed;
    SetScale((1 + 0.1f * sclParam.x * e * std::sin(phase)) * defScl.x,
             (1 + 0.1f * sclParam.y * e * std::cos(phase)) * defScl.y);
  }
  if (sclCount >= sclTerm) {
    sclCount = 0;
    SetScale(defScl.x, defScl.y);
    sclEnabled = false;
    sclEffect = EFFECT::NOP;
  }
}

void MyGuiEffect::UpdateColor(float dt) {
  // With colSpeed 2 a term of 3 lasts 6 seconds.
  colCount += dt / colSpeed;
  oil::Graphic* g = ColorGraphic();
  // Shine goes once from colA to colB over the term, alpha included; blink goes back and forth and
  // keeps the graphic's present alpha.
  if (g && colEffect == EFFECT::SHINE) g->color = oil::Color::Lerp(colA, colB, colCount / colTerm);
  else if (g && colEffect == EFFECT::BLINK)
    g->color = MixRgb(colA, colB, oil::Mathf::PingPong(colCount, 1), g->color.a);
  if (colCount >= colTerm) {
    colCount = 0;
    if (g) g->color = defCol;
    colEnabled = false;
    colEffect = EFFECT::NOP;
  }
}

void MyGuiEffect::UpdateFade(float dt) {
  fadCount += dt;
  bool finished = fadCount >= fadTerm;
  // Testing finished first keeps a fadTerm of 0 out of the division.
  float shown = finished ? 1 : fadCount / fadTerm;  // share of the way to fully shown
  bool out = Has(fadEffect, EFFECT::FADE_OUT);
  float a = out ? 1 - shown : shown;
  if (Has(fadEffect, EFFECT::ZOOM)) {
    SetAlpha(a);
    float s = oil::Mathf::SmoothStep(fadeInScale, fadeOutScale, a);
    SetScale(s, s);
  } else if (Has(fadEffect, EFFECT::POPUP)) {
    SetAlpha(oil::Mathf::SmoothStep(0, 1, a));
    // The same curve as PopupScale in MyCanvasFade.cpp, ending at exactly 1. A fade-out runs it
    // backwards because a falls.
    float s = std::sin((70 * a + 40) * oil::Mathf::Deg2Rad) + 0.06030738f;
    SetScale(s, s);
  } else if (fadEffect == EFFECT::FADE_IN || fadEffect == EFFECT::FADE_OUT) {
    // After Reset the effect is NOP and matches no branch, so the clock runs out without touching
    // the element.
    SetAlpha(std::clamp(a, 0.0f, 1.0f));
  }
  if (!finished) return;
  fadCount = 0;
  fadEnabled = false;
  if (out) gameObject().SetActive(false);
  fadEffect = EFFECT::NOP;
}
