// The state dump names what each shown button of a shown menu would report.
#include <gtest/gtest.h>

#include "platform/scene/StateDump.h"
#include "widgets/CanvasTestWorld.h"

namespace oil::test {
namespace {

// Searches the dumped menus by name. A menu that is not listed gives a null value, which differs
// from the empty array of a menu without presses.
Json PressesOf(const Json& state, const std::string& menu) {
  for (const Json& m : state["menus"])
    if (m["name"] == menu) return m["presses"];
  return Json();
}

TEST(MyCanvasPressesTest, BuiltButtonsReportTheirNumbersAndCaptionsNothing) {
  CanvasTestWorld world;
  MyCanvas* canvas = world.Make("Menu/MyDialog");
  ASSERT_NE(canvas, nullptr);
  // The dump lists a menu under its object's name, so a distinct name finds this one.
  canvas->gameObject().name = "Dialog_Test";
  canvas->Setup("QuitMenu", {"@Yes", "@No(120)|", "Yes_", "No_|"});
  world.RunFor(1);
  Json presses = PressesOf(StateDump::Make(world.scene()), "Dialog_Test");
  // The whole array is compared, so order counts: the backdrop comes first, then the buttons by
  // number.
  EXPECT_EQ(presses, Json::array({{{"button", "FadePanel"}, {"press", "ScreenCancel"}},
                                  {{"button", "Button_00"}, {"press", "0"}},
                                  {{"button", "Button_01"}, {"press", "1"}}}))
      << "the backdrop cancels; the captions below the icons take no press " << presses.dump();
  canvas->Disable();
  world.RunFor(1);
  EXPECT_TRUE(PressesOf(StateDump::Make(world.scene()), "Dialog_Test").is_null())
      << "a hidden menu is not listed";
}

}  // namespace
}  // namespace oil::test
