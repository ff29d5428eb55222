// Scripted taps on interface elements by name, and the dump of what the canvases show.
#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/scene/StateDump.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShownElements.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

struct Menu {
  Canvas* canvas;
  Button* next;
  Text* caption;
};

// Builds a canvas with a button and a caption. On a 480x800 screen the centre is (240, 400), so
// the button's offset of (100, -200) puts its middle at (340, 200), while the caption stays
// centred. The pointers returned belong to the scene's objects and are good only as long as the
// scene is.
Menu MakeMenu(Scene& scene) {
  Canvas* canvas = test::MakeCanvas(scene);
  canvas->gameObject().name = "CanvasMenu";
  RectTransform* rt = test::MakeElement(canvas->transform(), "Next", {.position = {100, -200}});
  rt->gameObject().AddComponent<Image>();
  auto* next = rt->gameObject().AddComponent<Button>();
  RectTransform* label = test::MakeElement(canvas->transform(), "Caption");
  auto* caption = label->gameObject().AddComponent<Text>();
  caption->text = "Level 1.6cm";
  return {canvas, next, caption};
}

TEST(ShownElementsTest, ScriptedTapClicksTheNamedButtonAtItsCentre) {
  test::TestWorld world;
  Menu menu = MakeMenu(world.scene());
  int clicks = 0;
  menu.next->onClick.AddListener([&] { ++clicks; });
  world.Script("f2 tap Next\n");
  // The tap is due in frame 2, and the frames after it leave time for the click to arrive.
  world.RunFrames(4);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(world.engine().scriptStatus());
  std::optional<Rect> at = FindShownElement(world.scene(), "Next");
  ASSERT_TRUE(at);
  EXPECT_EQ(at->center(), Vector2(340, 200)) << "the middle of a 480x800 screen, moved";
}

// Each way of not being shown makes the tap an error that names the line and stops the run.
TEST(ShownElementsTest, TapOnAnElementThatIsNotShownStopsTheRunNamingTheLine) {
  // The cases differ only in how they hide the button. Lambdas without captures convert to this
  // plain function pointer.
  struct Case {
    const char* name;
    void (*hide)(Menu&);
  };
  const Case cases[] = {
      {"no such element", [](Menu& m) { m.next->gameObject().name = "Other"; }},
      {"inactive", [](Menu& m) { m.next->gameObject().SetActive(false); }},
      {"faded out", [](Menu& m) { m.canvas->gameObject().AddComponent<CanvasGroup>()->alpha = 0; }},
      {"canvas switched off", [](Menu& m) { m.canvas->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own world, because a failed script leaves its engine with an error and a
    // request to quit.
    test::TestWorld world;
    Menu menu = MakeMenu(world.scene());
    c.hide(menu);
    world.Script("# waits a frame\nf2 tap Next\n");
    world.RunFrames(3);
    EXPECT_FALSE(world.engine().scriptStatus());
    EXPECT_EQ(world.engine().scriptStatus().error(),
              "script:2: no interface element named \"Next\" is shown");
    EXPECT_TRUE(world.engine().quitRequested());
  }
}

TEST(ShownElementsTest, DumpListsShownCanvasesWithTheirButtonsAndTexts) {
  test::TestWorld world;
  Menu menu = MakeMenu(world.scene());
  test::MakeCanvas(world.scene())->gameObject().SetActive(false);  // hidden: not listed
  world.RunFrames(1);
  Json canvases = StateDump::Make(world.scene())["canvases"];
  ASSERT_EQ(canvases.size(), 1u);
  EXPECT_EQ(canvases[0]["name"], "CanvasMenu");
  ASSERT_EQ(canvases[0]["buttons"].size(), 1u);
  EXPECT_EQ(canvases[0]["buttons"][0]["name"], "Next");
  // Left, bottom, width and height: the middle at (340, 200) less half of 100 each way gives 290
  // and 150.
  EXPECT_EQ(canvases[0]["buttons"][0]["rect"], Json::array({290, 150, 100, 100}));
  ASSERT_EQ(canvases[0]["texts"].size(), 1u);
  const Json& caption = canvases[0]["texts"][0];
  EXPECT_EQ(caption["name"], "Caption");
  EXPECT_EQ(caption["text"], "Level 1.6cm");
  // Centred on the screen: 240 - 50 = 190 and 400 - 50 = 350.
  EXPECT_EQ(caption["rect"], Json::array({190, 350, 100, 100}));
  EXPECT_EQ(caption["lines"], 1);
  EXPECT_EQ(caption["cut"], false);
  EXPECT_EQ(caption["fits"], true);
  EXPECT_EQ(caption["alpha"], 1.0);
  // Its lines' box: at the rectangle's top left, as wide as the words.
  std::vector<float> box = caption["box"].get<std::vector<float>>();
  EXPECT_FLOAT_EQ(box[0], 190);
  // Heights count from the bottom, so the top of the box is its bottom plus its height, and it
  // meets the top of the rectangle at 350 + 100 = 450.
  EXPECT_FLOAT_EQ(box[1] + box[3], 450);
  EXPECT_GT(box[2], 10);
  EXPECT_LT(box[2], 100);
  menu.next->gameObject().SetActive(false);
  // The dump is made again without running a frame, so a button switched off disappears from it at
  // once.
  EXPECT_TRUE(StateDump::Make(world.scene())["canvases"][0]["buttons"].empty());

  // Too long for its rectangle: the lines below it are left out, and the dump says so.
  menu.caption->text = "Level 1.6cm, the record 3.21cm, and a score of 12345 points so far";
  RectTransform* rect = menu.caption->rectTransform();
  // The rectangle keeps its width of 100 but is now only 20 high, which leaves room for a single
  // line.
  rect->SetSizeDelta({100, 20});
  world.RunFrames(1);
  const Json cut = StateDump::Make(world.scene())["canvases"][0]["texts"][0];
  // The line count covers only what is shown: it is still 1, as for the short caption, and only
  // cut and fits reveal that text was left out.
  EXPECT_EQ(cut["cut"], true);
  EXPECT_EQ(cut["fits"], false);
  EXPECT_EQ(cut["lines"], 1);
}

}  // namespace
}  // namespace oil
