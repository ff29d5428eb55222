/*
 * Puts off reading the screen to the end of the frame, then stores the outcome, picture or error,
 * where both the callback and later polling find it.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/core/EndOfFrame.h"
#include "platform/render/RenderDevice.h"

namespace oil {

std::shared_ptr<ScreenCapture> ScreenCapture::Start(std::optional<Rect> area, Done done) {
  std::shared_ptr<ScreenCapture> capture(new ScreenCapture());
  // The scheduled closure shares ownership, so the capture survives even if the caller drops its
  // pointer.
  EndOfFrame::Schedule([capture, area, done = std::move(done)] { capture->Run(area, done); });
  return capture;
}

void ScreenCapture::Run(std::optional<Rect> area, const Done& done) {
  if (const RenderDevice* device = RenderDevice::active()) {
    result_ = device->ReadPixels(area.value_or(
        Rect(0, 0, static_cast<float>(device->width()), static_cast<float>(device->height()))));
  } else {
    result_ = Error{"cannot read the screen: no engine is running"};
  }
  // The result is stored first, so done() is already true inside the callback.
  if (done) done(*result_);
}

Result<std::shared_ptr<Texture>> ScreenCapture::result() const {
  if (!result_)
    return Error{"the screen has not been read yet (it is read at the end of the frame)"};
  return *result_;
}

}  // namespace oil
