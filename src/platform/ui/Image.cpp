/*
 * Builds the mesh of an image and answers layout queries with sizes taken from its sprite.
 * PopulateMesh settles the rectangle first, then passes it to the sliced, filled or plain path; a
 * radial fill branches off inside the filled one. Layout, aspect and slicing read activeSprite(),
 * so an override sprite can change sizes as well as the picture.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Mathf.h"

namespace oil {

void Image::Describe(TypeBuilder<Image>& t) {
  DescribeGraphic(t);
  t.Field("sprite", &Image::sprite)
      .Field("imageType", &Image::type)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("fillCenter", &Image::fillCenter)
      .Field("preserveAspect", &Image::preserveAspect);
}
OIL_REGISTER_COMPONENT(Image)

float Image::LayoutMinSize(int axis) const {
  const Sprite& s = activeSprite();
  // Only a sliced image has a minimum: its two borders on that axis, so that the corners need not
  // shrink.
  if (!s || type != ImageType::Sliced) return 0;
  return axis == 0 ? s.border.left + s.border.right : s.border.bottom + s.border.top;
}

float Image::LayoutPreferredSize(int axis) const {
  const Sprite& s = activeSprite();
  if (!s) return 0;
  if (type == ImageType::Sliced) return LayoutMinSize(axis);
  return static_cast<float>(axis == 0 ? s.texture->width() : s.texture->height());
}

void Image::PopulateMesh(UiMesh& mesh) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  const Sprite& s = activeSprite();
  if (preserveAspect && s && type != ImageType::Sliced && r.width > 0 && r.height > 0) {
    float aspect = static_cast<float>(s.texture->width()) / static_cast<float>(s.texture->height());
    // A square sprite in a 200 x 100 rectangle: 2 > 1, so the width becomes 100 and the spare 100
    // is split by the pivot. With pivot 0.5, x moves by 50, which leaves the pivot point where it
    // was.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r = {r.x + (r.width - w) * rt->pivot().x, r.y, w, r.height};
    } else {
      float h = r.width / aspect;
      r = {r.x, r.y + (r.height - h) * rt->pivot().y, r.width, h};
    }
  }
  // A sliced image whose sprite has no border falls through to the plain stretched quad.
  if (type == ImageType::Sliced && s && s.border.any()) AddSliced(mesh, r);
  else if (type == ImageType::Filled) AddFilled(mesh, r);
  else mesh.AddQuad(r, {0, 0, 1, 1}, color);
}

void Image::AddSliced(UiMesh& mesh, Rect r) const {
  const Sprite& s = activeSprite();
  float tw = static_cast<float>(s.texture->width()), th = static_cast<float>(s.texture->height());
  // Borders larger than the rectangle shrink together, keeping their proportions.
  auto fit = [](float a, float b, float room) {
    // Borders 30 and 10 in a room of 20 give k = 0.5, so 15 and 5, and nothing is left for the
    // middle. The sum > 0 test keeps the division away from zero.
    float sum = a + b;
    float k = sum > room && sum > 0 ? room / sum : 1.0f;
    return std::pair{a * k, b * k};
  };
  auto [l, rr] = fit(s.border.left, s.border.right, std::fabs(r.width));
  auto [b, t] = fit(s.border.bottom, s.border.top, std::fabs(r.height));
  float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + b, r.yMax() - t, r.yMax()};
  // Texture cuts use the unshrunk borders, so a squeezed corner still shows its whole piece of the
  // picture. A border of 20 on a texture 100 wide cuts at 0.2.
  float us[4] = {0, s.border.left / tw, 1 - s.border.right / tw, 1};
  float vs[4] = {0, s.border.bottom / th, 1 - s.border.top / th, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      // Skips cells with no extent, such as those of a zero border or a middle squeezed out by
      // fit.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      mesh.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                   {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color);
    }
}

void Image::AddFilled(UiMesh& mesh, Rect r) const {
  float amount = Mathf::Clamp01(fillAmount);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Radial360) {
    AddRadial(mesh, r);
    return;
  }
  // Rectangle and uv are cut by the same fraction, so the picture is cropped, not squashed. Width
  // 200, amount 0.25, origin 1: the part is 50 wide at the right edge and uv.x is 0.75. An origin
  // other than 1 counts as left or bottom.
  Rect part = r, uv{0, 0, 1, 1};
  if (fillMethod == FillMethod::Horizontal) {
    part.width = r.width * amount;
    uv.width = amount;
    if (fillOrigin == 1) {
      part.x = r.xMax() - part.width;
      uv.x = 1 - amount;
    }
  } else {
    part.height = r.height * amount;
    uv.height = amount;
    if (fillOrigin == 1) {
      part.y = r.yMax() - part.height;
      uv.y = 1 - amount;
    }
  }
  mesh.AddQuad(part, uv, color);
}

// A fan from the centre, in the rectangle's normalised square [-1, 1]^2 so that the corners
// lie at 45 degrees whatever the rectangle's shape.
void Image::AddRadial(UiMesh& mesh, Rect r) const {
  float amount = Mathf::Clamp01(fillAmount);
  const float startAngles[4] = {-90, 0, 90, 180};
  // Degrees run counterclockwise from the right, so -90 is the bottom. An origin outside 0 to 3 is
  // clamped to the nearest.
  float start = startAngles[std::clamp(fillOrigin, 0, 3)];
  float sweep = amount * 360.0f * (fillClockwise ? -1.0f : 1.0f);
  float end = start + sweep;

  std::vector<float> angles{start};
  // Corners passed on the way, in the direction of the sweep.
  float lo = std::min(start, end), hi = std::max(start, end);
  std::vector<float> corners;
  // Starts at or below lo and tests strictly, so a corner that coincides with either end is not
  // added twice. From -90 clockwise by half, lo is -270 and hi is -90, which yields -225 and -135.
  for (float c = std::floor((lo - 45) / 90) * 90 + 45; c < hi; c += 90)
    if (c > lo) corners.push_back(c);
  // The corners were gathered in ascending order; a clockwise sweep needs them descending, or the
  // fan would fold over itself.
  if (!fillClockwise) angles.insert(angles.end(), corners.begin(), corners.end());
  else angles.insert(angles.end(), corners.rbegin(), corners.rend());
  angles.push_back(end);

  auto point = [&](float degrees) {
    float a = degrees * Mathf::Deg2Rad;
    float dx = std::cos(a), dy = std::sin(a);
    // Stretches the direction until its longer component is 1, which puts the point on the
    // square's edge. At -45 degrees this gives (1, -1), so nx = 1 and ny = 0, the bottom right
    // corner.
    float k = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    float nx = Mathf::Clamp(dx * k, -1.0f, 1.0f) * 0.5f + 0.5f,
          ny = Mathf::Clamp(dy * k, -1.0f, 1.0f) * 0.5f + 0.5f;
    return Vertex{{r.x + r.width * nx, r.y + r.height * ny}, color, {nx, 1 - ny}};
  };
  // Taken before the push, because the mesh may already hold vertices and the indices must count
  // from there. A full circle has six rim points and five triangles.
  int centre = static_cast<int>(mesh.vertices.size());
  mesh.vertices.push_back({r.center(), color, {0.5f, 0.5f}});
  for (size_t i = 0; i < angles.size(); ++i) mesh.vertices.push_back(point(angles[i]));
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    int a = centre + 1 + static_cast<int>(i);
    mesh.indices.insert(mesh.indices.end(), {centre, a, a + 1});
  }
}

}  // namespace oil
