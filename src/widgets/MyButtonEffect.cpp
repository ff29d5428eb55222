// The button's own scale and colour animations: unfolding and folding, the press spring,
// swell and bubble, and the blink.
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "widgets/MyButton.h"

namespace {

constexpr oil::Color IDLE_BLINK_FROM{0.5f, 0.5f, 0.5f, 1};
constexpr oil::Color IDLE_BLINK_TO{1, 0.5f, 0.5f, 1};
constexpr float IDLE_BLINK_SPEED = 3;
// Measured in seconds times speed from the start of the blink, so 0.5 is already passed when START
// ends at 1, and NORMAL lasts a single step.
constexpr float IDLE_BLINK_LIMIT = 0.5f;
constexpr float IDLE_BLINK_MIN = 5, IDLE_BLINK_MAX = 8;  // seconds between idle blinks

constexpr oil::Vector2 PRESS_SPRING{0.15f, 0.15f};
constexpr float PRESS_SPRING_SPEED = 4;
// At speed 4 this is 0.25 s of full swing, and dying away takes another 0.25 s.
constexpr float PRESS_SPRING_LIMIT = 1;

}  // namespace

void MyButton::SetScale(float x, float y) { transform().SetLocalScale({x, y, 1}); }

void MyButton::Unfold() {
  count += oil::Time::deltaTime;
  if (count >= FadeTerm) {
    // Held at FadeTerm so that the last step lands on scale 1. From here on OnCLick accepts
    // presses.
    count = FadeTerm;
    mode = MODE::INPUT;
  }
  const float t = oil::Mathf::SmoothStep(0, 1, FadeTerm > 0 ? count / FadeTerm : 1);
  SetScale(IsCorner() ? t : 1, t);
}

void MyButton::Fold() {
  count += oil::Time::deltaTime;
  // Returning here also keeps a FadeTerm of 0 from reaching the division below.
  if (count >= FadeTerm) {
    mode = MODE::NOP;
    gameObject().SetActive(false);
    return;
  }
  SetScale(1, oil::Mathf::SmoothStep(1, 0, count / FadeTerm));
}

void MyButton::InputEffect() {
  const float dt = oil::Time::deltaTime;
  // At 4.5 radians a second one wave lasts about 1.4 s.
  const float wave = 4.5f * count;
  switch (effect) {
    case EFFECT::SPRING: {
      oil::Vector2 s = SpringStep(dt);
      SetScale(1 + s.x, 1 + s.y);
      break;
    }
    // Width and height run a quarter wave apart, so one passes 1 as the other peaks; SWELL moves
    // them together. Both stay between 0.975 and 1.025.
    case EFFECT::BUBBLE:
      SetScale(1 + SWELL_SIZE * std::sin(wave), 1 + SWELL_SIZE * std::cos(wave));
      break;
    case EFFECT::SWELL:
      SetScale(1 + SWELL_SIZE * std::sin(wave), 1 + SWELL_SIZE * std::sin(wave));
      break;
    case EFFECT::NONE:
    // Written each frame, so the scale is back at exactly 1 once a spring has ended and set effect
    // to NONE.
    case EFFECT::CANVAS: SetScale(1, 1); break;
  }
  count += dt;
}

// Starts at zero (START), swings at full amplitude for sclLimit (NORMAL), then dies away
// (FINAL) and leaves the button at rest.
oil::Vector2 MyButton::SpringStep(float dt) {
  // At a count of 0 the sine is 0 and the cosine 1, so a press spring opens at normal width and
  // 1.15 times the height.
  float x = std::sin(9 * sclCount) * sclScale.x;
  float y = std::cos(9 * sclCount) * sclScale.y;
  sclPhaseCount += dt * sclSpeed;
  switch (sclPhase) {
    case PHASE::START:
      x *= sclPhaseCount;
      y *= sclPhaseCount;
      // sclPhaseCount runs on into NORMAL, so after a START phase sclLimit includes it: a limit of
      // 3 leaves about 2 for NORMAL.
      if (sclPhaseCount >= 1) sclPhase = PHASE::NORMAL;
      break;
    case PHASE::NORMAL:
      if (sclPhaseCount >= sclLimit) {
        sclPhase = PHASE::FINAL;
        sclPhaseCount = 0;
      }
      break;
    case PHASE::FINAL:
      x *= 1 - sclPhaseCount;
      y *= 1 - sclPhaseCount;
      if (sclPhaseCount >= 1) effect = EFFECT::NONE;
      break;
  }
  sclCount += dt * sclSpeed;
  return {x, y};
}

void MyButton::Swell(oil::Vector2 param, float spd, float lmt, bool flgRapid) {
  ScaleEffect(EFFECT::SWELL, param, spd, lmt, flgRapid);
}

void MyButton::Bubble(oil::Vector2 param, float spd, float lmt, bool flgRapid) {
  ScaleEffect(EFFECT::BUBBLE, param, spd, lmt, flgRapid);
}

// Every scale effect is the spring; eff names what the caller asked for.
void MyButton::ScaleEffect(EFFECT /*eff*/, oil::Vector2 param, float spd, float lmt,
                           bool flgRapid) {
  sclCount = 0;
  sclLimit = lmt;
  sclPhaseCount = 0;
  // Overwrites the effect the button had, which is not restored when the spring ends. Swell and
  // Bubble therefore do not lead to the SWELL and BUBBLE cases of InputEffect.
  effect = EFFECT::SPRING;
  sclPhase = flgRapid ? PHASE::NORMAL : PHASE::START;
  sclSpeed = spd;
  sclScale = param;
}

void MyButton::StartSpring() {
  ScaleEffect(EFFECT::SPRING, PRESS_SPRING, PRESS_SPRING_SPEED, PRESS_SPRING_LIMIT, true);
}

void MyButton::ScaleEffectStop() {
  // This shows only while effect is SPRING, since SpringStep alone acts on the phase.
  sclPhase = PHASE::FINAL;
  sclPhaseCount = 0;
}

void MyButton::Blink(oil::Color ca, oil::Color cb, float spd, float lmt) {
  blinkSpeed = spd;
  blinkLimit = lmt;
  blinkCount = 0;
  blinkPhaseCount = 0;
  blinkPhase = PHASE::START;
  blinkEnabled = true;
  colA = ca;
  colB = cb;
  // The blink starts from white and returns towards it, whatever tint the image had before.
  colD = oil::Color::white();
}

void MyButton::BlinkStop() {
  blinkPhase = PHASE::FINAL;
  blinkPhaseCount = 0;
}

// A corner button at rest blinks by itself every few seconds; a free one only when asked.
void MyButton::UpdateBlink() {
  if (IsCorner() && !blinkEnabled) {
    // Between blinks blinkCount is a countdown in seconds; during one it is the colour clock. It
    // starts at 0, so a corner button blinks on its first Update.
    blinkCount -= oil::Time::deltaTime;
    if (blinkCount <= 0) {
      Blink(IDLE_BLINK_FROM, IDLE_BLINK_TO, IDLE_BLINK_SPEED, IDLE_BLINK_LIMIT);
      // This has to follow Blink, which zeroes the count. BlinkStep adds to it while the blink
      // runs, and the sum is the wait before the next one.
      blinkCount = oil::Random::Range(IDLE_BLINK_MIN, IDLE_BLINK_MAX);
    }
  }
  if (blinkEnabled) BlinkStep();
}

void MyButton::BlinkStep() {
  const float dt = oil::Time::deltaTime;
  oil::Color c = oil::Color::Lerp(colA, colB, oil::Mathf::PingPong(blinkCount, 1));
  blinkPhaseCount += dt * blinkSpeed;
  switch (blinkPhase) {
    case PHASE::START:
      c = oil::Color::Lerp(colD, c, blinkPhaseCount);
      if (blinkPhaseCount >= 1) blinkPhase = PHASE::NORMAL;
      break;
    case PHASE::NORMAL:
      if (blinkPhaseCount >= blinkLimit) {
        blinkPhase = PHASE::FINAL;
        blinkPhaseCount = 0;
      }
      break;
    case PHASE::FINAL:
      c = oil::Color::Lerp(c, colD, blinkPhaseCount);
      if (blinkPhaseCount >= 1) blinkEnabled = false;
      break;
  }
  if (scrImg) scrImg->color = c;
  blinkCount += dt * blinkSpeed;
}
