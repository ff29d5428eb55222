#pragma once
// The interface font: one family that covers Latin and Japanese, found when first needed
// (through fontconfig on the desktop; in the browser it is the font the game ships), so that
// a missing font stops the engine at start-up with a clear message; opened with SDL_ttf once
// and set to each pixel size as it is used.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Result.h"
#include "platform/ui/FontFace.h"

namespace oil {

struct FontFile {
  std::string path;
  int index = 0;  // face inside a font collection
  std::string family;
};

class FontLibrary {
 public:
  static constexpr const char* kFamily = "Noto Sans CJK JP";
  static constexpr int kMaxPixelSize = 400;

  // The library, or why there is no usable font.
  static Result<FontLibrary*> Get();
  // The best installed font for a family that has every one of the code points.
  static Result<FontFile> FindFont(const std::string& family,
                                   const std::vector<uint32_t>& mustCover);

  // The face at a pixel size (clamped to 1..kMaxPixelSize), or none if it cannot be opened.
  FontFace* Face(int pixelSize);
  const FontFile& file() const { return file_; }
  // Forgets the glyph pictures of every size; for when the renderer goes away.
  void DropGlyphs();

 private:
  FontLibrary(FontFile file, std::shared_ptr<SharedFont> font)
      : file_(std::move(file)), font_(std::move(font)) {}

  FontFile file_;
  std::shared_ptr<SharedFont> font_;  // one for every size
  std::map<int, std::unique_ptr<FontFace>> faces_;
};

}  // namespace oil
