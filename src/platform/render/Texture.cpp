#include "platform/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/io/FileSystem.h"
#include "platform/scene/Assets.h"

namespace oil {
namespace {

Result<std::shared_ptr<Texture>> FromSurface(SDL_Surface* loaded, const std::string& what) {
  if (!loaded) return Error{"cannot decode picture " + what + ": " + IMG_GetError()};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return Error{"cannot convert picture " + what + ": " + SDL_GetError()};
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
  auto& px = tex->rgbaMutable();
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(px.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return tex;
}

// A surface over the pixels in the channel order PNG wants.
SDL_Surface* SurfaceFor(const Texture& t, std::vector<uint8_t>& scratch) {
  if (t.format() == TextureFormat::RGBA32) {
    scratch = t.rgba();
    return SDL_CreateRGBSurfaceWithFormatFrom(scratch.data(), t.width(), t.height(), 32,
                                              t.width() * 4, SDL_PIXELFORMAT_ABGR8888);
  }
  scratch.resize(static_cast<size_t>(t.width()) * t.height() * 3);
  for (size_t i = 0, n = static_cast<size_t>(t.width()) * t.height(); i < n; ++i)
    std::memcpy(&scratch[i * 3], &t.rgba()[i * 4], 3);
  return SDL_CreateRGBSurfaceWithFormatFrom(scratch.data(), t.width(), t.height(), 24,
                                            t.width() * 3, SDL_PIXELFORMAT_RGB24);
}

const bool registered = Assets::RegisterLoader<Texture>({".png", ".jpg"}, &Texture::LoadFile);

}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {
  if (format_ == TextureFormat::RGB24)
    for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

Result<std::shared_ptr<Texture>> Texture::LoadFile(const std::string& file) {
  return FromSurface(IMG_Load(file.c_str()), file);
}

Result<std::shared_ptr<Texture>> Texture::Decode(const std::vector<uint8_t>& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return FromSurface(rw ? IMG_Load_RW(rw, 1) : nullptr, "from memory");
}

bool Texture::IsOpaque() const {
  if (opaqueCheckedVersion_ != version_) {
    opaque_ = format_ == TextureFormat::RGB24;
    if (!opaque_) {
      opaque_ = true;
      for (size_t i = 3; i < pixels_.size() && opaque_; i += 4) opaque_ = pixels_[i] == 255;
    }
    opaqueCheckedVersion_ = version_;
  }
  return opaque_;
}

Color Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const uint8_t* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  p[0] = Color::ToByte(c.r);
  p[1] = Color::ToByte(c.g);
  p[2] = Color::ToByte(c.b);
  p[3] = format_ == TextureFormat::RGB24 ? 255 : Color::ToByte(c.a);
}

Result<std::vector<uint8_t>> Texture::EncodeToPNG() const {
  std::vector<uint8_t> scratch;
  SDL_Surface* surface = SurfaceFor(*this, scratch);
  if (!surface) return Error{std::string("cannot encode PNG: ") + SDL_GetError()};
  // Encode through a growing memory stream.
  struct Sink {
    std::vector<uint8_t> bytes;
  } sink;
  SDL_RWops* rw = SDL_AllocRW();
  rw->hidden.unknown.data1 = &sink;
  rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
    auto* s = static_cast<Sink*>(ctx->hidden.unknown.data1);
    const auto* b = static_cast<const uint8_t*>(ptr);
    s->bytes.insert(s->bytes.end(), b, b + size * num);
    return num;
  };
  rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<Sink*>(ctx->hidden.unknown.data1)->bytes.size());
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  int rc = IMG_SavePNG_RW(surface, rw, 1);
  SDL_FreeSurface(surface);
  if (rc != 0) return Error{std::string("cannot encode PNG: ") + IMG_GetError()};
  return std::move(sink.bytes);
}

Status Texture::SavePNG(const std::string& file) const {
  auto bytes = EncodeToPNG();
  if (!bytes) return Error{bytes.error()};
  return FileSystem::WriteBytes(file, bytes.value());
}

}  // namespace oil
