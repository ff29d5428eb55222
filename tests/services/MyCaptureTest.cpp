// One capture: the rectangle, the watermark in the bottom-left corner, the framed square cut
// from the capture, and the state it leaves in MIO.
#include <gtest/gtest.h>

#include "platform/io/FileSystem.h"
#include "presentation/Signboard.h"
#include "services/CaptureTestWorld.h"
#include "services/MyCapture.h"

namespace oil::test {
namespace {

// Colour without alpha. The channels are int rather than bytes so that sums such as 128 + 255 and
// differences can be worked out without wrapping.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
// GoogleTest uses this to print the channels when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Reads a pixel with y counted from the bottom, while the rows are stored from the top. In a 10 x
// 6 texture, (0, 0) is in stored row 5, at byte (5 * 10 + 0) * 4 = 200. The coordinates are not
// checked, so they must lie inside the texture.
Rgb At(const Texture& t, int x, int y) {
  const uint8_t* p = t.rgba().data() + ((t.height() - 1 - y) * t.width() + x) * 4;
  return {p[0], p[1], p[2]};
}
// Writes with the same addressing as At, and makes the pixel opaque.
void Put(Texture& t, int x, int y, Rgb c) {
  uint8_t* p = t.rgbaMutable().data() + ((t.height() - 1 - y) * t.width() + x) * 4;
  p[0] = static_cast<uint8_t>(c.r), p[1] = static_cast<uint8_t>(c.g),
  p[2] = static_cast<uint8_t>(c.b);
  p[3] = 255;
}
std::shared_ptr<Texture> Filled(int w, int h, Rgb c) {
  auto t = std::make_shared<Texture>(w, h, TextureFormat::RGB24);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) Put(*t, x, y, c);
  return t;
}

const Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kRed{255, 0, 0}, kBlue{0, 0, 255};

// The side is strictly below m: 1025 gives 1024, but 1024 gives 512. A shorter side of 64 or less
// gives 0, meaning no picture, and 32769 comes back unchanged.
TEST(MyCapturePicture, SideIsThePowerOfTwoBelowTheShorterSide) {
  struct Case {
    int m, side;
  } cases[] = {{1, 0},       {64, 0},      {65, 64},       {128, 64},
               {129, 128},   {720, 512},   {1024, 512},    {1025, 1024},
               {1080, 1024}, {2048, 1024}, {32768, 16384}, {32769, 32769}};
  for (const Case& c : cases) EXPECT_EQ(MyCapture::PictureSide(c.m), c.side) << "m = " << c.m;
}

// A capture of the screen size, grey, with a red mark just inside the frame at the bottom
// left of where the square should be cut and a blue one at its top right.
struct FrameCase {
  // x and y are the bottom-left corner of the expected cut within the capture; border and line are
  // the widths of the white and the black part of the frame.
  int width, height, x, y, side, border, line;
};

class MyCaptureFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(MyCaptureFrame, SquareIsCutFromTheCentreAndFramed) {
  const FrameCase& c = GetParam();
  auto capture = Filled(c.width, c.height, {128, 128, 128});
  // Distance from the edge to the first pixel the frame leaves alone, for example 16 + 4 = 20 for
  // a side of 512. The marks sit exactly there in two opposite corners, so a cut that is off by
  // one pixel misses them or hides them under the frame.
  int inside = c.border + c.line;
  Put(*capture, c.x + inside, c.y + inside, kRed);
  Put(*capture, c.x + c.side - 1 - inside, c.y + c.side - 1 - inside, kBlue);

  auto picture = MyCapture::CutPicture(*capture, TextAnchor::MiddleCenter);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width(), c.side);
  ASSERT_EQ(picture->height(), c.side);
  EXPECT_EQ(picture->format(), TextureFormat::RGB24);
  EXPECT_EQ(At(*picture, inside, inside), kRed);
  EXPECT_EQ(At(*picture, c.side - 1 - inside, c.side - 1 - inside), kBlue);
  int mid = c.side / 2;
  // White is checked on the left and top sides here and black on the right and bottom sides below,
  // so each of the four sides is looked at once.
  for (int d = 0; d < c.border; ++d) {
    EXPECT_EQ(At(*picture, d, mid), kWhite) << d;
    EXPECT_EQ(At(*picture, mid, c.side - 1 - d), kWhite) << d;
  }
  for (int d = c.border; d < inside; ++d) {
    EXPECT_EQ(At(*picture, c.side - 1 - d, mid), kBlack) << d;
    EXPECT_EQ(At(*picture, mid, d), kBlack) << d;
  }
  EXPECT_EQ(At(*picture, inside, mid), (Rgb{128, 128, 128}));
}

// For 720 x 1280 the cut starts at ((720 - 512) / 2, (1280 - 512) / 2) = (104, 384). Border and
// line are 1/32 and 1/128 of the side, 16 and 4 for 512. A side of 64 would give a line of half a
// pixel, but one pixel is expected. For 65 the halved remainder rounds down to 0.
INSTANTIATE_TEST_SUITE_P(Screens, MyCaptureFrame,
                         ::testing::Values(FrameCase{720, 1280, 104, 384, 512, 16, 4},
                                           FrameCase{1080, 1920, 28, 448, 1024, 32, 8},
                                           FrameCase{65, 65, 0, 0, 64, 2, 1}),
                         [](const auto& p) {
                           // GoogleTest needs these names to be unique and made of letters and
                           // digits, hence the x between the sizes.
                           return std::to_string(p.param.width) + "x" +
                                  std::to_string(p.param.height);
                         });

TEST(MyCapturePicture, AnchorsPickTheCornersAndEdges) {
  // The square of 512 leaves 720 - 512 = 208 pixels across and 1280 - 512 = 768 up. As y counts
  // from the bottom, the upper anchors have the large y and the lower ones 0.
  struct Case {
    TextAnchor anchor;
    int x, y;
  } cases[] = {{TextAnchor::UpperLeft, 0, 1280 - 512},
               {TextAnchor::UpperRight, 208, 768},
               {TextAnchor::MiddleLeft, 0, 384},
               {TextAnchor::LowerCenter, 104, 0},
               {TextAnchor::LowerRight, 208, 0}};
  for (const Case& c : cases) {
    auto capture = Filled(720, 1280, {128, 128, 128});
    Put(*capture, c.x + 20, c.y + 20, kRed);
    auto picture = MyCapture::CutPicture(*capture, c.anchor);
    ASSERT_TRUE(picture);
    EXPECT_EQ(At(*picture, 20, 20), kRed) << static_cast<int>(c.anchor);
  }
}

TEST(MyCapturePicture, SmallCapturesGiveNoPicture) {
  // The shorter side decides: at 64 the side becomes 0, however long the other side is.
  EXPECT_FALSE(MyCapture::CutPicture(*Filled(64, 64, kRed), TextAnchor::MiddleCenter));
  EXPECT_FALSE(MyCapture::CutPicture(*Filled(1000, 64, kRed), TextAnchor::MiddleCenter));
}

TEST(MyCaptureWaterMark, EvenMixInTheBottomLeftCornerOnly) {
  auto capture = Filled(10, 6, {100, 100, 100});
  auto mark = std::make_shared<Texture>(4, 2);  // its alpha is not a mask
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) mark->SetPixel(x, y, Color(200 / 255.0f, 0, 1, 0));
  mark->SetPixel(0, 1, Color(1, 1, 1, 0));
  MyCapture::BlendWaterMark(*capture, *mark);
  // Each channel is the mean, rounded down: (100 + 200) / 2 = 150, (100 + 0) / 2 = 50 and (100 +
  // 255) / 2 = 177. The mark's alpha of 0 changes nothing.
  EXPECT_EQ(At(*capture, 0, 0), (Rgb{150, 50, 177}));
  EXPECT_EQ(At(*capture, 3, 0), (Rgb{150, 50, 177}));
  EXPECT_EQ(At(*capture, 0, 1), (Rgb{177, 177, 177})) << "the watermark's top row, unflipped";
  // The first pixels to the right of the 4 x 2 mark and above it keep their grey.
  EXPECT_EQ(At(*capture, 4, 0), (Rgb{100, 100, 100}));
  EXPECT_EQ(At(*capture, 0, 2), (Rgb{100, 100, 100}));
}

TEST(MyCaptureWaterMark, CaptureSmallerThanTheWaterMarkIsNotOverrun) {
  auto capture = Filled(3, 1, {0, 0, 0});
  auto mark = Filled(320, 96, {255, 255, 255});
  // Only the 3 x 1 overlap may be mixed. Its last pixel becomes (0 + 255) / 2 = 127.
  MyCapture::BlendWaterMark(*capture, *mark);
  EXPECT_EQ(At(*capture, 2, 0), (Rgb{127, 127, 127}));
}

TEST(MyCaptureRect, CentredRectanglesMoveBackInsideTheScreen) {
  // The given point is the centre. Half the size is taken off, rounded down, so 241 - 101 / 2 =
  // 191; then the rectangle is moved inside, so 470 - 50 = 420 becomes 480 - 100 = 380, and 10 -
  // 50 = -40 becomes 0. The size is kept.
  struct Case {
    int x, y, w, h;
    Rect want;
  } cases[] = {
      {10, 10, 100, 100, {0, 0, 100, 100}},       {240, 400, 100, 50, {190, 375, 100, 50}},
      {470, 790, 100, 100, {380, 700, 100, 100}}, {480, 800, 480, 800, {0, 0, 480, 800}},
      {-50, 900, 20, 20, {0, 780, 20, 20}},       {241, 401, 101, 51, {191, 376, 101, 51}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MyCapture::CenteredRect(c.x, c.y, c.w, c.h, 480, 800), c.want)
        << c.x << "," << c.y << " " << c.w << "x" << c.h;
}

TEST(MyCaptureRect, CaptureAreaIsClampedToTheScreen) {
  // The size is limited to the screen first and the position moved afterwards: 400 with a width of
  // 200 becomes 480 - 200 = 280. Fractions are dropped, not rounded, so 100.9 gives 100.
  struct Case {
    Rect given, want;
  } cases[] = {
      {{0, 0, 480, 800}, {0, 0, 480, 800}},
      {{0, 0, 1000, 2000}, {0, 0, 480, 800}},
      {{-120, -400, 600, 1200}, {0, 0, 480, 800}},  // wider than the screen and left of it
      {{400, 700, 200, 200}, {280, 600, 200, 200}},
      {{10.7f, 20.2f, 100.9f, 50.5f}, {10, 20, 100, 50}},
  };
  for (const Case& c : cases) {
    Rect got = MyCapture::ClampToScreen(c.given, 480, 800);
    EXPECT_EQ(got, c.want) << got.x << "," << got.y << " " << got.width << "x" << got.height;
  }
}

TEST(MyCaptureRun, CapturesTheFrameWithTheWaterMarkAndCutsThePicture) {
  CaptureTestWorld w(720, 1280);
  // The cut starts at (104, 384) and its frame is 20 pixels wide, so this red pixel must turn up
  // at (20, 20) of the picture.
  w.painter->redAt = {104 + 20, 384 + 20};
  MyCapture* capture = MIO::TakeScreenShot();
  ASSERT_NE(capture, nullptr);
  // The capture needs a frame to be drawn, so it cannot be finished straight after the call.
  EXPECT_FALSE(MIO::EndOfTakeScreenShot());
  w.world->RunFrames(1);
  EXPECT_TRUE(MIO::EndOfTakeScreenShot());

  ASSERT_TRUE(MIO::captureTexture);
  const Texture& shot = *MIO::captureTexture;
  ASSERT_EQ(shot.width(), 720);
  ASSERT_EQ(shot.height(), 1280);
  EXPECT_EQ(shot.format(), TextureFormat::RGB24);
  EXPECT_EQ(shot.filterMode, FilterMode::Bilinear);
  ASSERT_TRUE(MIO::waterMark);
  const Texture& mark = *MIO::waterMark;
  // The two opposite corners and the centre of the 320 x 96 watermark, each mixed evenly with the
  // grey 128 of the painted screen. A difference of 1 is allowed for rounding.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{160, 48}, std::pair{319, 95}}) {
    Rgb m = At(mark, x, y);
    Rgb want{(128 + m.r) / 2, (128 + m.g) / 2, (128 + m.b) / 2};
    Rgb got = At(shot, x, y);
    EXPECT_NEAR(got.r, want.r, 1) << x << "," << y;
    EXPECT_NEAR(got.g, want.g, 1) << x << "," << y;
    EXPECT_NEAR(got.b, want.b, 1) << x << "," << y;
  }
  // The nearest pixels outside the watermark must show the plain grey.
  Rgb beside = At(shot, 320, 0), above = At(shot, 0, 96);
  EXPECT_NEAR(beside.r, 128, 1);
  EXPECT_NEAR(above.g, 128, 1);

  ASSERT_TRUE(MIO::pictureTexture);
  EXPECT_EQ(MIO::pictureTexture->width(), 512);
  EXPECT_EQ(At(*MIO::pictureTexture, 20, 20), kRed);
  EXPECT_EQ(At(*MIO::pictureTexture, 0, 0), kWhite);
}

TEST(MyCaptureRun, ASmallRectangleIsCapturedWithoutAPicture) {
  CaptureTestWorld w(480, 800);
  // The rectangle is set after the capture has been started but before the frame that takes it. At
  // 64 pixels there is a capture but no square.
  MIO::TakeScreenShot()->SetRect(240, 400, 64, 64);
  w.world->RunFrames(1);
  ASSERT_TRUE(MIO::captureTexture);
  EXPECT_EQ(MIO::captureTexture->width(), 64);
  EXPECT_FALSE(MIO::pictureTexture);
}

TEST(MyCaptureRun, SquareRateRectangleOfTheShorterSide) {
  CaptureTestWorld w(480, 800);
  MyCapture* capture = MIO::TakeScreenShot();
  // The side is half of the shorter screen side, 480 * 0.5 = 240, centred on the point: 240 - 120
  // = 120 and 400 - 120 = 280. The largest power of two below 240 is 128.
  capture->SetRectRate(240, 400, 0.5f);
  EXPECT_EQ(capture->captureRect, Rect(120, 280, 240, 240));
  w.world->RunFrames(1);
  ASSERT_TRUE(MIO::pictureTexture);
  EXPECT_EQ(MIO::pictureTexture->width(), 128);
}

TEST(MyCaptureRun, StartingACaptureDeletesThePreviousOneAndItsFileAtOnce) {
  CaptureTestWorld w(480, 800);
  MIO::TakeScreenShot();
  w.world->RunFrames(1);
  ASSERT_TRUE(MIO::SaveCaptureImage());
  ASSERT_TRUE(FileSystem::Exists(MIO::captureFileName));
  EXPECT_EQ(MIO::captureFileName, w.world->dataDir() + "/screenshot.png");

  // The old textures and file must be gone before any frame runs, so that an earlier capture
  // cannot be taken for the new one.
  MIO::TakeScreenShot();
  EXPECT_FALSE(FileSystem::Exists(MIO::captureFileName));
  EXPECT_FALSE(MIO::captureTexture);
  EXPECT_FALSE(MIO::pictureTexture);
  w.world->RunFrames(1);
  EXPECT_TRUE(MIO::captureTexture);
}

TEST(MyCaptureRun, WhenDoneRunsOnceAlsoForACaptureRemovedEarly) {
  CaptureTestWorld w(480, 800);
  int done = 0;
  MIO::TakeScreenShot()->WhenDone([&] { ++done; });
  // The second frame would show a callback that ran again.
  w.world->RunFrames(2);
  EXPECT_EQ(done, 1);

  MyCapture* removed = MIO::TakeScreenShot();
  removed->WhenDone([&] { ++done; });
  // Removed before its frame, the capture still has to run the callback and count as ended, or
  // whoever waits for it would wait for ever.
  Destroy(removed);
  w.world->RunFrames(1);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(MIO::EndOfTakeScreenShot());
}

TEST(MyCaptureRun, DisplayedPictureFliesInOnASignboard) {
  CaptureTestWorld w(480, 800);
  MIO::TakeScreenShot();
  w.world->RunFrames(1);
  MIO::DispScreenShot({0.5f, 0.5f, 0}, {0.5f, 0.6f, 0}, 0.5f, 0, true);
  ASSERT_TRUE(MIO::scrSignboard);
  EXPECT_EQ(MIO::scrSignboard->gameObject().name, "DispCapture");
  w.world->RunFrames(70);
  EXPECT_TRUE(MIO::scrSignboard);
  MIO::DestroyScreenShot();
  // The pointer is cleared at once; the object is looked for after the next frame.
  EXPECT_FALSE(MIO::scrSignboard);
  w.world->RunFrames(1);
  EXPECT_EQ(w.world->scene().Find("DispCapture"), nullptr);
}

}  // namespace
}  // namespace oil::test
