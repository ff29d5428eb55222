// Capture reads what the frame drew, bottom-left origin, as opaque RGB that survives PNG.
#include <gtest/gtest.h>

#include "platform/render/RenderDevice.h"
#include "platform/render/ScreenCapture.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// Draws known rectangles over the frame; the colour of the big one changes every frame.
class Painter : public Behaviour {
 public:
  // Indexed by the count of earlier draws modulo the size: the first frame is red, the second
  // green, the third red again.
  std::vector<Color> frameColors = {Color(1, 0, 0, 1), Color(0, 1, 0, 1)};

 protected:
  void OnGUI() override {
    RenderDevice& d = *RenderDevice::active();
    // Covers the whole 480 x 800 screen first, so the later rectangles lie on a known colour and
    // nothing of the previous frame shows through.
    d.DrawRect({0, 0, 480, 800}, frameColors[static_cast<size_t>(drawn++) % frameColors.size()]);
    d.DrawRect({0, 0, 10, 10}, Color(0, 0, 1, 1));      // bottom-left corner
    d.DrawRect({470, 790, 10, 10}, Color(1, 1, 1, 1));  // top-right corner
    // Covers x 100 to 103 and y 200 to 201. Half yellow over red gives (1, 0.5, 0), over green
    // (0.5, 1, 0).
    d.DrawRect({100, 200, 4, 2},
               Color(1, 1, 0, 0.5f));  // half-transparent yellow on the frame colour
  }

 private:
  int drawn = 0;
};

class ScreenCaptureTest : public ::testing::Test {
 protected:
  // A new world and Painter for each test, so drawn starts at 0 and the first frame run is red.
  void SetUp() override { world.scene().CreateObject("Painter")->AddComponent<Painter>(); }
  test::TestWorld world;  // 480 x 800
};

// Colour channels may be off by 0.01, since half of 255 has no exact byte value (127 / 255 is
// 0.498). Alpha must be exactly 1, because a capture is opaque even where the frame blended.
void ExpectColor(const Texture& t, int x, int y, Color want) {
  Color got = t.GetPixel(x, y);
  EXPECT_NEAR(got.r, want.r, 0.01f) << x << "," << y;
  EXPECT_NEAR(got.g, want.g, 0.01f) << x << "," << y;
  EXPECT_NEAR(got.b, want.b, 0.01f) << x << "," << y;
  EXPECT_EQ(got.a, 1.0f) << x << "," << y;
}

TEST_F(ScreenCaptureTest, WholeScreenOfTheFrameItWasStartedIn) {
  world.RunFrames(1);  // frame 1 is red
  std::shared_ptr<Texture> delivered;
  auto capture = ScreenCapture::Start(std::nullopt, [&](const Result<std::shared_ptr<Texture>>& r) {
    // A failed ASSERT here leaves only the callback, not the test; delivered then stays null and
    // the comparison with the result below fails.
    ASSERT_TRUE(r.ok()) << r.error();
    delivered = r.value();
  });
  EXPECT_FALSE(capture->done());
  // Until the frame has been captured the result reads as not ok, so done() is what tells waiting
  // from failure.
  EXPECT_FALSE(capture->result().ok());
  world.RunFrames(1);  // frame 2 is green
  ASSERT_TRUE(capture->done());
  ASSERT_TRUE(capture->result().ok());
  std::shared_ptr<Texture> t = capture->result().value();
  EXPECT_EQ(t, delivered);
  EXPECT_EQ(t->format(), TextureFormat::RGB24);
  ASSERT_EQ(t->width(), 480);
  ASSERT_EQ(t->height(), 800);
  ExpectColor(*t, 240, 400, Color(0, 1, 0, 1));
  ExpectColor(*t, 0, 0, Color(0, 0, 1, 1));
  // The corner square is 10 pixels wide from 0, so 9 is its last pixel and 10 the first of the
  // background; a shift by one would show.
  ExpectColor(*t, 9, 9, Color(0, 0, 1, 1));
  ExpectColor(*t, 10, 10, Color(0, 1, 0, 1));
  ExpectColor(*t, 479, 799, Color(1, 1, 1, 1));
  ExpectColor(*t, 101, 201, Color(0.5f, 1, 0, 1));  // blended, alpha dropped
}

TEST_F(ScreenCaptureTest, RectangleStartsAtItsBottomLeftPixel) {
  auto capture = ScreenCapture::Start(Rect(98, 199, 8, 4));
  world.RunFrames(1);
  ASSERT_TRUE(capture->result().ok()) << capture->result().error();
  std::shared_ptr<Texture> t = capture->result().value();
  ASSERT_EQ(t->width(), 8);
  ASSERT_EQ(t->height(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      // The yellow patch in capture coordinates: 100 - 98 = 2 and 200 - 199 = 1, four wide and two
      // high. The margin around it reveals a shift or a vertical flip.
      bool yellow = x >= 2 && x < 6 && y >= 1 && y < 3;
      ExpectColor(*t, x, y, yellow ? Color(1, 0.5f, 0, 1) : Color(1, 0, 0, 1));
    }
}

TEST_F(ScreenCaptureTest, PngOfTheCaptureDecodesToTheSamePixels) {
  auto capture = ScreenCapture::Start();
  world.RunFrames(1);
  std::shared_ptr<Texture> t = capture->result().value();
  auto png = t->EncodeToPNG();
  ASSERT_TRUE(png.ok()) << png.error();
  auto back = Texture::Decode(png.value());
  ASSERT_TRUE(back.ok()) << back.error();
  ASSERT_EQ(back.value()->width(), t->width());
  ASSERT_EQ(back.value()->height(), t->height());
  // PNG is lossless, so the bytes are compared exactly, with no tolerance.
  EXPECT_EQ(back.value()->rgba(), t->rgba());
}

TEST_F(ScreenCaptureTest, RectangleOutsideTheScreenIsAnError) {
  // One case for each way to fail: starting left of the screen, 481 wide on 480, reaching 795 + 10
  // = 805 on 800, and no width at all.
  for (Rect r :
       {Rect(-1, 0, 10, 10), Rect(0, 0, 481, 10), Rect(0, 795, 10, 10), Rect(0, 0, 0, 10)}) {
    auto capture = ScreenCapture::Start(r);
    world.RunFrames(1);
    // A refused capture still finishes, so a caller waiting on done() does not wait forever.
    ASSERT_TRUE(capture->done());
    EXPECT_FALSE(capture->result().ok()) << r.x << "," << r.y << " " << r.width << "x" << r.height;
  }
}

}  // namespace
}  // namespace oil
