// The telop band: its pass (fade-in, scroll, fade-out), its loop, restarts in the same band,
// and templates it cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/scene/Assets.h"
#include "platform/ui/Outline.h"
#include "presentation/MessageTestWorld.h"
#include "support/TemporaryDirectory.h"
#include "util/Mathm.h"

namespace oil::test {
namespace {

using Mode = MUI::TELOP_MODE;

// The base constructor has already built a 480 by 800 world, which is the size in force for tests
// that do not call Make themselves.
class MUITelop : public MessageTestWorld {
 protected:
  // Usable just while a telop is up, as objTelop is empty otherwise. The cast relies on a band's
  // root having a RectTransform, which TelopSetup insists on (see the refused templates below).
  RectTransform& Band() { return static_cast<RectTransform&>(MUI::objTelop->transform()); }
  float TextX() { return MUI::txtTelop->transform().localPosition().x; }
  // Where the text's centre starts, just beyond the right edge.
  float StartX() { return (MUI::txtTelop->preferredWidth() + Screen::width) * 0.5f + 50; }

  // Runs frames while the telop stays in `mode` (at most `limit`), checking each frame with
  // `check`; gives the seconds it stayed.
  template <class Check>
  float Stay(Mode mode, int limit, Check check) {
    int frames = 0;
    while (MUI::telopMode == mode && frames < limit) {
      Frame();
      ++frames;
      // The frame that leaves the mode is counted in the time but not checked, because the values
      // then already belong to the next mode.
      if (MUI::telopMode == mode) check();
    }
    // If the mode never ends, this is simply limit * kDt, so callers follow up with a check of the
    // mode they expect next.
    return static_cast<float>(frames) * kDt;
  }
  float Stay(Mode mode, int limit) {
    return Stay(mode, limit, [] {});
  }
};

TEST_F(MUITelop, OnePassFadesInScrollsThroughFadesOutAndIsGone) {
  struct Case {
    int width, height;
    float y, hgt, spd;
  };
  for (Case c : {Case{1080, 1920, 0.45f, 0.05f, 0.5f}, Case{720, 1280, 0.68f, 0.08f, 0.25f}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Make(c.width, c.height);
    float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    MUI::TelopSetup("New record! 12.34cm", c.y, c.hgt, c.spd, false);
    ASSERT_TRUE(MUI::objTelop);
    EXPECT_EQ(MUI::objTelop->name, "Telop");
    EXPECT_EQ(MUI::objTelop->transform().parent(), &MUI::canvasGUI->transform());
    // The band's height is given as a viewport share; the expected place is that same viewport
    // point turned into canvas coordinates.
    Vector2 at = Mathm::GetNewGuiPos({0.5f, c.y});
    EXPECT_FLOAT_EQ(Band().localPosition().x, at.x);
    EXPECT_FLOAT_EQ(Band().localPosition().y, at.y);
    EXPECT_EQ(Band().sizeDelta(), Vector2(w, h * c.hgt));
    EXPECT_EQ(MUI::txtTelop->text, "New record! 12.34cm");
    // The text takes 70 % of the band's height, cut to a whole number: 1920 * 0.05 * 0.7 = 67.2
    // gives 67, and 1280 * 0.08 * 0.7 = 71.68 gives 71.
    EXPECT_EQ(MUI::txtTelop->fontSize, static_cast<int>(h * c.hgt * 0.7f));
    EXPECT_EQ(MUI::graTelop->color, Color(0, 0, 0, 0));
    // The speed is given in screen widths per second and kept in pixels per second: 1080 * 0.5 =
    // 540.
    EXPECT_FLOAT_EQ(MUI::telopSpeed, w * c.spd);
    float start = StartX();
    EXPECT_FLOAT_EQ(TextX(), start);

    float fadeIn = Stay(Mode::FADE_IN, 200, [&] {
      // telopCount runs from 0 to 1 during a fade and serves directly as the band's alpha; the
      // fade-out below uses one minus it.
      EXPECT_FLOAT_EQ(MUI::graTelop->color.a, MUI::telopCount);
      EXPECT_EQ(TextX(), start);  // the text waits while the band fades
    });
    // A mode changes on a whole frame, so its length may miss the exact second by about one frame.
    EXPECT_NEAR(fadeIn, 1, kDt * 1.5f);
    ASSERT_EQ(MUI::telopMode, Mode::SCROLL);
    EXPECT_EQ(MUI::graTelop->color, Color(1, 1, 1, 1));

    float width = MUI::txtTelop->preferredWidth();
    float scroll = Stay(Mode::SCROLL, 5000);
    // The text's centre travels from (width + w) / 2 + 50 to the same distance left of the middle,
    // which is width + w + 100 pixels in all.
    EXPECT_NEAR(scroll, (width + w + 100) / MUI::telopSpeed, kDt * 1.5f);
    ASSERT_EQ(MUI::telopMode, Mode::FADE_OUT);
    EXPECT_LT(TextX(), -start);

    float textLeft = TextX();
    float fadeOut = Stay(Mode::FADE_OUT, 200, [&] {
      EXPECT_FLOAT_EQ(MUI::graTelop->color.a, 1 - MUI::telopCount);
      EXPECT_EQ(TextX(), textLeft);
    });
    EXPECT_NEAR(fadeOut, 1, kDt * 1.5f);
    EXPECT_EQ(MUI::telopMode, Mode::NOP);
    EXPECT_FALSE(MUI::objTelop);
    EXPECT_FALSE(MUI::txtTelop);
    EXPECT_FALSE(MUI::graTelop);
    Frame();  // NOP does nothing
    EXPECT_EQ(MUI::telopMode, Mode::NOP);
    // The references in MUI are empty as soon as the telop ends; the scene is searched after one
    // more frame.
    EXPECT_EQ(scene().Find("Telop"), nullptr);
  }
}

TEST_F(MUITelop, LoopStartsAgainFromTheRightUntilClosed) {
  MUI::TelopSetup("Welcome back!", 0.68f, 0.05f, 0.5f, true);
  // Kept as a plain pointer for comparison: a loop has to reuse this very object instead of making
  // a band for every pass.
  GameObject* band = MUI::objTelop.Get();
  float start = StartX();
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    Stay(Mode::FADE_IN, 200);
    Stay(Mode::SCROLL, 2000);
    Stay(Mode::FADE_OUT, 200);
    // With looping on, the end of the fade-out leads straight to FADE_IN, without a stop in NOP,
    // and the text is already back at its start.
    ASSERT_EQ(MUI::telopMode, Mode::FADE_IN);
    EXPECT_EQ(MUI::telopCount, 0);
    EXPECT_EQ(MUI::objTelop.Get(), band);
    EXPECT_FLOAT_EQ(TextX(), start);
  }
  // Closing ends a looping telop in the middle of a pass: mode, counter and reference are cleared
  // at once, without a fade-out.
  MUI::TelopClose();
  EXPECT_EQ(MUI::telopMode, Mode::NOP);
  EXPECT_EQ(MUI::telopCount, 0);
  EXPECT_FALSE(MUI::objTelop);
  Frame();
  EXPECT_EQ(scene().Find("Telop"), nullptr);
}

TEST_F(MUITelop, SetupWhileRunningRestartsInTheSameBand) {
  MUI::TelopSetup("Welcome to Oilpool!", 0.68f, 0.05f, 0.5f, true);
  GameObject* band = MUI::objTelop.Get();
  Stay(Mode::FADE_IN, 200);
  // Half a second at half a screen width per second moves the text 120 pixels, so it is well away
  // from its start yet still scrolling.
  for (int i = 0; i < 30; ++i) Frame();
  ASSERT_EQ(MUI::telopMode, Mode::SCROLL);

  // Another template name does not replace a band that is there.
  MUI::TelopSetup("New record! 3.20cm", 0.45f, 0.08f, 0.25f, false, "Telop/NoSuchBand");
  // No template of that name exists, so keeping the band also shows that the name was not needed
  // for the restart.
  EXPECT_EQ(MUI::objTelop.Get(), band);
  EXPECT_EQ(MUI::telopMode, Mode::FADE_IN);
  EXPECT_EQ(MUI::telopCount, 0);
  EXPECT_FALSE(MUI::telopLoop);
  EXPECT_EQ(MUI::txtTelop->text, "New record! 3.20cm");
  // StartX measures the new text, whose width differs from the old one, so the start must have
  // been worked out again.
  EXPECT_FLOAT_EQ(TextX(), StartX());
  EXPECT_EQ(Band().sizeDelta(), Vector2(480, 800 * 0.08f));
  EXPECT_EQ(MUI::graTelop->color, Color(0, 0, 0, 0));
  Frame();
  int bands = 0;
  // Counted by name under the canvas, since a leftover second band would not show up through
  // objTelop.
  for (Transform* child : MUI::canvasGUI->transform().children())
    bands += child->gameObject().name == "Telop";
  EXPECT_EQ(bands, 1);
}

TEST_F(MUITelop, RimsGrowWithTheBandAndShadowsKeepTheirDirection) {
  Make(1080, 1920);
  MUI::TelopSetup("Welcome!", 0.5f, 0.05f, 0.5f, false);
  // The rim is a thirtieth of the band's height: 96 / 30 = 3.2 pixels.
  float d = 1920 * 0.05f / 30;
  bool outlined = false, shadowed = false;
  // Asking for Shadow yields outlines as well, so the cast tells the two apart. The flags keep the
  // test from passing on a text that has neither effect.
  for (Shadow* effect : MUI::txtTelop->gameObject().GetComponents<Shadow>()) {
    if (dynamic_cast<Outline*>(effect)) {
      outlined = true;
      EXPECT_EQ(effect->effectDistance, Vector2(d, d));
    } else {
      shadowed = true;
      EXPECT_EQ(effect->effectDistance, Vector2(d, -d));  // the template's shadow falls down right
    }
  }
  EXPECT_TRUE(outlined);
  EXPECT_TRUE(shadowed);
}

// The screen settling at another size mid-run: the band spans the new screen, and the text
// goes on from the same share of the screen at the same pace in screen widths.
TEST_F(MUITelop, ARunningBandFollowsTheScreenToANewSize) {
  Make(337, 600);
  MUI::TelopSetup("Welcome to Oilpool!", 0.68f, 0.05f, 0.5f, true);
  Stay(Mode::FADE_IN, 120);
  for (int i = 0; i < 20; ++i) Frame();
  ASSERT_EQ(MUI::telopMode, Mode::SCROLL);
  // Position as a share of the width, the measure that has to survive the change of size.
  float share = TextX() / Screen::width;
  int fontSize = MUI::txtTelop->fontSize;

  Screen::SetSize(607, 1080, nullptr);
  // The test raises the version along with the size, and the single frame that follows is enough
  // for the band to take on the new screen.
  ++Screen::sizeVersion;
  Frame();

  EXPECT_NEAR(Band().sizeDelta().x, 607, 1e-3f);
  EXPECT_NEAR(Band().sizeDelta().y, 0.05f * 1080, 1e-3f);
  EXPECT_NEAR(Band().localPosition().y, (0.68f - 0.5f) * 1080, 1e-2f);
  EXPECT_EQ(MUI::txtTelop->fontSize, static_cast<int>(0.05f * 1080 * 0.7f));
  EXPECT_GT(MUI::txtTelop->fontSize, fontSize);
  // That frame also scrolls as usual, so the share drops by one step: 0.5 / 60 = 0.0083 of a
  // screen width.
  EXPECT_NEAR(TextX() / Screen::width, share - 0.5f * kDt, 1e-4f);
}

TEST_F(MUITelop, ATemplateWithoutBandPictureOrTextIsRefused) {
  TemporaryDirectory assets;
  std::filesystem::create_directories(assets.File("PreFab/Telop"));
  // Every entry leaves out one thing: the text child, the band's Image, the band's own rect, or
  // the Text component on a child that has the right name.
  const std::map<std::string, std::string> broken = {
      {"NoText", R"({"name": "B", "rect": {}, "components": [{"type": "Image"}]})"},
      {"NoPicture", R"({"name": "B", "rect": {}, "children": [{"name": "Text", "rect": {},
                        "components": [{"type": "Text"}]}]})"},
      {"NoRect", R"({"name": "B", "components": [{"type": "Image"}],
                     "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]}]})"},
      {"TextWithoutText", R"({"name": "B", "rect": {}, "components": [{"type": "Image"}],
                              "children": [{"name": "Text", "rect": {}}]})"},
  };
  for (const auto& [name, json] : broken)
    std::ofstream(assets.File("PreFab/Telop/" + name + ".json")) << json;
  std::string savedRoot = Assets::root();
  // The asset root is shared by the whole program. It changes after the base constructor has
  // loaded the shipped toast template, and the checks up to the end are EXPECTs, which do not
  // return early, so the restore is reached.
  Assets::SetRoot(assets.Path());
  Log::StartRecording();
  for (const auto& [name, json] : broken) {
    SCOPED_TRACE(name);
    MUI::TelopSetup("Hello", 0.5f, 0.05f, 0.5f, false, "Telop/" + name);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "PreFab/Telop/" + name));
    EXPECT_EQ(MUI::telopMode, Mode::NOP);
    EXPECT_FALSE(MUI::objTelop);
    Frame();
    // A refused template must not leave a half-built band on the canvas.
    EXPECT_EQ(MUI::canvasGUI->transform().childCount(), 0);
  }
  MUI::TelopSetup("Hello", 0.5f, 0.05f, 0.5f, false, "Telop/Missing");
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Not found PreFab/Telop/Missing"));
  Log::StopRecording();
  Assets::SetRoot(savedRoot);
}

TEST_F(MUITelop, ABandGoneWithItsSceneEndsTheTelop) {
  MUI::TelopSetup("Hello", 0.5f, 0.05f, 0.5f, true);
  // Destroys the band from outside. Even with looping on, the next update has to notice and fall
  // back to NOP, and a later setup must then build a new band.
  Destroy(MUI::objTelop);
  Frame();
  EXPECT_EQ(MUI::telopMode, Mode::NOP);
  MUI::TelopSetup("Again", 0.5f, 0.05f, 0.5f, false);
  EXPECT_TRUE(MUI::objTelop);
  EXPECT_EQ(MUI::telopMode, Mode::FADE_IN);
}

}  // namespace
}  // namespace oil::test
