#include "platform/ui/UiPictureCache.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/PixelEdges.h"

namespace oil {
namespace {

// Exact comparison: the smallest change in a vertex counts as a new mesh.
bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x &&
         a.uv.y == b.uv.y && a.color == b.color;
}

// The four corners of each quad the mesh is made of (two triangles a b c, a c d), or none.
bool QuadCorners(const UiMesh& mesh, std::vector<Vertex>& out) {
  out.clear();
  const std::vector<int>& ix = mesh.indices;
  // A mesh without indices passes with no corners; MakePicture turns it away.
  if (ix.size() % 6 != 0) return false;
  for (size_t i = 0; i < ix.size(); i += 6) {
    // Matches the order AddQuad writes, 0 1 2 0 2 3, so positions 0, 1, 2 and 5 hold the four
    // corners.
    if (ix[i + 3] != ix[i] || ix[i + 4] != ix[i + 2]) return false;
    for (int k : {ix[i], ix[i + 1], ix[i + 2], ix[i + 5]}) {
      if (k < 0 || static_cast<size_t>(k) >= mesh.vertices.size()) return false;
      out.push_back(mesh.vertices[static_cast<size_t>(k)]);
    }
  }
  return true;
}

}  // namespace

std::shared_ptr<Texture> UiPictureCache::Compose(const std::vector<Vertex>& quads, int width,
                                                 int height, const Texture& texture) {
  // Non-premultiplied layers blended "over" one another in floats, as the screen would
  // take them one by one; written out as 8-bit RGBA at the end.
  std::vector<float> px(static_cast<size_t>(width) * height * 4, 0.0f);
  const std::vector<uint8_t>& src = texture.rgba();
  const int tw = texture.width(), th = texture.height();
  // Each texel level times the layer's colour, per channel: worked out once per colour (the
  // layers of an outline share theirs) rather than once per pixel.
  static thread_local std::vector<float> levels(size_t{256} * 4);
  static thread_local std::vector<int> columns;
  std::optional<Color> levelsOf;
  for (size_t q = 0; q + 3 < quads.size(); q += 4) {
    Rect at, uv;
    if (!UprightQuad(quads[q], quads[q + 1], quads[q + 2], quads[q + 3], at, uv) || uv.width < 0 ||
        uv.height < 0)
      return nullptr;
    const Color c = quads[q].color;
    if (levelsOf != c) {
      levelsOf = c;
      const float channels[4] = {c.r, c.g, c.b, c.a};
      for (size_t v = 0; v < 256; ++v)
        for (size_t k = 0; k < 4; ++k)
          levels[v * 4 + k] = static_cast<float>(v) / 255.0f * channels[k];
    }
    // Whole pixels as the renderer's copies take them: by the edges.
    const PixelSpan xs = PixelEdges(at.x, at.xMax());
    const PixelSpan ys =
        PixelEdges(static_cast<float>(height) - at.yMax(), static_cast<float>(height) - at.y);
    const int left = xs.start, top = ys.start, w = xs.size, h = ys.size;
    const int su = static_cast<int>(std::lround(uv.x * tw)),
              sv = static_cast<int>(std::lround(uv.y * th));
    const int sw = std::max(1, static_cast<int>(std::lround(uv.width * tw))),
              sh = std::max(1, static_cast<int>(std::lround(uv.height * th)));
    // The texel of each column inside the picture, as bytes into its row.
    const int x0 = std::max(0, -left), x1 = std::min(w, width - left);
    if (x1 <= x0) continue;
    columns.resize(static_cast<size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x)
      columns[static_cast<size_t>(x - x0)] =
          std::clamp(su + x * sw / std::max(1, w), 0, tw - 1) * 4;
    for (int y = 0; y < h; ++y) {
      const int py = top + y;
      if (py < 0 || py >= height) continue;
      const int ty = std::clamp(sv + y * sh / std::max(1, h), 0, th - 1);
      const uint8_t* row = &src[static_cast<size_t>(ty) * static_cast<size_t>(tw) * 4];
      float* out = &px[(static_cast<size_t>(py) * width + static_cast<size_t>(left + x0)) * 4];
      for (int x = x0; x < x1; ++x, out += 4) {
        const uint8_t* t = row + columns[static_cast<size_t>(x - x0)];
        const float a = levels[size_t{t[3]} * 4 + 3];
        if (a <= 0) continue;
        const float under = out[3], keep = 1 - a;
        const float outA = a + under * keep;
        for (int k = 0; k < 3; ++k)
          out[k] = (levels[size_t{t[k]} * 4 + static_cast<size_t>(k)] * a + out[k] * under * keep) /
                   outA;
        out[3] = outA;
      }
    }
  }
  auto picture = std::make_shared<Texture>(width, height);
  std::vector<uint8_t>& out = picture->rgbaMutable();
  for (size_t i = 0; i < px.size(); ++i) out[i] = Color::ToByte(px[i]);
  picture->Apply();
  return picture;
}

bool UiPictureCache::SameMesh(const UiMesh& a, const UiMesh& b) {
  if (a.indices != b.indices || a.vertices.size() != b.vertices.size()) return false;
  for (size_t i = 0; i < a.vertices.size(); ++i)
    if (!SameVertex(a.vertices[i], b.vertices[i])) return false;
  return true;
}

bool UiPictureCache::MakePicture(Entry& e, const Matrix4x4& m, const Texture& texture) {
  // Kept between calls so its storage is reused; QuadCorners empties it first.
  static thread_local std::vector<Vertex> quads;
  if (!QuadCorners(e.mesh, quads) || quads.empty()) return false;
  // Corners in screen pixels relative to where the mesh origin lands.
  Vector3 origin = m.MultiplyPoint3x4({0, 0, 0});
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vertex& v : quads) {
    Vector3 p = m.MultiplyPoint3x4({v.position.x, v.position.y, 0});
    // Taking the origin off keeps the picture independent of where the element stands.
    v.position = {p.x - origin.x, p.y - origin.y};
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  // Rounded outwards so that no edge is cut: x from 2.3 to 9.6 gives corner 2 and width 10 - 2 =
  // 8.
  e.corner = {std::floor(x0), std::floor(y0)};
  int width = static_cast<int>(std::ceil(x1) - e.corner.x),
      height = static_cast<int>(std::ceil(y1) - e.corner.y);
  if (width <= 0 || height <= 0 || width > Texture::MAX_SIDE || height > Texture::MAX_SIDE)
    return false;
  // Compose needs corners counted from the picture's own bottom left.
  for (Vertex& v : quads) v.position -= e.corner;
  e.picture = Compose(quads, width, height, texture);
  return e.picture != nullptr;
}

bool UiPictureCache::Draw(RenderDevice& device, uint64_t id, const UiMesh& mesh,
                          const Matrix4x4& toScreen, Vector2 ownScale, const Texture& texture,
                          Color tint) {
  // Upright only: a turned mesh is drawn as triangles.
  if (toScreen.at(1, 0) != 0 || toScreen.at(0, 1) != 0) return false;
  if (ownScale.x <= 0 || ownScale.y <= 0) return false;
  // The picture is made at the parents' scale.
  Matrix4x4 m = toScreen;
  for (int row = 0; row < 3; ++row) {
    m.at(row, 0) /= ownScale.x;
    m.at(row, 1) /= ownScale.y;
  }
  float scaleX = m.at(0, 0), scaleY = m.at(1, 1);
  if (scaleX <= 0 || scaleY <= 0) return false;
  Entry& e = entries_[id];
  e.drawn = true;
  // A glyph atlas taking in new glyphs (a new label's) leaves the glyphs of the texts kept
  // before as they were: their pictures stay.
  bool same = e.picture && e.textureSerial == texture.serial() &&
              (e.textureVersion == texture.version() || texture.onlyAdds) && e.scaleX == scaleX &&
              e.scaleY == scaleY && SameMesh(e.mesh, mesh);
  if (!same) {
    e.mesh = mesh;
    e.textureSerial = texture.serial();
    e.textureVersion = texture.version();
    e.scaleX = scaleX;
    e.scaleY = scaleY;
    ++made_;
    if (!MakePicture(e, m, texture)) {
      e.picture.reset();
      return false;
    }
  }
  Vector3 origin = m.MultiplyPoint3x4({0, 0, 0});
  Rect screen{origin.x + e.corner.x * ownScale.x, origin.y + e.corner.y * ownScale.y,
              static_cast<float>(e.picture->width()) * ownScale.x,
              static_cast<float>(e.picture->height()) * ownScale.y};
  device.DrawBlended(screen, tint, *e.picture);
  return true;
}

void UiPictureCache::EndFrame() {
  std::erase_if(entries_, [](const auto& kv) { return !kv.second.drawn; });
  // Cleared so that the next frame's draws have to mark their entries again.
  for (auto& [id, e] : entries_) e.drawn = false;
}

}  // namespace oil
