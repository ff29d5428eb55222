#pragma once
// Packs glyph pictures into one texture in shelves (rows of the tallest glyph so far). The
// texture grows taller when full, up to kMaxSize; beyond that Add fails and the owner starts
// the atlas over.
#include <memory>

#include "platform/render/Texture.h"

namespace oil {

class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kStartHeight = 64;  // a face drawing a few labels stays small
  static constexpr int kMaxSize = 2048;

  GlyphAtlas();
  // Reserves a w x h place (pixels, origin top left) or returns false when full.
  bool Reserve(int w, int h, int& x, int& y);
  // The texture's pixels, top row first, to write a reserved place into; call Changed after.
  Texture& texture() { return *texture_; }
  const Texture& texture() const { return *texture_; }
  // Shared with the texts drawn from it, which keep it alive past a growth.
  const std::shared_ptr<Texture>& shared() const { return texture_; }
  void Changed() { texture_->Apply(); }

 private:
  void Grow(int minHeight);

  std::shared_ptr<Texture> texture_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace oil
