/*
 * Turns picture files into rows of four bytes per pixel, top row first, and such rows back into
 * PNG. LoadFile and Decode produce the pixels at once through DecodeChecked, while LoadAsset keeps
 * only the size and the file name. An empty pixels_ means "not decoded": rgba() and rgbaMutable()
 * fill it through RestorePixels, and ReleasePixels empties it again as long as sourceFile_ names a
 * file to read it back from. CheckPixels works out opacity and uniform colour together and keeps
 * both for the version_ it looked at.
 */
#include "platform/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/PngRows.h"
#include "platform/scene/Assets.h"

namespace oil {
namespace {

// The bytes are widened before the shift, as a plain uint8_t becomes an int and a high first byte
// would not fit its sign bit. Bytes 0, 0, 1, 0 give 256.
uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// 8-bit RGB or RGBA, not interlaced, with no chunk before its pixels that changes colours
// (gamma, colour space, transparency key): what the art tools write. Those decode straight
// into the picture's rows, to the same bytes SDL_image gives, without a second copy.
bool IsPlainPng(const std::vector<uint8_t>& bytes) {
  // Signature, then the length and type of IHDR, its data and its checksum: 33 bytes. Width and
  // height take bytes 16 to 23, which puts depth at 24, colour type at 25 and interlace at 28.
  // Colour type 2 is RGB and 6 is RGBA.
  constexpr size_t kIhdrEnd = 8 + 8 + 13 + 4;
  if (bytes.size() < kIhdrEnd) return false;
  const uint8_t depth = bytes[24], colour = bytes[25], interlace = bytes[28];
  if (depth != 8 || (colour != 2 && colour != 6) || interlace != 0) return false;
  // Walks from chunk to chunk; the bound keeps the length and type within the file. A file that
  // ends before IDAT counts as not plain and goes to SDL_image.
  for (size_t at = kIhdrEnd; at + 8 <= bytes.size();) {
    const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
    if (type == "IDAT") return true;
    if (type == "gAMA" || type == "cHRM" || type == "iCCP" || type == "sBIT" || type == "tRNS")
      return false;
    // The length field counts only the data, so 12 more covers length, type and checksum: a chunk
    // with 9 bytes of data moves `at` by 21.
    at += 12 + size_t{BigEndian32(&bytes[at])};
  }
  return false;
}

// Reached when DecodePngRows returned no rows. It decodes the whole file again with libpng's
// simplified reader, which either succeeds after all or supplies the message for the error.
Result<std::shared_ptr<Texture>> DecodePlainPng(const std::vector<uint8_t>& bytes,
                                                const std::string& name) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return Error{name + ": cannot decode picture: " + image.message};
  // Set before PNG_IMAGE_SIZE is taken, which depends on it: four bytes per pixel even for an RGB
  // file, whose alpha is filled with 255.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return Error{name + ": cannot decode picture: " + image.message};
  }
  return Texture::FromPixels(static_cast<int>(image.width), static_cast<int>(image.height),
                             std::move(pixels));
}

// Decodes with the loader of the format the header named: never by guessing from content.
Result<std::shared_ptr<Texture>> DecodeChecked(const std::vector<uint8_t>& bytes,
                                               const std::string& name) {
  // Read first, so that a bad header or a side beyond MAX_SIDE ends here before any pixels are
  // decoded.
  auto header = ReadPictureHeader(bytes, name, Texture::MAX_SIDE);
  if (!header) return Error{header.error()};
  // SDL_RWFromConstMem takes the size as an int, so a larger file would be cut or turn negative in
  // the cast below.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    return Error{name + ": picture file is too large"};
  if (header->format == PictureFormat::PNG && IsPlainPng(bytes)) {
    if (auto rows = DecodePngRows(bytes, header->width, header->height))
      return Texture::FromPixels(header->width, header->height, std::move(*rows));
    return DecodePlainPng(bytes, name);  // which says what is wrong with it
  }
  // Reads from `bytes` in place, without a copy, so `bytes` has to outlive `rw`.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return Error{name + ": " + SDL_GetError()};
  SDL_Surface* loaded = header->format == PictureFormat::PNG    ? IMG_LoadPNG_RW(rw)
                        : header->format == PictureFormat::WEBP ? IMG_LoadWEBP_RW(rw)
                                                                : IMG_LoadJPG_RW(rw);
  // The IMG_Load calls for a single format leave the stream open, so it is closed here whether or
  // not they succeeded.
  SDL_RWclose(rw);
  if (!loaded) return Error{name + ": cannot decode picture: " + IMG_GetError()};
  // Most pictures decode as RGBA already; others are converted.
  SDL_Surface* rgba = loaded;
  // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, the order pixels_ uses.
  if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    // Freed before the result is checked, so a failed conversion does not leak the loaded surface.
    SDL_FreeSurface(loaded);
    if (!rgba) return Error{name + ": cannot convert picture: " + SDL_GetError()};
  }
  auto texture = Texture::FromRows(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h,
                                   rgba->pitch, name);
  SDL_FreeSurface(rgba);
  return texture;
}

// A surface over the pixels in the channel order PNG wants.
SDL_Surface* SurfaceFor(const Texture& t, std::vector<uint8_t>& scratch) {
  // The surface borrows `scratch` rather than owning it, so the caller must keep `scratch` alive
  // and unchanged until the surface is freed. For RGB24 the fourth byte of each pixel is dropped,
  // and rows are packed at three bytes per pixel.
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

// Exists for its initialiser, which registers the loader while the program's static objects are
// set up.
const bool registered =
    Assets::RegisterLoader<Texture>({".png", ".jpg", ".webp"}, &Texture::LoadAsset);

}  // namespace

// Sizes below 1 become 1, so there is at least one pixel for GetPixel to clamp to. Pixels start as
// zero; RGB24 also stores four bytes each, with alpha held at 255.
Texture::Texture(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {
  if (format_ == TextureFormat::RGB24)
    for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
}

Result<std::shared_ptr<Texture>> Texture::LoadFile(const std::string& file) {
  auto bytes = FileSystem::ReadBytes(file);
  if (!bytes) return Error{bytes.error()};
  return DecodeChecked(bytes.value(), file);
}

Texture::Texture(int width, int height, std::vector<uint8_t> pixels)
    : width_(width), height_(height), format_(TextureFormat::RGBA32), pixels_(std::move(pixels)) {}

// Leaves pixels_ empty on purpose, which tells RestorePixels to decode `file` on first use.
Texture::Texture(Undecoded, int width, int height, std::string file)
    : width_(width),
      height_(height),
      format_(TextureFormat::RGBA32),
      sourceFile_(std::move(file)) {}

// Only the header is checked here, so a file with damaged pixel data still loads and fails later,
// in RestorePixels.
Result<std::shared_ptr<Texture>> Texture::LoadAsset(const std::string& file) {
  auto bytes = FileSystem::ReadBytes(file);
  if (!bytes) return Error{bytes.error()};
  auto header = ReadPictureHeader(bytes.value(), file, MAX_SIDE);
  if (!header) return Error{header.error()};
  return std::shared_ptr<Texture>(new Texture(Undecoded{}, header->width, header->height, file));
}

// May read and decode a file. The reference is to pixels_ itself, so a later ReleasePixels empties
// what the caller sees.
const std::vector<uint8_t>& Texture::rgba() const {
  RestorePixels();
  return pixels_;
}

std::vector<uint8_t>& Texture::rgbaMutable() {
  // Has to run before sourceFile_ is cleared, since it needs the name. With the name gone,
  // ReleasePixels does nothing, so changes cannot be lost by reading the file again.
  RestorePixels();
  sourceFile_.clear();  // changed rows are no longer the file's
  return pixels_;
}

void Texture::ReleasePixels() {
  if (sourceFile_.empty() || pixels_.empty()) return;
  // Has to come before the rows go: afterwards the check would decode the file again through
  // rgba(). It settles UniformPixel as well.
  IsOpaque();  // known from now on without the rows
  // Swapping with a temporary gives the memory back; clear() would keep the capacity.
  std::vector<uint8_t>().swap(pixels_);
}

void Texture::RestorePixels() const {
  if (!pixels_.empty()) return;
  auto decoded = LoadFile(sourceFile_);
  // The size must still match, because callers index the rows by width_ and height_.
  if (decoded && decoded.value()->width() == width_ && decoded.value()->height() == height_) {
    pixels_ = std::move(decoded.value()->pixels_);
    return;
  }
  // Drawn see-through rather than not at all; the file is named once.
  Log::Error(decoded ? sourceFile_ + ": the picture changed size while the game ran"
                     : decoded.error());
  // pixels_ is no longer empty after this, so the failed file is not tried again; without a name,
  // ReleasePixels will not empty it either.
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  sourceFile_.clear();
}

Result<std::shared_ptr<Texture>> Texture::Decode(const std::vector<uint8_t>& bytes,
                                                 const std::string& name) {
  return DecodeChecked(bytes, name);
}

// `pitch` is the distance between row starts in bytes and may exceed width * 4. The size limits
// are tested before that product is formed.
Result<std::shared_ptr<Texture>> Texture::FromRows(const uint8_t* rows, int width, int height,
                                                   int pitch, const std::string& name) {
  // A decoder may hand over an empty surface without pixels; nothing is copied from it.
  if (!rows || width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE ||
      pitch < width * 4)
    return Error{name + ": picture of " + std::to_string(width) + "x" + std::to_string(height) +
                 " pixels has no rows to copy"};
  // Rows appended, not written over a cleared picture: a large one is touched once.
  const auto rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> pixels;
  pixels.reserve(rowBytes * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // With a width of 3 and a pitch of 16, each row gives 12 bytes and the 4 of padding are
    // skipped.
    const uint8_t* row = rows + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    pixels.insert(pixels.end(), row, row + rowBytes);
  }
  return FromPixels(width, height, std::move(pixels));
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> pixels) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // A longer buffer is cut and a shorter one filled with zeros, without an error.
  pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);  // never short
  return std::shared_ptr<Texture>(new Texture(width, height, std::move(pixels)));
}

bool Texture::IsOpaque() const {
  CheckPixels();
  return opaque_;
}

// The four bytes of the one colour all pixels share, in memory order R, G, B, A, or none when they
// differ.
std::optional<uint32_t> Texture::UniformPixel() const {
  CheckPixels();
  return uniform_;
}

void Texture::CheckPixels() const {
  if (opaqueCheckedVersion_ == version_) return;
  const std::vector<uint8_t>& px = rgba();
  // RGB24 counts as opaque without a look at the rows; otherwise the scan stops at the first alpha
  // below 255.
  opaque_ = format_ == TextureFormat::RGB24;
  if (!opaque_) {
    opaque_ = true;
    for (size_t i = 3; i < px.size() && opaque_; i += 4) opaque_ = px[i] == 255;
  }
  uniform_.reset();
  if (px.size() >= 4) {
    uint32_t first;
    std::memcpy(&first, px.data(), 4);
    bool same = true;
    // Compares every pixel with the first, stopping at a difference; a 1x1 picture never enters
    // the loop and is uniform.
    for (size_t i = 4; i < px.size() && same; i += 4) same = std::memcmp(&first, &px[i], 4) == 0;
    if (same) uniform_ = first;
  }
  opaqueCheckedVersion_ = version_;
}

Color Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // y counts from the bottom while rows are stored from the top. In a 4x3 picture, pixel (1, 0) is
  // in stored row 2, at byte (2 * 4 + 1) * 4 = 36.
  const uint8_t* p = &rgba()[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Points outside are ignored, where GetPixel clamps them to the edge. version_ is not changed
// here, so answers CheckPixels already holds for it stand until it moves.
void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = &rgbaMutable()[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * 4];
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
    // SDL expects the number of items written, not bytes; a smaller number would read as a failed
    // write.
    return num;
  };
  // The sink can only be appended to, so every seek just reports the end, which is also the
  // current position.
  rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<Sink*>(ctx->hidden.unknown.data1)->bytes.size());
  };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  // The final 1 has SDL_image close `rw`, which frees it through the close handler above, so it is
  // not freed again here.
  int rc = IMG_SavePNG_RW(surface, rw, 1);
  SDL_FreeSurface(surface);
  if (rc != 0) return Error{std::string("cannot encode PNG: ") + IMG_GetError()};
  // sink.bytes is a member, not a local of its own, so without the move it would be copied.
  return std::move(sink.bytes);
}

// The picture is encoded in full first, so a failure there leaves an existing file untouched.
Status Texture::SavePNG(const std::string& file) const {
  auto bytes = EncodeToPNG();
  if (!bytes) return Error{bytes.error()};
  return FileSystem::WriteBytes(file, bytes.value());
}

}  // namespace oil
