// Where the display rasterises on the CPU (Mesa's llvmpipe, as under Xvfb), a window shows the
// headless drawing through its own pixels: the very picture a headless run of its size draws,
// bars and all, and it follows the window's size.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/Texture.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

using oil::test::ProgramRun;

constexpr const char* kShownThroughWindowPixels = "shown through the window's own pixels";

class WindowPixelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display_.available()) GTEST_SKIP() << "Xvfb is not installed";
  }
  // The demo's play at a fixed step, in a window of `size` or headless at that size.
  ProgramRun Run(const std::string& size, bool headless, const std::string& shot,
                 const std::string& script = std::string(OILPOOL_SOURCE_DIR) +
                                             "/assets/Demo/Play.txt") {
    const std::string args =
        std::string(headless ? "--headless " : "") +
        "--verbose --start play --hints off --fixed-dt 0.0166667 --seed 3 --frames 240 --script " +
        script + " --screen " + size + " --data-dir " + dir_.File(shot + "-data") +
        " --screenshot " + dir_.File(shot);
    return oil::test::RunProgram(OILPOOL_BINARY, args, display_.Environment());
  }
  std::shared_ptr<oil::Texture> Shot(const std::string& shot) {
    auto png = oil::Texture::LoadFile(dir_.File(shot));
    EXPECT_TRUE(png.ok()) << png.error();
    return png ? png.value() : nullptr;
  }

  oil::test::XvfbDisplay display_{1000, 1000};
  oil::test::TemporaryDirectory dir_;
};

TEST_F(WindowPixelsTest, TheWindowShowsTheHeadlessPictureOfItsSize) {
  for (const std::string size : {"450x800", "700x900"}) {  // the screen's shape, and bars
    ProgramRun window = Run(size, false, "window.png");
    ASSERT_EQ(window.exitCode, 0) << window.output;
    if (window.output.find(kShownThroughWindowPixels) == std::string::npos)
      GTEST_SKIP() << "this display draws on a graphics processor";
    ProgramRun headless = Run(size, true, "headless.png");
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    auto shown = Shot("window.png"), drawn = Shot("headless.png");
    ASSERT_TRUE(shown && drawn);
    EXPECT_EQ(shown->width(), drawn->width()) << size;
    EXPECT_EQ(shown->height(), drawn->height()) << size;
    EXPECT_TRUE(shown->rgba() == drawn->rgba()) << size;
  }
}

// Fullscreen: the drawing is made anew at the display's size, the screen between bars.
TEST_F(WindowPixelsTest, TheDrawingFollowsTheWindowsSize) {
  const std::string keys = dir_.File("keys.txt");
  FILE* f = fopen(keys.c_str(), "w");
  fputs("f60 key F11\n", f);
  fclose(f);
  ProgramRun window = Run("450x800", false, "window.png", keys);
  ASSERT_EQ(window.exitCode, 0) << window.output;
  if (window.output.find(kShownThroughWindowPixels) == std::string::npos)
    GTEST_SKIP() << "this display draws on a graphics processor";
  EXPECT_EQ(window.output.find("[error]"), std::string::npos) << window.output;
  auto shown = Shot("window.png");
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->width(), 1000);
  ASSERT_EQ(shown->height(), 1000);
  // A 1000 x 1000 display shows the 9:16 screen 562 wide, in the middle.
  auto black = [](oil::Color c) { return c.r == 0 && c.g == 0 && c.b == 0; };
  for (int y : {10, 500, 990}) {
    EXPECT_TRUE(black(shown->GetPixel(100, y))) << y;
    EXPECT_TRUE(black(shown->GetPixel(900, y))) << y;
    EXPECT_FALSE(black(shown->GetPixel(500, y))) << y;
  }
}

}  // namespace
