// The remembered window: its file reads back what was written, and a damaged or edited one
// is refused naming the field, so the window opens where it likes instead.
#include <gtest/gtest.h>

#include "platform/render/WindowPlacement.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

TEST(WindowPlacement, ReadsBackWhatItWrote) {
  test::TemporaryDirectory dir;
  WindowPlacement p{-40, 120, 500, 760, true};
  ASSERT_TRUE(p.Save(dir.File("window.json")));
  auto back = WindowPlacement::Load(dir.File("window.json"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->x, -40);
  EXPECT_EQ(back->y, 120);
  EXPECT_EQ(back->width, 500);
  EXPECT_EQ(back->height, 760);
  EXPECT_TRUE(back->fullscreen);
  EXPECT_FALSE(WindowPlacement::Load(dir.File("none.json"))) << "no file: no placement";
}

TEST(WindowPlacement, FilesThatAreNoPlacementNameTheField) {
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"", "expected a JSON object"},
      {"[1, 2]", "expected a JSON object"},
      {R"({"x": 0, "y": 0, "width": 1, "height": 800, "fullscreen": false})", "width"},
      {R"({"x": 0, "y": 0, "width": 500, "height": 99999999, "fullscreen": false})", "height"},
      {R"({"x": "left", "y": 0, "width": 500, "height": 800, "fullscreen": false})", "x"},
      {R"({"x": 0, "y": 0, "width": 500, "height": 800})", "fullscreen"},
      {R"({"x": 0, "y": 0.5, "width": 500, "height": 800, "fullscreen": false})", "y"},
  };
  for (const Case& c : cases) {
    auto p = WindowPlacement::Parse(c.text, "window.json");
    ASSERT_FALSE(p) << c.text;
    EXPECT_NE(p.error().find(std::string("window.json: ") + c.says), std::string::npos)
        << p.error();
  }
}

}  // namespace
}  // namespace oil
