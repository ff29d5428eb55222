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

// Builds a small menu in code, then checks two ways of asking which interface elements are on
// show: a scripted tap that finds its target by name, and the JSON dump of the scene. The tests
// share MakeMenu, and each run gets its own TestWorld, so nothing carries over. The script is
// handed over before the frames run, and its outcome is read from the engine afterwards.
struct Menu {
  Canvas* canvas;
  Button* next;
  Text* caption;
};

Menu MakeMenu(Scene& scene) {
  Canvas* canvas = test::MakeCanvas(scene);
  canvas->gameObject().name = "CanvasMenu";
  // The element is 100 by 100 by default, and its offset from the middle of the 480x800 screen
  // fixes the numbers below: (240 + 100, 400 - 200) gives a centre of (340, 200).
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
  world.RunFrames(4);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(world.engine().scriptStatus());
  std::optional<Rect> at = FindShownElement(world.scene(), "Next");
  ASSERT_TRUE(at);
  EXPECT_EQ(at->center(), Vector2(340, 200)) << "the middle of a 480x800 screen, moved";
}

// Each way of not being shown makes the tap an error that names the line and stops the run.
TEST(ShownElementsTest, TapOnAnElementThatIsNotShownStopsTheRunNamingTheLine) {
  // Each hide acts on a different level: the name, the object, the opacity of the canvas above the
  // button, and the canvas component while its object stays active.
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
  // The rect is left, bottom, width, height: centre (340, 200) less half of 100 each way gives
  // (290, 150).
  EXPECT_EQ(canvases[0]["buttons"][0]["rect"], Json::array({290, 150, 100, 100}));
  EXPECT_EQ(canvases[0]["texts"], Json::array({{{"name", "Caption"}, {"text", "Level 1.6cm"}}}));
  // The canvas is still listed at index 0; only its button list becomes empty.
  menu.next->gameObject().SetActive(false);
  EXPECT_TRUE(StateDump::Make(world.scene())["canvases"][0]["buttons"].empty());
}

}  // namespace
}  // namespace oil
