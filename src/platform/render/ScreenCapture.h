#pragma once
// Reads the drawn screen, or a rectangle of it, into a 24-bit RGB texture (origin bottom
// left) at the end of the present frame, after everything has been drawn and before it is
// presented. The result is handed to a callback and kept for polling. Main thread only.
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Rect.h"
#include "platform/core/Result.h"
#include "platform/render/Texture.h"

namespace oil {

class ScreenCapture {
 public:
  using Done = std::function<void(const Result<std::shared_ptr<Texture>>&)>;

  // Reads `area` (screen pixels from the bottom left; none: the whole screen) of the running
  // engine's screen at the end of this frame; started outside a frame, at the end of the next.
  // A rectangle reaching outside the screen, or no running engine, ends in an error.
  static std::shared_ptr<ScreenCapture> Start(std::optional<Rect> area = std::nullopt,
                                              Done done = {});

  bool done() const { return result_.has_value(); }
  // The picture once done(), else an error saying it is not ready.
  Result<std::shared_ptr<Texture>> result() const;

 private:
  ScreenCapture() = default;
  void Run(std::optional<Rect> area, const Done& done);

  std::optional<Result<std::shared_ptr<Texture>>> result_;
};

}  // namespace oil
