#include <emscripten.h>

#include "platform/render/RenderDevice.h"

namespace oil {
namespace {

// A CSS pixel is a length the browser picks for how the screen is held: about a 96th of an
// inch on a desktop monitor and a 160th on a phone or tablet (the density-independent pixel
// those systems size their own interfaces in). The drawing pixels are CSS pixels times the
// device pixel ratio.
// clang-format off
EM_JS(double, oil_web_dpi, (), {
  var handheld = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;
  return (handheld ? 160 : 96) * (window.devicePixelRatio || 1);
});
// clang-format on

}  // namespace

float RenderDevice::DisplayDpi() const { return static_cast<float>(oil_web_dpi()); }

}  // namespace oil
