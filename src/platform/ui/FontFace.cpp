#include "platform/ui/FontFace.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace oil {

SharedFont::~SharedFont() { TTF_CloseFont(font); }

FontFace::FontFace(std::shared_ptr<SharedFont> font, int pixelSize)
    : font_(std::move(font)), pixelSize_(pixelSize), atlas_(std::make_unique<GlyphAtlas>()) {
  lineHeight_ = TTF_FontLineSkip(Font());
}

TTF_Font* FontFace::Font() const {
  if (font_->pixelSize != pixelSize_ && TTF_SetFontSize(font_->font, pixelSize_) == 0)
    font_->pixelSize = pixelSize_;
  return font_->font;
}

void FontFace::DropGlyphs() {
  glyphs_.clear();
  atlas_ = std::make_unique<GlyphAtlas>();
  ++generation_;
}

float FontFace::Kerning(uint32_t previous, uint32_t next) const {
  // Asked for every pair of every text laid out, and each asking may set the shared font to
  // this face's size: kept once asked.
  const uint64_t pair = (static_cast<uint64_t>(previous) << 32) | next;
  auto [it, added] = kerning_.try_emplace(pair, 0.0f);
  if (added)
    it->second = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Font(), previous, next));
  return it->second;
}

const std::shared_ptr<Texture>& FontFace::atlasTexture() {
  if (dirty_) {
    atlas_->Changed();
    dirty_ = false;
  }
  return atlas_->shared();  // replaced when the atlas grows: ask again after adding glyphs
}

const Glyph& FontFace::GetGlyph(uint32_t codepoint) {
  auto it = glyphs_.find(codepoint);
  if (it != glyphs_.end()) return it->second;
  if (!TTF_GlyphIsProvided32(Font(), codepoint)) {
    const uint32_t replacement = TTF_GlyphIsProvided32(Font(), 0xFFFD) ? 0xFFFD : '?';
    if (codepoint != replacement) return glyphs_[codepoint] = GetGlyph(replacement);
  }
  Glyph g = Render(codepoint);
  if (g.width > 0 && g.x < 0) {
    // The atlas is full: start it over; texts laid out earlier see the new generation.
    glyphs_.clear();
    atlas_ = std::make_unique<GlyphAtlas>();
    ++generation_;
    g = Render(codepoint);
  }
  return glyphs_[codepoint] = g;
}

Glyph FontFace::Render(uint32_t codepoint) {
  Glyph g;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(Font(), codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0)
    g.advance = static_cast<float>(advance);
  SDL_Surface* s = TTF_RenderGlyph32_Blended(Font(), codepoint, SDL_Color{255, 255, 255, 255});
  if (!s) return g;
  SDL_LockSurface(s);
  // Crop to the covered pixels; the surface spans the whole line height.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  auto alphaAt = [s](int x, int y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                        static_cast<ptrdiff_t>(y) * s->pitch);
    return static_cast<uint8_t>(row[x] >> 24);  // ARGB8888
  };
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 >= 0) {
    int w = x1 - x0 + 1, h = y1 - y0 + 1, ax = 0, ay = 0;
    if (atlas_->Reserve(w, h, ax, ay)) {
      Texture& t = atlas_->texture();
      auto& px = t.rgbaMutable();
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          uint8_t* p = &px[(static_cast<size_t>(ay + y) * t.width() + ax + x) * 4];
          p[0] = p[1] = p[2] = 255;
          p[3] = alphaAt(x0 + x, y0 + y);
        }
      dirty_ = true;
      g.x = ax;
      g.y = ay;
    } else {
      g.x = -1;  // no room
    }
    g.width = w;
    g.height = h;
    // The surface's left edge is the pen position, moved left for glyphs reaching behind it.
    g.offsetX = std::min(0, minx) + x0;
    g.offsetY = y0;
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return g;
}

}  // namespace oil
