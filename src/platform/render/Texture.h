#pragma once
// A picture held in memory as 8-bit RGBA rows, with pixel access from the bottom-left
// corner. The renderer uploads it on first use and again after Apply(). A picture of the
// game's content (LoadAsset) is decoded only when first drawn or read, lets go of its rows
// once uploaded and reads its file again when something asks for its pixels; one whose
// pixels were changed keeps them.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Result.h"
#include "platform/scene/Asset.h"

namespace oil {

enum class TextureFormat { RGBA32, RGB24 };  // RGB24 pictures are opaque and encode without alpha
enum class WrapMode { Clamp, Repeat };
enum class FilterMode { Point, Bilinear };

class Texture : public Asset {
 public:
  Texture(int width, int height, TextureFormat format = TextureFormat::RGBA32);

  // The largest picture decoded, in either direction.
  static constexpr int MAX_SIDE = 8192;

  // Pictures are PNG, JPEG or WebP, told by their first bytes whatever the file is called, and at
  // most MAX_SIDE a side, read from the header before anything is decoded. Errors begin with
  // the file (or `name`) and say what was wrong.
  static Result<std::shared_ptr<Texture>> LoadFile(const std::string& file);
  // A content file that stays as it is while the game runs: only its header is read now.
  static Result<std::shared_ptr<Texture>> LoadAsset(const std::string& file);
  static Result<std::shared_ptr<Texture>> Decode(const std::vector<uint8_t>& bytes,
                                                 const std::string& name = "picture in memory");
  // Takes `width` x `height` RGBA pixels, top row first, without copying them (cut or padded
  // with clear pixels to that size).
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> pixels);
  // Copies `height` rows of `width` RGBA pixels, `pitch` bytes apart, top row first.
  static Result<std::shared_ptr<Texture>> FromRows(const uint8_t* rows, int width, int height,
                                                   int pitch, const std::string& name);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  WrapMode wrapMode = WrapMode::Clamp;
  FilterMode filterMode = FilterMode::Bilinear;

  // (0, 0) is the bottom-left pixel; outside reads clamp to the edge.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  // Raw rows, top row first, 4 bytes a pixel.
  const std::vector<uint8_t>& rgba() const;
  std::vector<uint8_t>& rgbaMutable();
  // Lets go of the rows when they can be read from the picture's file again; the renderer
  // calls it once its own copy is made.
  void ReleasePixels();
  bool pixelsHeld() const { return !pixels_.empty(); }
  // The content file the pixels are read from again, or "" when they are only held here.
  const std::string& sourceFile() const { return sourceFile_; }
  // Marks the pixels changed so that the next draw uploads them.
  void Apply() { ++version_; }
  // Apply only ever follows pixels written where nothing was drawn from before (a glyph
  // atlas): what was drawn from this picture is still there, unchanged, at any later version.
  bool onlyAdds = false;
  uint64_t version() const { return version_; }
  // Tells this picture from every other made in this run, even one at the same address later.
  uint64_t serial() const { return serial_; }
  // Every pixel fully opaque (checked once per version): drawing may skip blending.
  bool IsOpaque() const;
  // The RGBA bytes (as one word in memory) that every pixel holds, when they all hold the
  // same (checked with IsOpaque): such a picture scales to itself.
  std::optional<uint32_t> UniformPixel() const;

  Result<std::vector<uint8_t>> EncodeToPNG() const;
  Status SavePNG(const std::string& file) const;

  // Renderer-side copy, valid only for the device that made it.
  std::shared_ptr<void> gpuTexture;
  uint64_t gpuVersion = 0;
  uint64_t gpuDevice = 0;

 private:
  Texture(int width, int height, std::vector<uint8_t> pixels);
  struct Undecoded {};
  Texture(Undecoded, int width, int height, std::string file);
  // The rows from the file, when not decoded yet or let go of.
  void RestorePixels() const;

  int width_, height_;
  TextureFormat format_;
  mutable std::vector<uint8_t> pixels_;
  mutable std::string sourceFile_;  // content file the rows are read from, or ""
  uint64_t version_ = 1;
  uint64_t serial_ = ++lastSerial;
  inline static std::atomic<uint64_t> lastSerial = 0;
  void CheckPixels() const;
  mutable uint64_t opaqueCheckedVersion_ = 0;
  mutable bool opaque_ = false;
  mutable std::optional<uint32_t> uniform_;
};

}  // namespace oil
