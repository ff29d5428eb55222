// Popups from the shipped template: their movement and effects over time, their end, and
// how popups with ids share the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/Popup.h"
#include "support/TestWorld.h"

namespace oil::test {
namespace {

using E = Popup::EFFECT;

// A step that adds up exactly, so that clocks land on the boundaries the tables name.
constexpr float kDt = 1.0f / 16.0f;

// The interface canvas, a main camera over the pool and the shipped popup template.
class PopupTest : public ::testing::Test {
 protected:
  // Every test starts with a 480 by 800 world; those that need another size, or a fresh clock,
  // call MakeWorld again.
  PopupTest() { MakeWorld(480, 800); }

  // Destroys the previous scene first, so popups and components from before the call must not be
  // used afterwards. Results to be compared across two worlds have to be copied out beforehand.
  void MakeWorld(int width, int height) {
    TestWorldOptions o;
    o.width = width;
    o.height = height;
    o.fixedDt = kDt;
    world_.reset();  // one engine at a time
    world_ = std::make_unique<TestWorld>(o);
    GameObject* gui = scene().CreateObject("CanvasGUI", std::make_unique<RectTransform>());
    gui->AddComponent<Canvas>()->sortingOrder = 10;
    GameObject* cam = scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetLocalPosition({0, 20, 0});
    cam->transform().SetLocalEulerAngles({90, 0, 0});
    cam->AddComponent<Camera>()->orthographicSize = 8;
    // The popup template is loaded anew for every world, after the canvas and the camera are in
    // place.
    pf_ = Assets::Load<Template>(Popup::TEMPLATE).value();
  }

  Scene& scene() { return world_->scene(); }
  // The new popup has no text or place yet; Set or Set3D gives it these, and may refuse it.
  Popup* MakePopup() { return Popup::Make(pf_); }
  static Vector2 Position(const Popup& p) { return p.transform().localPosition().xy(); }
  static Vector2 Scale(const Popup& p) { return p.transform().localScale().xy(); }
  // Reads the Text, so it does not suit a popup that shows a picture; that test looks at its
  // RawImage directly.
  static float Alpha(const Popup& p) { return p.cmpTxt->color.a; }

  std::unique_ptr<TestWorld> world_;
  std::shared_ptr<Template> pf_;
};

// The popup's first frame uses clock 0; after n frames the last one used (n - 1) * kDt.
int FramesToClock(float c) { return static_cast<int>(std::lround(c / kDt)) + 1; }

TEST_F(PopupTest, BuiltInSettingsRiseWithEasingHoldAndFadeInTheLastTenth) {
  Popup* p = MakePopup();
  ASSERT_NE(p, nullptr);
  p->useEdit = false;
  ASSERT_EQ(p->Set({0.75f, 0.25f}, "ok!"), p);
  EXPECT_EQ(p->gameObject().name, "Popup");
  EXPECT_EQ(p->cmpTxt->text, "ok!");
  EXPECT_EQ(Position(*p), Vector2(120, -200));  // from the screen centre, before any frame
  // 5 seconds of life, the last one held; it rises 5 % of 800 pixels.
  struct Row {
    // The movement eases with 3t² - 2t³ over the first four seconds. At clock 1, t = 0.25 gives
    // 0.15625 of the 40 pixels. The fade uses the same curve over the last tenth, 4.5 to 5: at
    // 4.9375, t = 0.875 gives 0.95703, leaving an alpha of 0.04297.
    float clock, y, alpha;
  } rows[] = {{0, -200, 1},        {1, -200 + 40 * 0.15625f, 1},
              {2, -180, 1},        {3, -200 + 40 * 0.84375f, 1},
              {4, -160, 1},        {4.5f, -160, 1},
              {4.75f, -160, 0.5f}, {4.9375f, -160, 0.04297f}};
  // Frames run so far. Each row runs just the difference, so clock 1 (17 frames) to clock 2 (33
  // frames) takes 16 more.
  int done = 0;
  for (const Row& r : rows) {
    world_->RunFrames(FramesToClock(r.clock) - done);
    done = FramesToClock(r.clock);
    EXPECT_NEAR(Position(*p).x, 120, 1e-3f) << r.clock;
    EXPECT_NEAR(Position(*p).y, r.y, 1e-3f) << r.clock;
    EXPECT_NEAR(Alpha(*p), r.alpha, 1e-3f) << r.clock;
    EXPECT_EQ(Scale(*p), Vector2(1, 1)) << r.clock;
    EXPECT_FLOAT_EQ(p->transform().localPosition().z, 1) << r.clock;
  }
}

TEST_F(PopupTest, BurstSettingsSwellInFromNothingWobbleAndFadeOut) {
  Popup* p = MakePopup();
  ASSERT_EQ(p->Set({0.5f, 0.5f}, "good!"), p);
  p->SetEffect(E::FADE_SWELL, E::BUBBLE, E::FADE, {1.5f, 1.5f}, {1.5f, 1.5f}, {0, 0});
  // SetEffect applies the start of its effect at once, so the popup cannot flash up at full size
  // before its first frame.
  EXPECT_EQ(Scale(*p), Vector2(0, 0));
  EXPECT_EQ(Alpha(*p), 0);
  for (int frame = 0; frame < FramesToClock(0.5f); ++frame) {
    world_->RunFrames(1);
    // A wobble added to a scale near zero could push it below zero, which would mirror the text;
    // every frame up to full size is checked for this.
    EXPECT_GE(Scale(*p).x, 0) << "turned over at frame " << frame;
    EXPECT_GE(Scale(*p).y, 0) << "turned over at frame " << frame;
    EXPECT_LE(Scale(*p).y, 1.3f) << "stretched at frame " << frame;
  }
  // The loop above has used up the start, so a new popup in a new world begins again at clock 0
  // for the exact values.
  MakeWorld(480, 800);
  p = MakePopup();
  p->Set({0.5f, 0.5f}, "good!");
  p->SetEffect(E::FADE_SWELL, E::BUBBLE, E::FADE, {1.5f, 1.5f}, {1.5f, 1.5f}, {0, 0});
  struct Row {
    // Alpha follows the eased curve over the first half second: 0.125 is a quarter of the way and
    // gives 0.15625. The scale has the wobble on top, so sx and sy differ until both reach 1 at
    // clock 0.5.
    float clock, alpha, sx, sy;
  } rows[] = {
      {0, 0, 0, 0.3f},  // invisible: no width, no alpha
      {0.125f, 0.15625f, 0.37579f, 0.20553f},
      {0.25f, 0.5f, 0.56411f, 0.36439f},  // fading in, growing with a wobble
      {0.375f, 0.84375f, 0.78461f, 0.79762f},
      {0.5f, 1, 1, 1},             // the end of the first tenth: full size
      {1, 1, 1.11905f, 1.09125f},  // bubbling at full strength
      {2.5f, 1, 0.88735f, 1.09905f},
  };
  int done = 0;
  for (const Row& r : rows) {
    world_->RunFrames(FramesToClock(r.clock) - done);
    done = FramesToClock(r.clock);
    EXPECT_NEAR(Alpha(*p), r.alpha, 1e-3f) << r.clock;
    EXPECT_NEAR(Scale(*p).x, r.sx, 1e-3f) << r.clock;
    EXPECT_NEAR(Scale(*p).y, r.sy, 1e-3f) << r.clock;
  }
  world_->RunFrames(FramesToClock(4.75f) - done);
  EXPECT_NEAR(Alpha(*p), 0.5f, 1e-3f) << "fading out in the last tenth";
  EXPECT_NEAR(Scale(*p).x, 1, 0.01f) << "the wobble has died down";
}

TEST_F(PopupTest, ASizeLabelArrivesAfterHalfASecondAndGoesOnTheFrameItsClockReachesOne) {
  Popup* p = MakePopup();
  p->Set({0.5f, 0.5f}, "1.41cm", nullptr, 0, true);
  // 0.05 of the 800 pixel height is a rise of 40 pixels.
  p->SetDistance({0, 0.05f}, Popup::MOVE::SMOOTH, Popup::MOVE::SMOOTH);
  // One second of life with the last half held, so the movement has the first half second to
  // finish.
  p->SetTime(1, 0.5f);
  // The reference turns empty once the popup is destroyed, which a plain pointer could not show.
  Ref<Popup> alive = p;
  world_->RunFrames(FramesToClock(0.5f));
  EXPECT_NEAR(Position(*p).y, 40, 1e-3f);
  // Nine frames have run; seven more make 16, whose last clock is 0.9375, one step short of the
  // end.
  world_->RunFrames(FramesToClock(1) - FramesToClock(0.5f) - 1);  // last frame at 0.9375
  ASSERT_TRUE(alive);
  EXPECT_NEAR(Position(*p).y, 40, 1e-3f) << "holds";
  world_->RunFrames(1);  // the frame at clock 1
  EXPECT_FALSE(alive);
}

// A lifetime of 1.5 seconds ends at 2, the next whole second; the final effect has made the
// popup invisible by 1.5 (no alpha, or no width) and keeps it so, whichever effect it is.
TEST_F(PopupTest, ALifeOfOneAndAHalfSecondsLingersInvisibleToTwo) {
  // Each final effect runs in a world of its own, so no earlier popup is on screen and the clock
  // starts at zero.
  for (E final : {E::FADE, E::ZOOM, E::SWELL}) {
    MakeWorld(480, 800);
    Popup* p = MakePopup();
    p->Set({0.5f, 0.5f}, "+9p");
    p->SetTime(1.5f, 0.5f);
    p->SetEffect(E::INSTANT, E::NOP, final);
    Ref<Popup> alive = p;
    // The first round runs 25 frames to reach clock 1.5 and later rounds one frame each, up to
    // 1.9375. Sixteenths are exact in binary, so both the comparison with 1.5 and the end at 2
    // hold exactly.
    for (float c = 1.5f; c < 2; c += kDt) {
      world_->RunFrames(c == 1.5f ? FramesToClock(c) : 1);
      ASSERT_TRUE(alive) << static_cast<int>(final) << " at " << c;
      // The effects hide the popup by different means, so it counts as invisible if its alpha or
      // either side of its scale is practically zero.
      bool invisible =
          Alpha(*p) < 1e-4f || std::fabs(Scale(*p).x) < 1e-4f || std::fabs(Scale(*p).y) < 1e-4f;
      EXPECT_TRUE(invisible) << static_cast<int>(final) << " at " << c;
    }
    world_->RunFrames(1);  // the frame at clock 2
    EXPECT_FALSE(alive) << static_cast<int>(final);
  }
}

TEST_F(PopupTest, AnIdTakenYieldsWithoutForceAndIsReplacedWithIt) {
  Popup* old = MakePopup();
  ASSERT_EQ(old->Set3D({1, 0.5f, 1}, "old", 3, false), old);
  world_->RunFrames(10);
  float oldClock = old->count;

  Popup* yielding = MakePopup();
  Ref<Popup> gone = yielding;
  // A null result tells the caller that the popup was refused. It is switched off at once but
  // destroyed later, which is why its object can still be asked on the next line.
  EXPECT_EQ(yielding->Set3D({0, 0.5f, 0}, "new", 3, false), nullptr);
  EXPECT_FALSE(yielding->gameObject().activeSelf()) << "never drawn";
  EXPECT_EQ(scene().Find("Popup_3"), &old->gameObject());
  world_->RunFrames(1);
  EXPECT_FALSE(gone);
  EXPECT_EQ(old->cmpTxt->text, "old");
  // The old popup's clock has moved by exactly the one frame run since, so the refused attempt
  // neither restarted nor delayed it.
  EXPECT_FLOAT_EQ(old->count, oldClock + kDt) << "untouched";

  Ref<Popup> replaced = old;
  Popup* forced = MakePopup();
  ASSERT_EQ(forced->Set3D({0, 0.5f, 0}, "new", 3, true), forced);
  EXPECT_FALSE(old->gameObject().activeSelf()) << "the old one disappears at once";
  // The old object still exists here, switched off, yet the name already leads to the new one.
  EXPECT_EQ(scene().Find("Popup_3"), &forced->gameObject());
  world_->RunFrames(1);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(forced->cmpTxt->text, "new");
}

TEST_F(PopupTest, ManyPopupsAtOnceKeepTheirNamesAndOneIdStaysUnique) {
  struct Case {
    int id;
    const char* text;
    const char* name;
  } cases[] = {{1, "1.00cm", "Popup_1"}, {2, "1.20cm", "Popup_2"}, {-1, "ok!", "Popup"},
               {-1, "good!", "Popup"},   {2, "1.30cm", "Popup_2"}, {2, "1.40cm", "Popup_2"}};
  // An id of -1 means none: such popups share the plain name and do not replace one another. Id 2
  // is taken three times with force, so the last one stays, leaving 1 + 1 + 2 popups.
  for (const Case& c : cases)
    ASSERT_NE(MakePopup()->Set({0.5f, 0.5f}, c.text, nullptr, c.id, true), nullptr);
  world_->RunFrames(1);
  std::vector<Popup*> shown = scene().FindObjectsOfType<Popup>();
  ASSERT_EQ(shown.size(), 4u) << "two of the three with id 2 were replaced within the frame";
  std::map<std::string, std::vector<std::string>> byName;
  // Grouped by name, so that the result does not depend on how differently named popups are
  // ordered in the scene.
  for (Popup* p : shown) byName[p->gameObject().name].push_back(p->cmpTxt->text);
  EXPECT_EQ(byName["Popup_1"], std::vector<std::string>{"1.00cm"});
  EXPECT_EQ(byName["Popup_2"], std::vector<std::string>{"1.40cm"});
  EXPECT_EQ(byName["Popup"], (std::vector<std::string>{"ok!", "good!"}));
}

TEST_F(PopupTest, APopupWhoseLifeIsOverHoldsNoId) {
  Popup* old = MakePopup();
  old->Set({0.5f, 0.5f}, "old", nullptr, 5, false);
  old->SetTime(1.5f, 0.5f);
  // Its life of 1.5 seconds is over, but the object stays until the next whole second, so at 1.75
  // it is still there under its name.
  world_->RunFrames(FramesToClock(1.75f));  // invisible, waiting for its clock to reach 2
  ASSERT_TRUE(old->IsSpent());
  Popup* fresh = MakePopup();
  // Without force a taken id would give null. Getting the popup back shows that a spent holder
  // does not count as a holder.
  EXPECT_EQ(fresh->Set({0.5f, 0.5f}, "new", nullptr, 5, false), fresh);
  EXPECT_EQ(scene().Find("Popup_5"), &fresh->gameObject());
}

TEST_F(PopupTest, SetEffectWithThreeArgumentsResetsTheParameters) {
  Popup* p = MakePopup();
  p->Set({0.5f, 0.5f}, "x");
  // Sets parameters other than the default first, so that the reset by the shorter call below can
  // be seen.
  p->SetEffect(E::FADE_SWELL, E::BUBBLE, E::FADE, {1.5f, 1.5f}, {2, 2}, {0, 0});
  p->SetEffect(E::ZOOM, E::SWELL, E::ZOOM);
  EXPECT_EQ(p->effectParam, (std::vector<Vector2>{{1, 1}, {1, 1}, {1, 1}}));
  EXPECT_EQ(p->effectStart, E::ZOOM);
  EXPECT_EQ(p->effectMove, E::SWELL);
  EXPECT_EQ(p->effectFinal, E::ZOOM);
}

TEST_F(PopupTest, ABlinkPingPongsTheColourAndKeepsTheAlpha) {
  Popup* p = MakePopup();
  p->Set({0.5f, 0.5f}, "god!");
  p->SetEffect(E::FADE, E::NOP, E::FADE);
  // The blink is added as a flag to effectMove, which SetEffect has just set to NOP, so it can run
  // alongside another effect.
  p->SetBlink(Color(1, 1, 1, 1), Color(1, 0.5f, 0, 1), 2);
  EXPECT_TRUE(Popup::Has(p->effectMove, E::BLINK));
  // Blink progress 2 per second: the colour reaches colB at 0.5 s and is back at 1 s.
  struct Row {
    // At 0.25 seconds the progress is 0.25 * 2 = 0.5, half way to the second colour: green is 1 -
    // 0.5 * 0.5 = 0.75 and blue is 0.5. Red is 1 in both colours and says nothing.
    float clock, g, b;
  } rows[] = {{0, 1, 1}, {0.25f, 0.75f, 0.5f}, {0.5f, 0.5f, 0}, {1, 1, 1}};
  int done = 0;
  for (const Row& r : rows) {
    world_->RunFrames(FramesToClock(r.clock) - done);
    done = FramesToClock(r.clock);
    EXPECT_NEAR(p->cmpTxt->color.g, r.g, 1e-4f) << r.clock;
    EXPECT_NEAR(p->cmpTxt->color.b, r.b, 1e-4f) << r.clock;
  }
  // The blink writes a colour on every frame while the fade owns the alpha; at clock 1 the alpha
  // must still be what the fade-in left.
  EXPECT_NEAR(Alpha(*p), 1, 1e-4f) << "the start's fade-in is over and the blink kept it";
}

TEST_F(PopupTest, NoTimeToMoveStandsAtTheEndAndAnUnknownMoveModeHoldsAtZero) {
  Popup* p = MakePopup();
  p->Set({0.75f, 0.75f}, "x");
  // Holding for the whole life leaves zero seconds to move in, so the progress cannot be a plain
  // quotient of clock and moving time.
  p->SetTime(1, 1);  // all of its life held
  p->SetDistance({0.1f, 0.05f}, Popup::MOVE::STRAIGHT, static_cast<Popup::MOVE>(7));
  world_->RunFrames(1);
  // Start plus the full distance: (0.75 - 0.5) * 480 = 120, and 0.1 * 480 = 48.
  EXPECT_NEAR(Position(*p).x, 120 + 48, 1e-3f);
  // Zero is the middle of the canvas, neither the start at 200 nor the end at 240, so the unknown
  // mode supplies no position of its own.
  EXPECT_EQ(Position(*p).y, 0);

  Popup* instant = MakePopup();
  Ref<Popup> alive = instant;
  instant->Set({0.5f, 0.5f}, "y");
  instant->SetTime(0, 0);
  world_->RunFrames(1);
  EXPECT_FALSE(alive) << "no life at all ends on its first frame";
}

TEST_F(PopupTest, TheBoxAndTheTextGrowWithTheScreenWidth) {
  struct Case {
    // The font grows in step with the width from 26 at 480 and is rounded: 26 * 1080 / 480 = 58.5
    // gives 59.
    int width, height, fontSize;
  } cases[] = {{480, 800, 26}, {720, 1280, 39}, {1080, 1920, 59}};
  for (const Case& c : cases) {
    MakeWorld(c.width, c.height);
    Popup* p = MakePopup();
    p->Set({0.5f, 0.5f}, "1.41cm");
    auto& rect = static_cast<RectTransform&>(p->transform());
    EXPECT_NEAR(rect.sizeDelta().x, 0.2f * c.width, 1e-3f) << c.width;
    EXPECT_NEAR(rect.sizeDelta().y, 0.1f * c.width, 1e-3f) << c.width;
    EXPECT_EQ(p->cmpTxt->fontSize, c.fontSize) << c.width;
    Outline* rim = p->gameObject().GetComponent<Outline>();
    // The rim follows the box's height, 1.4 pixels for a box 48 high: at width 1080 the height is
    // 108 and the rim 3.15.
    EXPECT_NEAR(rim->effectDistance.x, 1.4f * 0.1f * c.width / 48, 1e-3f) << c.width;
    // A second Set on the same screen does not grow it again.
    p->Set({0.5f, 0.5f}, "1.41cm");
    // Growing from the current size instead of the template's would enlarge the text once more on
    // every call.
    EXPECT_EQ(p->cmpTxt->fontSize, c.fontSize) << c.width;
  }
}

// A popup on screen when the screen settles at another size goes on as one set up at that size.
TEST_F(PopupTest, OnScreenItFollowsTheScreenToANewSize) {
  struct Look {
    Vector2 position, box;
    int fontSize;
  };
  auto look = [](Popup& p) {
    auto& rect = static_cast<RectTransform&>(p.transform());
    // Copies the values out, because the first popup is gone once the second world is made.
    return Look{Position(p), rect.sizeDelta(), p.cmpTxt->fontSize};
  };
  MakeWorld(337, 600);
  Popup* carried = MakePopup();
  carried->Set({0.3f, 0.6f}, "1.41cm");
  world_->RunFrames(8);
  Screen::SetSize(607, 1080, nullptr);
  ++Screen::sizeVersion;
  // Eight frames before the change and eight after match the sixteen of the fresh popup, so both
  // are compared at the same clock.
  world_->RunFrames(8);
  Look a = look(*carried);

  MakeWorld(607, 1080);
  Popup* fresh = MakePopup();
  fresh->Set({0.3f, 0.6f}, "1.41cm");
  world_->RunFrames(16);
  Look b = look(*fresh);

  EXPECT_NEAR(a.position.x, b.position.x, 1);
  EXPECT_NEAR(a.position.y, b.position.y, 1);
  EXPECT_NEAR(a.box.x, b.box.x, 1);
  EXPECT_NEAR(a.box.y, b.box.y, 1);
  // Must match exactly. Rescaling the rounded old size would drift: by the proportions tested
  // above, 337 wide gives 18, and 18 * 607 / 337 = 32.4 gives 32, whereas 607 wide gives 33
  // directly.
  EXPECT_EQ(a.fontSize, b.fontSize);
}

TEST_F(PopupTest, APictureFadesInOnItsRawImage) {
  GameObject* object = scene().CreateObject("Picture", std::make_unique<RectTransform>());
  // Added before the Popup, which already has its graphic right after AddComponent and so finds it
  // among the components present by then.
  auto* raw = object->AddComponent<RawImage>();
  auto* p = object->AddComponent<Popup>();
  EXPECT_EQ(p->graphic.Get(), raw);
  // The object was created at the root of the scene; the popup has moved itself under the
  // interface canvas.
  EXPECT_EQ(object->transform().parent(), &scene().Find("CanvasGUI")->transform());
  auto tex = std::make_shared<Texture>(4, 4);
  ASSERT_EQ(p->Set3D({0, 0.5f, 0}, tex, 9, false), p);
  p->SetEffect(E::FADE_ZOOM, E::NOP, E::FADE);
  EXPECT_EQ(raw->texture, tex);
  EXPECT_EQ(raw->color.a, 0);
  // As with a text, the start effect is applied before the first frame: no alpha and no size.
  EXPECT_EQ(Scale(*p), Vector2(0, 0));
  world_->RunFrames(FramesToClock(0.25f));  // half way through the first tenth
  // The eased curve passes through one half at half time, so alpha and scale are both 0.5 here.
  EXPECT_NEAR(raw->color.a, 0.5f, 1e-4f);
  EXPECT_NEAR(Scale(*p).x, 0.5f, 1e-4f);
  world_->RunFrames(FramesToClock(1) - FramesToClock(0.25f));
  EXPECT_EQ(Scale(*p), Vector2(1, 1));
  EXPECT_EQ(raw->color.a, 1);
}

TEST_F(PopupTest, MistakesInContentAreNamed) {
  Log::StartRecording();
  GameObject* object = scene().CreateObject("Blank", std::make_unique<RectTransform>());
  // Recording is already on when the component is added, so the message is caught whether it comes
  // from here, from Set or from the frames.
  Popup* p = object->AddComponent<Popup>();
  p->Set({0.5f, 0.5f}, "x");
  world_->RunFrames(2);  // runs without a graphic
  Log::StopRecording();
  // The message names the object, so that faulty content can be found from the log; the recorded
  // lines can still be read after recording stops.
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Popup Blank: needs a Text or a RawImage"));
}

}  // namespace
}  // namespace oil::test
