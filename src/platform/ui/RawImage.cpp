#include "platform/ui/RawImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace oil {

void RawImage::Describe(TypeBuilder<RawImage>& t) {
  DescribeGraphic(t);
  t.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}
OIL_REGISTER_COMPONENT(RawImage)

float RawImage::LayoutPreferredSize(int axis) const {
  if (!texture) return 0;
  return static_cast<float>(axis == 0 ? texture->width() : texture->height()) *
         std::fabs(axis == 0 ? uvRect.width : uvRect.height);
}

namespace {

// One stretch of an axis: where it lies in 0..1 of the rectangle and which part of one
// picture repeat it shows.
struct Span {
  float from, to;      // fraction of the rectangle
  float uvFrom, uvTo;  // within one repeat
};

// Cuts the uv range [a, a + length] at whole numbers.
std::vector<Span> Split(float a, float length) {
  if (length == 0) return {};
  float b = a + length;
  float lo = std::min(a, b), hi = std::max(a, b);
  if (lo >= 0 && hi <= 1) return {{0, 1, a, b}};
  if (!std::isfinite(lo) || !std::isfinite(hi) || hi - lo > RawImage::kMaxRepeats)
    return {{0, 1, 0, 1}};
  std::vector<Span> out;
  for (float k = std::floor(lo); k < hi; k += 1) {
    float s = std::max(lo, k), e = std::min(hi, k + 1);
    if (e <= s) continue;
    out.push_back({(s - lo) / (hi - lo), (e - lo) / (hi - lo), s - k, e - k});
  }
  if (length < 0) {  // a mirrored range runs the other way across the rectangle
    for (Span& sp : out) sp = {1 - sp.to, 1 - sp.from, sp.uvTo, sp.uvFrom};
  }
  return out;
}

}  // namespace

void RawImage::PopulateMesh(UiMesh& mesh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  if (!texture) {
    mesh.AddQuad(r, {0, 0, 1, 1}, color);
    return;
  }
  std::vector<Span> xs = Split(uvRect.x, uvRect.width), ys = Split(uvRect.y, uvRect.height);
  for (const Span& y : ys)
    for (const Span& x : xs)
      mesh.AddQuad({r.x + r.width * x.from, r.y + r.height * y.from, r.width * (x.to - x.from),
                    r.height * (y.to - y.from)},
                   {x.uvFrom, y.uvFrom, x.uvTo - x.uvFrom, y.uvTo - y.uvFrom}, color);
}

}  // namespace oil
