/*
 * Opens one font on first use and hands out a face per pixel size, all sharing that font. Failures
 * are kept too: a failed start returns the same error on later calls. DropGlyphs empties the faces
 * but keeps them, so pointers from Face stay valid.
 */
#include "platform/ui/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"

namespace oil {

Result<FontLibrary*> FontLibrary::Get() {
  static std::unique_ptr<FontLibrary> library;
  static std::optional<std::string> failure;
  if (library) return library.get();
  if (failure) return Error{*failure};
  if (!TTF_WasInit() && TTF_Init() != 0) {
    failure = std::string("cannot start the font renderer: ") + TTF_GetError();
    return Error{*failure};
  }
  // 'A', 'a', hiragana A, katakana A, the kanji for "word".
  auto file = FindFont(kFamily, {'A', 'a', 0x3042, 0x30A2, 0x8A9E});
  if (!file) {
    failure = file.error();
    return Error{*failure};
  }
  constexpr int kFirstSize = 16;
  TTF_Font* font = TTF_OpenFontIndex(file->path.c_str(), kFirstSize, file->index);
  if (!font) {
    failure = "cannot open the interface font " + file->path + ": " + TTF_GetError();
    return Error{*failure};
  }
  TTF_SetFontKerning(font, 1);
  library.reset(new FontLibrary(file.value(), std::make_shared<SharedFont>(font, kFirstSize)));
  return library.get();
}

FontFace* FontLibrary::Face(int pixelSize) {
  // Clamped before the lookup, so 1000 and 400 share one face.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto it = faces_.find(pixelSize);
  if (it != faces_.end()) return it->second.get();
  if (TTF_SetFontSize(font_->font, pixelSize) != 0) {
    Log::Error("cannot set the interface font to " + std::to_string(pixelSize) +
               " px: " + TTF_GetError());
    // The null entry answers later requests for this size, without another attempt or log line.
    faces_[pixelSize] = nullptr;
    return nullptr;
  }
  // Recorded before the face is built, as its constructor reads the line height through Font(),
  // which compares this size with its own.
  font_->pixelSize = pixelSize;
  return (faces_[pixelSize] = std::make_unique<FontFace>(font_, pixelSize)).get();
}

void FontLibrary::DropGlyphs() {
  for (auto& [size, face] : faces_)
    if (face) face->DropGlyphs();
}

}  // namespace oil
