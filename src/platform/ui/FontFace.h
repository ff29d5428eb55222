#pragma once
// The interface font at one pixel size: metrics, glyph measurements and glyph pictures
// (white, with coverage in alpha) cached in an atlas texture.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/Rect.h"
#include "platform/ui/GlyphAtlas.h"

// SDL_ttf's own name, so that this header needs no SDL.
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace oil {

struct Glyph {
  float advance = 0;
  int x = 0, y = 0, width = 0, height = 0;  // place in the atlas (pixels, top left); 0 wide: blank
  int offsetX = 0, offsetY = 0;             // from the pen position and the line's top
};

// One open font serves every pixel size: each opening of a large CJK font costs megabytes.
struct SharedFont {
  SharedFont(TTF_Font* opened, int size) : font(opened), pixelSize(size) {}
  ~SharedFont();
  SharedFont(const SharedFont&) = delete;
  SharedFont& operator=(const SharedFont&) = delete;
  TTF_Font* font;
  int pixelSize;  // the size the font is set to now
};

class FontFace {
 public:
  FontFace(std::shared_ptr<SharedFont> font, int pixelSize);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int pixelSize() const { return pixelSize_; }
  int lineHeight() const { return lineHeight_; }
  // The glyph of a code point (a replacement for one the font lacks), rendered on first use.
  const Glyph& GetGlyph(uint32_t codepoint);
  float Kerning(uint32_t previous, uint32_t next) const;
  const std::shared_ptr<Texture>& atlasTexture();
  // Counts atlas restarts: glyph places taken before a restart are no longer valid.
  int atlasGeneration() const { return generation_; }
  // Forgets every glyph picture (the textures belong to a renderer that is going away).
  void DropGlyphs();

 private:
  Glyph Render(uint32_t codepoint);
  // The font set to this face's size.
  TTF_Font* Font() const;

  std::shared_ptr<SharedFont> font_;
  int pixelSize_;
  int lineHeight_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  mutable std::unordered_map<uint64_t, float> kerning_;  // by previous << 32 | next
  int generation_ = 0;
  bool dirty_ = false;
};

}  // namespace oil
