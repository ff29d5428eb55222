// The game in real windows under Xvfb: a portrait screen with black bars beside it in windows
// of any shape, fullscreen from the keyboard, and the layout again once the size settles.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/render/Texture.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

using oil::test::ProgramRun;

bool IsBlack(oil::Color c) { return c.r == 0 && c.g == 0 && c.b == 0; }

// Columns (or rows, counted from the bottom) outside [from, to) are black bars; those inside
// show the game.
void ExpectBarsOutside(const oil::Texture& t, bool columns, int from, int to) {
  int length = columns ? t.width() : t.height(), across = columns ? t.height() : t.width();
  for (int i = 0; i < length; ++i) {
    bool drawn = false;
    for (int j = 0; j < across && !drawn; j += 7)
      drawn = !IsBlack(columns ? t.GetPixel(i, j) : t.GetPixel(j, i));
    bool bar = i < from || i >= to;
    ASSERT_EQ(drawn, !bar) << (columns ? "column " : "row ") << i;
  }
}

// The number after the last "=" of the first and of the last line starting with `label`.
std::pair<float, float> FirstAndLastValue(const std::string& text, const std::string& label) {
  auto value = [&](size_t at) {
    size_t eq = text.find('=', at);
    return std::stof(text.substr(eq + 1, text.find('\n', eq) - eq - 1));
  };
  return {value(text.find(label)), value(text.rfind(label))};
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class WindowTest : public ::testing::Test {
 protected:
  // The real game, playing, in a window of this size; the picture is the whole window.
  ProgramRun Play(const std::string& window, int frames, const std::string& script = "") {
    // --verbose: the layout's values tell when the play field was laid out again.
    std::string args = "--verbose --screen " + window +
                       " --start play --hints off --fixed-dt 0.0166667" + " --seed 1 --frames " +
                       std::to_string(frames) + " --data-dir " + dir_.Path() + " --screenshot " +
                       dir_.File("shot.png");
    if (!script.empty()) {
      std::string file = dir_.File("keys.txt");
      FILE* f = fopen(file.c_str(), "w");
      fputs(script.c_str(), f);
      fclose(f);
      args += " --script " + file;
    }
    // Xvfb runs no window manager, and without one the X window keeps its size when SDL goes
    // fullscreen: SDL tells the program the display's size and, with the software renderer,
    // draws a picture of that size, which the screenshot reads. What is tested is how the
    // program answers the sizes the window system reports.
    return oil::test::RunProgram(OILPOOL_BINARY, args,
                                 display_.Environment() + " SDL_RENDER_DRIVER=software");
  }
  std::shared_ptr<oil::Texture> Shot() {
    auto png = oil::Texture::LoadFile(dir_.File("shot.png"));
    EXPECT_TRUE(png.ok()) << png.error();
    return png ? png.value() : nullptr;
  }
  void SetUp() override {
    if (!display_.available()) GTEST_SKIP() << "Xvfb is not installed";
  }

  oil::test::XvfbDisplay display_{1920, 1080};
  oil::test::TemporaryDirectory dir_;
};

TEST_F(WindowTest, WindowsOfOtherShapesShowThePortraitScreenBetweenBars) {
  struct Case {
    const char* window;
    int width, height;
    bool columns;  // bars left and right, else above and below
    int from, to;  // the screen's columns or rows
  } cases[] = {
      {"400x980", 400, 980, false, 135, 846},
      {"1000x600", 1000, 600, true, 331, 669},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ProgramRun r = Play(c.window, 40);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto shot = Shot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), c.width);
    EXPECT_EQ(shot->height(), c.height);
    ExpectBarsOutside(*shot, c.columns, c.from, c.to);
  }
}

// The same size lays the game out alike in a window and headless: the same play field in
// the same centimetres, the same bars.
TEST_F(WindowTest, HeadlessLaysOutEveryShapeAsAWindowOfItsSizeDoes) {
  struct Case {
    const char* size;
    bool columns;
    int from, to;
  } cases[] = {{"400x980", false, 135, 846}, {"1000x600", true, 331, 669}};
  auto layout = [](const std::string& output) {
    size_t at = output.find("PosLR(");
    return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    ProgramRun window = Play(c.size, 40);
    ASSERT_EQ(window.exitCode, 0) << window.output;
    std::string args = std::string("--verbose --headless --screen ") + c.size +
                       " --start play --hints off --fixed-dt 0.0166667 --seed 1 --frames 40" +
                       " --data-dir " + dir_.File("headless") + " --screenshot " +
                       dir_.File("headless.png");
    ProgramRun headless = oil::test::RunProgram(OILPOOL_BINARY, args, "");
    ASSERT_EQ(headless.exitCode, 0) << headless.output;
    EXPECT_FALSE(layout(headless.output).empty()) << headless.output;
    EXPECT_EQ(layout(headless.output), layout(window.output));
    auto shot = oil::Texture::LoadFile(dir_.File("headless.png"));
    ASSERT_TRUE(shot.ok()) << shot.error();
    ExpectBarsOutside(*shot.value(), c.columns, c.from, c.to);
  }
}

TEST_F(WindowTest, F11GoesFullscreenAndTheLayoutFollowsOnceTheSizeSettles) {
  ProgramRun r = Play("400x980", 70, "f10 key F11\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto shot = Shot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1920);
  EXPECT_EQ(shot->height(), 1080);
  ExpectBarsOutside(*shot, true, 656, 1264);
  // Laid out at the start and again after the switch, at the same centimetres.
  ASSERT_EQ(Count(r.output, "PosLR("), 2) << r.output;
  // The same screen zoomed: its centimetres differ only by the rounding to whole pixels.
  auto [before, after] = FirstAndLastValue(r.output, "Max Oil Size");
  EXPECT_NEAR(after, before, 1e-3f);
}

TEST_F(WindowTest, AltEnterSwitchesFullscreenAndF11SwitchesBack) {
  ProgramRun r = Play("1000x600", 110, "f10 key LeftAlt\nf10 key Return\nf50 key F11\n");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto shot = Shot();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 1000);
  EXPECT_EQ(shot->height(), 600);
  ExpectBarsOutside(*shot, true, 331, 669);
  EXPECT_EQ(Count(r.output, "PosLR("), 3) << r.output;
}

}  // namespace
