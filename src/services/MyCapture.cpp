/*
 * Reads a rectangle of the screen into a texture, blends in the watermark and cuts a framed square
 * from the result. Awake sets the default rectangle, so callers must make their own settings after
 * creation and before Start begins the reading. Finish receives the pixels, publishes both
 * pictures through MIO, shares if asked, runs the callback and destroys the behaviour. The
 * geometry and pixel steps are static and take all they need as arguments.
 */
#include "services/MyCapture.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/ScreenCapture.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "services/MIO.h"

namespace {

constexpr int MIN_PICTURE_SOURCE = 64;  // a shorter side up to this gives no picture
// Powers of two for the side of the square, from 32 up to 16384.
constexpr int MIN_POWER = 5, MAX_POWER = 14;

// Raw rows are stored top row first; (x, y) counts from the bottom left.
std::uint8_t* PixelAt(oil::Texture& t, int x, int y) {
  // Four bytes a pixel, rows flipped: in a 10 x 10 texture (2, 0) lies in stored row 9, at byte (9
  // * 10 + 2) * 4 = 368.
  return t.rgbaMutable().data() +
         (static_cast<std::size_t>(t.height() - 1 - y) * t.width() + x) * 4;
}
const std::uint8_t* PixelAt(const oil::Texture& t, int x, int y) {
  return t.rgba().data() + (static_cast<std::size_t>(t.height() - 1 - y) * t.width() + x) * 4;
}

// Paints the band of pixels whose distance from the nearest edge is in [inset, inset + width).
void PaintBand(oil::Texture& t, int inset, int width, std::uint8_t value) {
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      // Distance to the nearest of the four edges, 0 on the outermost pixels, so one test covers
      // all sides and corners.
      int edge = std::min({x, y, t.width() - 1 - x, t.height() - 1 - y});
      if (edge < inset || edge >= inset + width) continue;
      std::uint8_t* p = PixelAt(t, x, y);
      p[0] = p[1] = p[2] = value;
      p[3] = 255;
    }
}

}  // namespace

void MyCapture::Awake() {
  captureRect = oil::Rect(0, 0, static_cast<float>(oil::Screen::width),
                          static_cast<float>(oil::Screen::height));
  MIO::DestroyCaptureImage();
}

void MyCapture::SetRect(int32_t x, int32_t y, int32_t w, int32_t h) {
  captureRect = CenteredRect(x, y, w, h, oil::Screen::width, oil::Screen::height);
}

void MyCapture::SetRectRate(int32_t x, int32_t y, float rat) {
  // On a 1080 x 1920 screen a rat of 0.5 gives a side of 540.
  auto side = static_cast<int32_t>(
      static_cast<float>(std::min(oil::Screen::width, oil::Screen::height)) * rat);
  SetRect(x, y, side, side);
}

oil::Rect MyCapture::CenteredRect(int x, int y, int w, int h, int screenW, int screenH) {
  // With w 200 on a screen 1080 wide, x = 50 gives left 0, and x = 1050 gives 950, which is moved
  // back to 880. A w of 1200 gives left -120, which ClampToScreen corrects before the reading.
  int left = std::max(0, x - w / 2), bottom = std::max(0, y - h / 2);
  if (left + w >= screenW) left = screenW - w;
  if (bottom + h >= screenH) bottom = screenH - h;
  return oil::Rect(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(w),
                   static_cast<float>(h));
}

oil::Rect MyCapture::ClampToScreen(oil::Rect rct, int screenW, int screenH) {
  // Sizes are cut first because the room left for x and y depends on them: on a width of 1080, x =
  // 900.7 with w = 300 ends at 780.
  int w = std::min(static_cast<int>(rct.width), screenW);
  int h = std::min(static_cast<int>(rct.height), screenH);
  // A rectangle larger than the screen would otherwise start left of or below it.
  int x = std::clamp(static_cast<int>(rct.x), 0, std::max(0, screenW - w));
  int y = std::clamp(static_cast<int>(rct.y), 0, std::max(0, screenH - h));
  return oil::Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                   static_cast<float>(h));
}

void MyCapture::BlendWaterMark(oil::Texture& capture, const oil::Texture& mark) {
  // Only where both pictures are: a capture smaller than the watermark is not overrun.
  int w = std::min(capture.width(), mark.width()), h = std::min(capture.height(), mark.height());
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      std::uint8_t* c = PixelAt(capture, i, j);
      const std::uint8_t* m = PixelAt(mark, i, j);
      // The sum is made in int, so it does not wrap at 255: 200 and 101 give 150. The capture's
      // alpha is left alone.
      for (int k = 0; k < 3; ++k) c[k] = static_cast<std::uint8_t>((c[k] + m[k]) / 2);
    }
  capture.Apply();
}

int MyCapture::PictureSide(int m) {
  if (m <= MIN_PICTURE_SOURCE) return 0;
  // Takes the largest power of two strictly below m: 1080 gives 1024, but 1024 gives 512. Only an
  // m above 32768 falls through and is returned unchanged.
  for (int p = MIN_POWER; p <= MAX_POWER; ++p)
    if ((1 << (p + 1)) >= m) return 1 << p;
  return m;
}

std::shared_ptr<oil::Texture> MyCapture::CutPicture(const oil::Texture& capture,
                                                    oil::TextAnchor anchor) {
  int s = PictureSide(std::min(capture.width(), capture.height()));
  if (s == 0) return nullptr;
  int spareW = capture.width() - s, spareH = capture.height() - s;
  // The anchor's values run in rows of three, top row first. A 1080 x 1920 capture gives s = 1024
  // with 56 and 896 to spare, so the middle anchor starts at (28, 448).
  int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  int x = column == 0 ? 0 : column == 1 ? spareW / 2 : spareW;
  int y = row == 0 ? spareH : row == 1 ? spareH / 2 : 0;

  auto picture = std::make_shared<oil::Texture>(s, s, oil::TextureFormat::RGB24);
  // Copied row by row because the two textures differ in width; the RGB24 picture is also
  // addressed at four bytes a pixel.
  for (int j = 0; j < s; ++j)
    std::memcpy(PixelAt(*picture, 0, j), PixelAt(capture, x, y + j),
                static_cast<std::size_t>(s) * 4);
  // A side of 1024 gives 32 white pixels and then 8 black ones; a side of 64 gives 2 and, by the
  // minimum, 1.
  int border = std::max(1, s / 32), line = std::max(1, s / 128);
  PaintBand(*picture, 0, border, 255);
  PaintBand(*picture, border, line, 0);
  picture->Apply();
  return picture;
}

void MyCapture::CaptureScreen() {
  // Clamped only now, since SetRect accepts any rectangle and the screen may have changed size
  // since.
  captureRect = ClampToScreen(captureRect, oil::Screen::width, oil::Screen::height);
  oil::Ref<MyCapture> self(this);
  oil::ScreenCapture::Start(captureRect,
                            [self](const oil::Result<std::shared_ptr<oil::Texture>>& read) {
                              if (MyCapture* capture = self.Get()) capture->Finish(read);
                            });
}

void MyCapture::Finish(const oil::Result<std::shared_ptr<oil::Texture>>& read) {
  if (read) {
    captureImage = read.value();
    captureImage->filterMode = oil::FilterMode::Bilinear;
    // Blended before the cut, so the square shows the watermark where it covers that corner.
    if (withWaterMark && MIO::waterMark) BlendWaterMark(*captureImage, *MIO::waterMark);
    MIO::pictureTexture.reset();
    MIO::captureTexture = captureImage;
    MIO::pictureTexture = ImageProcess();
  } else {
    oil::Log::Warning("screenshot not taken: " + read.error());
  }
  // Runs after a failed reading too, and must follow the assignment above because ShareImage looks
  // at MIO::captureTexture.
  if (withShare) MIO::ShareImage();
  RunWhenDone();
  oil::Destroy(this);
}

std::shared_ptr<oil::Texture> MyCapture::ImageProcess() const {
  return CutPicture(*captureImage, anchor);
}

void MyCapture::RunWhenDone() {
  // Emptied before the call, so the later OnDestroy, or a callback that leads back here, finds
  // nothing to run.
  if (auto fn = std::exchange(whenDone, nullptr)) fn();
}
