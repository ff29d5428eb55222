// The interface effects: each channel's value at given times, where it ends, how it loops,
// the three fade styles, the self-animation and the sleeping behaviour.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "support/TestWorld.h"
#include "widgets/MyGuiEffect.h"

namespace oil {
namespace {

using EFFECT = MyGuiEffect::EFFECT;
constexpr int kFps = 60;  // the test world's fixed step

// A grey text at (10, 20) with an alpha group and its effect.
class MyGuiEffectTest : public ::testing::Test {
 protected:
  // Each starting value differs from a neutral one, so that a return to rest can be told from a
  // reset to zero: the position is not the origin, and the alpha of 0.8 differs from the grey of
  // 0.5. The effect is added last, when the text and the group it works on are already there.
  void SetUp() override {
    canvas = test::MakeCanvas(world.scene());
    rect = test::MakeElement(canvas->transform(), "Text", {.position = {10, 20}});
    text = rect->gameObject().AddComponent<Text>();
    text->color = {0.5f, 0.5f, 0.5f, 0.8f};
    group = rect->gameObject().AddComponent<CanvasGroup>();
    effect = rect->gameObject().AddComponent<MyGuiEffect>();
  }

  float angle() const { return rect->localEulerAngles().z; }
  Vector3 scale() const { return rect->localScale(); }

  test::TestWorld world;
  Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
  Text* text = nullptr;
  CanvasGroup* group = nullptr;
  MyGuiEffect* effect = nullptr;
};

// Five frames are 0.083 s, inside the term; two more pass its end. The position must then be
// exactly the recorded one, not the last jittered value.
TEST_F(MyGuiEffectTest, AVibrationJittersWithinItsWidthAndEndsExactlyAtRest) {
  effect->Viblate(0.1f, {3, 2});
  // One displaced frame out of five is enough; the limits alone would also hold for an element
  // that never moves.
  bool moved = false;
  for (int f = 0; f < 5; ++f) {
    world.RunFrames(1);
    Vector2 d = rect->anchoredPosition() - Vector2(10, 20);
    EXPECT_LE(std::fabs(d.x), 3);
    EXPECT_LE(std::fabs(d.y), 2);
    moved = moved || d != Vector2();
  }
  EXPECT_TRUE(moved);
  world.RunFrames(2);  // 0.1 s have passed
  EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(effect->posEffect, EFFECT::NOP);
  EXPECT_FALSE(effect->enabled()) << "nothing runs: the behaviour sleeps";
}

// One measurement: start an effect, run some frames, read a single number. The functions let one
// test body serve effects that change angle, scale or colour.
struct ChannelCase {
  const char* name;
  std::function<void(MyGuiEffect&)> start;
  // At 60 frames a second, 30 stands for half a second. Cases that check an end use 61, one frame
  // past a term of one second.
  int frames;
  std::function<float(const RectTransform&, const Text&)> read;
  float expected;
};

// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class ChannelValues : public MyGuiEffectTest, public ::testing::WithParamInterface<ChannelCase> {};

TEST_P(ChannelValues, ValueAtAGivenTime) {
  const ChannelCase& c = GetParam();
  c.start(*effect);
  world.RunFrames(c.frames);
  EXPECT_NEAR(c.read(*rect, *text), c.expected, 2e-3f) << c.name;
}

// These readers share one signature to fit ChannelCase::read, and each ignores the argument it
// does not need.
float AngleOf(const RectTransform& r, const Text&) { return r.localEulerAngles().z; }
float ScaleX(const RectTransform& r, const Text&) { return r.localScale().x; }
float ScaleY(const RectTransform& r, const Text&) { return r.localScale().y; }
float Red(const RectTransform&, const Text& t) { return t.color.r; }
float Green(const RectTransform&, const Text& t) { return t.color.g; }
float Alpha(const RectTransform&, const Text& t) { return t.color.a; }

// Worked values: the swing at 75 frames is 1.25 s into a 1 s period, so its sine is 1 and the
// angle 15; at 15 frames the sine is 1 too, but the easing is at one half, giving 7.5. The
// bubble's x is 1 + 0.1 * 1.05 = 1.105. A blink at 90 frames has gone 1.5 of the way and come back
// to 0.5, and a speed of 2 needs 60 frames for what otherwise takes 30. The shine's green goes
// from 0 to the recorded 0.5, so half-way it is 0.25.
INSTANTIATE_TEST_SUITE_P(
    Channels, ChannelValues,
    ::testing::Values(
        // Swing: half the width at the crest of a 1 s period, once eased in.
        ChannelCase{"swing crest", [](MyGuiEffect& e) { e.Swing(3, 1, 30); }, 75, AngleOf, 15},
        ChannelCase{"swing eases in", [](MyGuiEffect& e) { e.Swing(3, 1, 30); }, 15, AngleOf,
                    0.5f * std::sin(2 * 3.14159265f * 0.25f) * 15},
        ChannelCase{"swing ends upright", [](MyGuiEffect& e) { e.Swing(1, 1, 30); }, 61, AngleOf,
                    0},
        // Rotate: degrees per frame.
        ChannelCase{"rotate", [](MyGuiEffect& e) { e.Rotate(2, 2); }, 10, AngleOf, 20},
        ChannelCase{"rotate ends at its angle", [](MyGuiEffect& e) { e.Rotate(0.5f, 2); }, 31,
                    AngleOf, 0},
        // Bubble: x breathes with sine, y with cosine, by a tenth of the factor.
        ChannelCase{"bubble x crest", [](MyGuiEffect& e) { e.Bubble(3, 1, 1.05f, 1.05f); }, 75,
                    ScaleX, 1.105f},
        ChannelCase{"bubble y at the crossing", [](MyGuiEffect& e) { e.Bubble(3, 1, 1, 1); }, 75,
                    ScaleY, 1},
        ChannelCase{"bubble ends at rest", [](MyGuiEffect& e) { e.Bubble(1, 1, 1.05f, 1.05f); }, 61,
                    ScaleX, 1},
        // Swell: both axes together with cos(9c).
        ChannelCase{"swell", [](MyGuiEffect& e) { e.Swell(3, 1, 1, 1); }, 60, ScaleY,
                    1 + 0.1f * std::cos(9.0f)},
        // Blink: red, green and blue ping-pong between the colours; alpha stays.
        ChannelCase{"blink half way",
                    [](MyGuiEffect& e) { e.Blink(10, 1, Color::black(), Color::white()); }, 30,
                    Green, 0.5f},
        ChannelCase{"blink back down",
                    [](MyGuiEffect& e) { e.Blink(10, 1, Color::black(), Color::white()); }, 90,
                    Green, 0.5f},
        ChannelCase{"blink at the far colour",
                    [](MyGuiEffect& e) { e.Blink(10, 1, Color::black(), Color::white()); }, 60,
                    Green, 1},
        ChannelCase{"blink keeps alpha",
                    [](MyGuiEffect& e) { e.Blink(10, 1, Color::black(), Color::white()); }, 30,
                    Alpha, 0.8f},
        ChannelCase{"blink clock slowed by its speed",
                    [](MyGuiEffect& e) { e.Blink(10, 2, Color::black(), Color::white()); }, 60,
                    Green, 0.5f},
        // Shine: from the flash colour back to the recorded one over the term.
        ChannelCase{"shine half way", [](MyGuiEffect& e) { e.Shine(1, 1, Color::red()); }, 30,
                    Green, 0.25f},
        ChannelCase{"shine ends recorded", [](MyGuiEffect& e) { e.Shine(1, 1, Color::red()); }, 61,
                    Red, 0.5f}),
    [](const auto& p) {
      std::string n = p.param.name;
      // The case names are written with spaces, which gtest does not accept in a test name.
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(MyGuiEffectTest, ARecordBubbleStaysWithinItsAmplitudeAndEndsAtTheDefaultScale) {
  rect->SetLocalScale({2, 3, 1});
  // Records the current scale as the one to breathe around and to return to. The checks therefore
  // divide by 2 and 3 before comparing.
  effect->SetDefaultPosition();
  effect->Bubble(1, 1, 1.05f, 1.05f);
  float widest = 0;
  for (int f = 0; f < kFps; ++f) {
    world.RunFrames(1);
    widest = std::max(widest, std::fabs(scale().x / 2 - 1));
    // The amplitude is a tenth of the factor, 0.1 * 1.05 = 0.105, relative to the default scale;
    // the small extra allows for rounding.
    EXPECT_LE(std::fabs(scale().y / 3 - 1), 0.105f + 1e-5f);
  }
  EXPECT_LE(widest, 0.105f + 1e-5f);
  // A lower bound as well, since a scale that never changes would pass the upper one.
  EXPECT_GT(widest, 0.05f);
  world.RunFrames(1);
  EXPECT_FLOAT_EQ(scale().x, 2);
  EXPECT_FLOAT_EQ(scale().y, 3);
}

// A second call while swinging keeps the phase and moves the end to two seconds after that call:
// 0.75 + 2 = 2.75 s.
TEST_F(MyGuiEffectTest, SwingingAgainLengthensTheSwingWithoutRestartingIt) {
  effect->Swing(2, 1, 30);
  world.RunFrames(45);  // 0.75 s: at the trough
  effect->Swing(2, 1, 30);
  world.RunFrames(1);
  // The trough is -15 degrees; a swing started afresh would be close to 0 after one frame.
  EXPECT_LT(angle(), -14) << "the swing goes on where it was";
  world.RunFrames(100);  // 2.43 s from the start: a plain swing would have ended at 2 s
  EXPECT_EQ(effect->angEffect, EFFECT::SWING);
  // 171 frames since the start, or 2.85 s, so the lengthened swing is over and the angle is back
  // at rest.
  world.RunFrames(25);  // past 0.75 + 2 s
  EXPECT_EQ(effect->angEffect, EFFECT::NOP);
  EXPECT_FLOAT_EQ(angle(), 0);
}

// With nothing to run the behaviour disables itself, so starting an effect has to enable it again,
// and does so within the call. Three frames at one degree each are within the term of 0.1 s.
TEST_F(MyGuiEffectTest, AStartedEffectWakesTheSleepingBehaviour) {
  world.RunFrames(2);
  EXPECT_FALSE(effect->enabled());
  effect->Rotate(0.1f, 1);
  EXPECT_TRUE(effect->enabled());
  world.RunFrames(3);
  EXPECT_FLOAT_EQ(angle(), 3);
}

TEST_F(MyGuiEffectTest, EffectsSetInTheSceneLoopWithoutEndWhenTheirTermIsZero) {
  auto* looping = test::MakeElement(canvas->transform(), "Looping");
  looping->gameObject().AddComponent<Text>()->color = Color::white();
  auto* fx = looping->gameObject().AddComponent<MyGuiEffect>();
  // The fields are set directly, as scene content would set them, with no start call; autoStart
  // makes the effects run. No frame may pass before all of them are set.
  fx->autoStart = true;
  fx->angEffect = EFFECT::SWING;
  fx->colEffect = EFFECT::BLINK;
  fx->colA = Color::black();
  fx->colB = Color::white();
  world.RunFrames(30);
  float green = looping->gameObject().GetComponent<Text>()->color.g;
  // A blink period is there and back, two seconds, so 600 frames bring the colour to the same
  // point again.
  world.RunFrames(600);  // ten seconds on: five blink periods later, the same colour
  EXPECT_EQ(fx->angEffect, EFFECT::SWING);
  EXPECT_EQ(fx->colEffect, EFFECT::BLINK);
  EXPECT_NEAR(looping->gameObject().GetComponent<Text>()->color.g, green, 2e-3f);
  EXPECT_NEAR(looping->localEulerAngles().z, 0, 0.05f) << "each whole period is upright";
}

// Reset restores position and colour at once but does not cancel the channels. They run on to the
// end of their terms and leave the element at rest again.
TEST_F(MyGuiEffectTest, ResetPutsTheElementBackAndRunningChannelsStillEnd) {
  effect->Viblate(1, {3, 3});
  effect->Blink(1, 1, Color::black(), Color::white());
  world.RunFrames(10);
  effect->Reset();
  EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
  EXPECT_EQ(text->color, Color(0.5f, 0.5f, 0.5f, 0.8f));
  EXPECT_TRUE(effect->IsRunning());
  // Sixty-one frames on top of the ten already run take both one-second effects past their end.
  world.RunFrames(61);
  EXPECT_FALSE(effect->IsRunning());
  EXPECT_EQ(rect->anchoredPosition(), Vector2(10, 20));
}

// The expected numbers for one fade style. The half-way alpha is used for both directions, the
// half-way scale for the fade-in alone.
struct FadeCase {
  const char* name;
  EFFECT in, out;
  float scaleHalfWay, alphaHalfWay, scaleAtEnd;
};

class Fades : public MyGuiEffectTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(Fades, FadeInFromNothingThenOutToInactive) {
  const FadeCase& c = GetParam();
  // Fading in must work from an inactive object: FadeIn activates it and sets alpha to 0 within
  // the call, so it is not seen at full strength first.
  rect->gameObject().SetActive(false);
  effect->FadeIn(c.in, 1);
  EXPECT_TRUE(rect->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(group->alpha, 0);
  world.RunFrames(30);
  EXPECT_NEAR(group->alpha, c.alphaHalfWay, 2e-3f) << c.name;
  EXPECT_NEAR(scale().x, c.scaleHalfWay, 2e-3f) << c.name;
  // With the 30 frames before, one more than the one-second term needs.
  world.RunFrames(31);
  EXPECT_FLOAT_EQ(group->alpha, 1) << c.name;
  EXPECT_NEAR(scale().x, c.scaleAtEnd, 1e-4f) << c.name;
  EXPECT_EQ(effect->fadEffect, EFFECT::NOP);

  effect->FadeOut(c.out, 0.5f);
  // Fifteen frames are half of the shorter term of 0.5 s; the 16 that follow pass its end, where
  // the object is switched off.
  world.RunFrames(15);
  EXPECT_NEAR(group->alpha, c.alphaHalfWay, 2e-3f) << c.name;
  world.RunFrames(16);
  EXPECT_FALSE(rect->gameObject().activeSelf()) << c.name;
  EXPECT_FLOAT_EQ(group->alpha, 0) << c.name;
}

// The pop-up follows a sine from 40 to 110 degrees, so half-way it is at 75. With 0.0603, which is
// 1 - sin(110°), that makes about 1.026: already larger than the final size, to which it shrinks
// back.
INSTANTIATE_TEST_SUITE_P(
    Styles, Fades,
    ::testing::Values(FadeCase{"plain", EFFECT::FADE_IN, EFFECT::FADE_OUT, 1, 0.5f, 1},
                      // With both zoom scales at 1.5 the element stays at 1.5.
                      FadeCase{"zoom", EFFECT::FADE_IN_ZOOM, EFFECT::FADE_OUT_ZOOM, 1.5f, 0.5f,
                               1.5f},
                      // Pop-up: sin(75°) + 0.0603 half way, exactly 1 when shown.
                      FadeCase{"popup", EFFECT::FADE_IN_POPUP, EFFECT::FADE_OUT_POPUP,
                               std::sin(75 * 3.14159265f / 180) + 0.06030738f, 0.5f, 1}));

TEST_F(MyGuiEffectTest, AZoomFadeGrowsFromItsHiddenScaleToItsShownScale) {
  // For a fade-in, fadeInScale is the scale at the hidden end and fadeOutScale the one when shown.
  // Half-way from 0.5 to 1 is 0.75.
  effect->fadeInScale = 0.5f;
  effect->fadeOutScale = 1;
  effect->FadeIn(EFFECT::FADE_IN_ZOOM, 1);
  world.RunFrames(30);
  EXPECT_NEAR(scale().x, 0.75f, 2e-3f);
  world.RunFrames(31);
  EXPECT_FLOAT_EQ(scale().x, 1);
}

TEST_F(MyGuiEffectTest, FadingInTwiceDoesNotRestartTheFade) {
  effect->FadeIn(EFFECT::FADE_IN, 1);
  world.RunFrames(30);
  effect->FadeIn(EFFECT::FADE_IN, 1);
  // A restart would have put alpha back to 0 within the call.
  EXPECT_NEAR(group->alpha, 0.5f, 2e-3f);
}

// The fade works through the alpha of a CanvasGroup, so FadeIn adds one where it is absent, and
// already sets it to 0 before any frame runs.
TEST_F(MyGuiEffectTest, AFadeOnAnElementWithoutAGroupGivesItOne) {
  auto* bare = test::MakeElement(canvas->transform(), "Bare");
  bare->gameObject().AddComponent<Text>();
  auto* fx = bare->gameObject().AddComponent<MyGuiEffect>();
  fx->FadeIn(EFFECT::FADE_IN, 0.5f);
  ASSERT_NE(bare->gameObject().GetComponent<CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(bare->gameObject().GetComponent<CanvasGroup>()->alpha, 0);
}

// A button that animates itself every second exactly.
class AutoAnime : public MyGuiEffectTest, public ::testing::WithParamInterface<bool> {};

// The timer and the swing are separate: a button that is not interactable gets no swing, yet its
// effect stays enabled where an idle one would go to sleep. That way it can notice later that the
// button became usable.
TEST_P(AutoAnime, OnlyAUsableButtonSwingsButTheTimerAlwaysRuns) {
  bool usable = GetParam();
  auto* b = test::MakeElement(canvas->transform(), "Button");
  b->gameObject().AddComponent<Image>();
  b->gameObject().AddComponent<Button>()->interactable = usable;
  auto* fx = b->gameObject().GetComponent<MyGuiEffect>();
  EXPECT_EQ(fx, nullptr);
  // Inactive while the component is added, so that it does not wake before its fields are set.
  b->gameObject().SetActive(false);
  fx = b->gameObject().AddComponent<MyGuiEffect>();
  fx->autoButtonAnime = true;
  fx->autoAnimeInterval = 1;
  // No variation in the interval, which makes the moment of the first swing predictable.
  fx->autoAnimeMargin = 0;
  b->gameObject().SetActive(true);  // wakes it with the fields set, as content does
  // 1.25 s: the timer fired at one second, and a usable button is a quarter of a second into its
  // swing, away from the upright position.
  world.RunFrames(75);
  EXPECT_EQ(fx->angEffect, usable ? EFFECT::SWING : EFFECT::NOP);
  EXPECT_EQ(b->localEulerAngles().z != 0, usable);
  world.RunFrames(300);
  EXPECT_TRUE(fx->enabled()) << "a self-animating element keeps its timer running";
}

INSTANTIATE_TEST_SUITE_P(Buttons, AutoAnime, ::testing::Values(true, false),
                         [](const auto& p) { return p.param ? "usable" : "disabled"; });

}  // namespace
}  // namespace oil
