#pragma once
// One screen capture: attached to the scene object "System" by MIO, it reads the screen at
// the end of its first frame, blends the maker's watermark into the bottom-left corner, keeps
// the result as MIO's captureTexture, cuts the framed square picture (MIO's pictureTexture),
// shares when asked and removes itself. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Rect.h"
#include "platform/core/Result.h"
#include "platform/render/Texture.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/TextAnchor.h"

class MyCapture : public oil::Behaviour {
 public:
  std::shared_ptr<oil::Texture> captureImage;
  oil::Rect captureRect;  // screen pixels from the bottom left; the whole screen at creation
  oil::TextAnchor anchor = oil::TextAnchor::MiddleCenter;  // where the square is cut from
  bool withShare = false;
  bool withWaterMark = true;

  void SetRect(oil::Rect rct) { captureRect = rct; }
  // A w x h rectangle centred on (x, y), moved back inside the screen.
  void SetRect(int32_t x, int32_t y, int32_t w, int32_t h);
  // A square centred on (x, y), its side the shorter screen side times rat.
  void SetRectRate(int32_t x, int32_t y, float rat);
  // fn runs once when this capture is over: done, failed, or removed before it could run.
  void WhenDone(std::function<void()> fn) { whenDone = std::move(fn); }

  // The steps, for any screen and picture.
  static oil::Rect CenteredRect(int x, int y, int w, int h, int screenW, int screenH);
  // Whole pixels, no larger than the screen and inside it.
  static oil::Rect ClampToScreen(oil::Rect rct, int screenW, int screenH);
  // Each pixel the watermark covers becomes the even mix of both; its alpha is no mask.
  static void BlendWaterMark(oil::Texture& capture, const oil::Texture& mark);
  // The side of the square picture for a capture whose shorter side is m; 0 for none.
  static int PictureSide(int m);
  // The square picture framed white with a thin black line inside; none for small captures.
  static std::shared_ptr<oil::Texture> CutPicture(const oil::Texture& capture,
                                                  oil::TextAnchor anchor);

 protected:
  void Awake() override;
  void Start() override { CaptureScreen(); }
  void OnDestroy() override { RunWhenDone(); }

 private:
  void CaptureScreen();
  void Finish(const oil::Result<std::shared_ptr<oil::Texture>>& read);
  std::shared_ptr<oil::Texture> ImageProcess() const;
  void RunWhenDone();

  std::function<void()> whenDone;
};
