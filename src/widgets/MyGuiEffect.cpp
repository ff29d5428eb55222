// The effect starters, defaults and reset; the per-frame channel steps are in
// MyGuiEffectChannels.cpp.
#include "widgets/MyGuiEffect.h"

#include <limits>

#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void MyGuiEffect::Describe(oil::TypeBuilder<MyGuiEffect>& t) {
  t.Field("posEffect", &MyGuiEffect::posEffect)
      .Field("angEffect", &MyGuiEffect::angEffect)
      .Field("sclEffect", &MyGuiEffect::sclEffect)
      .Field("colEffect", &MyGuiEffect::colEffect)
      .Field("fadEffect", &MyGuiEffect::fadEffect)
      .Field("autoStart", &MyGuiEffect::autoStart)
      .Field("posTerm", &MyGuiEffect::posTerm)
      .Field("posParam", &MyGuiEffect::posParam)
      .Field("angTerm", &MyGuiEffect::angTerm)
      .Field("angSpeed", &MyGuiEffect::angSpeed)
      .Field("angParam", &MyGuiEffect::angParam)
      .Field("sclTerm", &MyGuiEffect::sclTerm)
      .Field("sclSpeed", &MyGuiEffect::sclSpeed)
      .Field("sclParam", &MyGuiEffect::sclParam)
      .Field("colA", &MyGuiEffect::colA)
      .Field("colB", &MyGuiEffect::colB)
      .Field("colTerm", &MyGuiEffect::colTerm)
      .Field("colSpeed", &MyGuiEffect::colSpeed)
      .Field("fadTerm", &MyGuiEffect::fadTerm)
      .Field("fadeInScale", &MyGuiEffect::fadeInScale)
      .Field("fadeOutScale", &MyGuiEffect::fadeOutScale)
      .Field("autoButtonAnime", &MyGuiEffect::autoButtonAnime)
      .Field("autoAnimeInterval", &MyGuiEffect::autoAnimeInterval)
      .Field("autoAnimeMargin", &MyGuiEffect::autoAnimeMargin);
}
OIL_REGISTER_COMPONENT(MyGuiEffect)

namespace {

using EFFECT = MyGuiEffect::EFFECT;

// A term of 0 set in the scene means an unlimited run.
float Unlimited(float term) { return term == 0 ? std::numeric_limits<float>::max() : term; }

// The same effect already running with its clock going is only lengthened to `add` seconds
// from now, so repeated calls do not restart the motion.
bool Lengthens(EFFECT running, EFFECT wanted, float count, float& term, float add) {
  // A count of 0 means the effect is only configured or has not been stepped yet, so the caller
  // must set it up in full.
  if (running != wanted || count <= 0) return false;
  // With count 1.5 and add 2 the term becomes 3.5. It may also come out shorter than before. The
  // starters return right after this, so the new speed and width are ignored.
  term = count + add;
  return true;
}

}  // namespace

void MyGuiEffect::Awake() {
  // This has to precede any effect, because it records the untouched pose as the defaults that the
  // channels return to.
  FindComponents();
  if (autoButtonAnime) {
    DrawNextAutoAnime();
    // Decides whether UpdateAutoAnime asks this object's button or the parent's if it may swing.
    autoAnimeIsButton = gameObject().GetComponent<oil::Button>() != nullptr;
  }
}

void MyGuiEffect::FindComponents() {
  oil::GameObject& o = gameObject();
  cmpTxt = o.GetComponent<oil::Text>();
  cmpImg = o.GetComponent<oil::Image>();
  cmpRaw = o.GetComponent<oil::RawImage>();
  // Stays null for a plain transform, and the position channel then moves nothing.
  cmpRct = dynamic_cast<oil::RectTransform*>(&transform());
  cmpGrp = o.GetComponent<oil::CanvasGroup>();
  found = true;
  // Comes after the lookups, since it reads cmpRct and the graphic found above.
  SetDefaultPosition();
}

void MyGuiEffect::DrawNextAutoAnime() {
  // With the default 8 and 3.5 the next swing is due after 4.5 to 11.5 seconds.
  autoAnimeNextLimit = autoAnimeInterval + oil::Random::Range(-autoAnimeMargin, autoAnimeMargin);
}

void MyGuiEffect::Start() {
  if (!autoStart && !autoButtonAnime) return;
  // The configured effect already equals the wanted one, but its clock is still 0, so Lengthens
  // declines and the starter does the full set-up that enables the channel.
  if (Has(posEffect, EFFECT::VIBRATE)) Viblate(Unlimited(posTerm), posParam);
  // Swing and rotate share one clock and one set of fields, so only one can start; swing goes
  // first.
  if (Has(angEffect, EFFECT::SWING)) Swing(Unlimited(angTerm), angSpeed, angParam);
  else if (Has(angEffect, EFFECT::ROTATE)) Rotate(Unlimited(angTerm), angSpeed);
  if (Has(sclEffect, EFFECT::BUBBLE)) Bubble(Unlimited(sclTerm), sclSpeed, sclParam.x, sclParam.y);
  else if (Has(sclEffect, EFFECT::SWELL))
    Swell(Unlimited(sclTerm), sclSpeed, sclParam.x, sclParam.y);
  if (Has(colEffect, EFFECT::BLINK)) Blink(Unlimited(colTerm), colSpeed, colA, colB);
}

void MyGuiEffect::Viblate(float term, oil::Vector2 wid) {
  // Needed even when the effect is only lengthened or replaced: Update switches the behaviour off
  // once all channels rest, and no step would run.
  Wake();
  if (Lengthens(posEffect, EFFECT::VIBRATE, posCount, posTerm, term)) return;
  posCount = 0;
  posTerm = term;
  posParam = wid;
  posEnabled = true;
  posEffect = EFFECT::VIBRATE;
}

void MyGuiEffect::Swing(float term, float spd, float wid) {
  Wake();
  if (Lengthens(angEffect, EFFECT::SWING, angCount, angTerm, term)) return;
  angCount = 0;
  angTerm = term;
  angSpeed = spd;
  angParam = wid;
  angEnabled = true;
  angEffect = EFFECT::SWING;
}

void MyGuiEffect::Rotate(float term, float spd) {
  Wake();
  // A running swing is a different effect, so it does not count as lengthening and is replaced
  // with a fresh clock.
  if (Lengthens(angEffect, EFFECT::ROTATE, angCount, angTerm, term)) return;
  angCount = 0;
  angTerm = term;
  angSpeed = spd;
  angEnabled = true;
  angEffect = EFFECT::ROTATE;
}

void MyGuiEffect::Bubble(float term, float spd, float vx, float vy) {
  Effect(EFFECT::BUBBLE, term, spd, vx, vy);
}

void MyGuiEffect::Swell(float term, float spd, float vx, float vy) {
  Effect(EFFECT::SWELL, term, spd, vx, vy);
}

// Common starter of the scale channel. Asking for swell during a bubble, or the reverse, restarts
// the clock with the new parameters.
void MyGuiEffect::Effect(EFFECT eff, float term, float spd, float vx, float vy) {
  Wake();
  if (Lengthens(sclEffect, eff, sclCount, sclTerm, term)) return;
  sclCount = 0;
  sclTerm = term;
  sclSpeed = spd;
  sclParam = {vx, vy};
  sclEnabled = true;
  sclEffect = eff;
}

void MyGuiEffect::Blink(float term, float spd, oil::Color ca, oil::Color cb) {
  Wake();
  // There is no lengthening here, so each call starts the colours again from colA.
  colCount = 0;
  colTerm = term;
  colSpeed = spd;
  colA = ca;
  colB = cb;
  colEffect = EFFECT::BLINK;
  colEnabled = true;
}

void MyGuiEffect::Shine(float term, float spd, oil::Color col) {
  Blink(term, spd, col, defCol);
  // Must follow Blink, which sets the effect to BLINK. The rest of its set-up serves both, with
  // the recorded colour as colB.
  colEffect = EFFECT::SHINE;
}

void MyGuiEffect::FadeIn(EFFECT eff, float term) {
  // Only a plain fade-in under way is left alone; the zoom and pop-up variants are other values
  // and start afresh.
  if (fadEffect == EFFECT::FADE_IN) return;
  // An earlier fade-out ends by deactivating the object.
  gameObject().SetActive(true);
  StartFade(eff, term);
  // Comes after StartFade, which may only just have added the group that holds the alpha.
  SetAlpha(0);
}

void MyGuiEffect::FadeOut(EFFECT eff, float term) {
  if (fadEffect == EFFECT::FADE_OUT) return;
  StartFade(eff, term);
}

void MyGuiEffect::StartFade(EFFECT eff, float term) {
  Wake();
  // A fade needs an alpha group; an element placed without one gets its own.
  if (!cmpGrp) cmpGrp = gameObject().AddComponent<oil::CanvasGroup>();
  fadEffect = eff;
  fadCount = 0;
  fadEnabled = true;
  fadTerm = term;
}

void MyGuiEffect::AngleEffectRapidStart() {
  // At 0.5 of a term of 1 the envelope stands at its full 1, so the ease-in is skipped and the
  // swing dies away over the remaining half second. The channel is not enabled here, so a resting
  // one stays at rest.
  angCount = 0.5f;
  angTerm = 1;
}

void MyGuiEffect::ScaleEffectRapidStart() {
  sclCount = 0.5f;
  sclTerm = 1;
}

// Call it while the element rests: during an effect it would record the displaced pose as the
// default.
void MyGuiEffect::SetDefaultPosition() {
  if (cmpRct) defPos = cmpRct->anchoredPosition();
  defAng = transform().localEulerAngles();
  oil::Vector3 s = transform().localScale();
  defScl = {s.x, s.y};
  if (oil::Graphic* g = ColorGraphic()) defCol = g->color;
}

void MyGuiEffect::Reset() {
  // Before Awake has run the defaults are not yet recorded, and the lines below would write their
  // initial values to the element.
  if (!found) FindComponents();
  // The enabled flags stay set, so a running channel counts through its term again without moving
  // anything. A fade-out cut off here no longer deactivates the element.
  posCount = angCount = sclCount = colCount = fadCount = 0;
  posEffect = angEffect = sclEffect = colEffect = fadEffect = EFFECT::NOP;
  if (cmpRct) cmpRct->SetAnchoredPosition(defPos);
  transform().SetLocalEulerAngles(defAng);
  SetScale(defScl.x, defScl.y);
  if (oil::Graphic* g = ColorGraphic()) g->color = defCol;
}

oil::Graphic* MyGuiEffect::ColorGraphic() const {
  if (cmpTxt) return cmpTxt.Get();
  if (cmpImg) return cmpImg.Get();
  return cmpRaw.Get();
}

void MyGuiEffect::SetScale(float x, float y) {
  // z stays 1: a flat scale would leave the element's transform without an inverse.
  transform().SetLocalScale({x, y, 1});
}

void MyGuiEffect::SetAlpha(float a) {
  if (cmpGrp) cmpGrp->alpha = a;
}
