#include "platform/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace oil {

namespace {
constexpr int kPadding = 1;  // keeps neighbours out of filtered samples
}

GlyphAtlas::GlyphAtlas() : texture_(std::make_shared<Texture>(kWidth, kStartHeight)) {
  texture_->onlyAdds = true;  // a glyph's place is reserved before it is drawn from
}

bool GlyphAtlas::Reserve(int w, int h, int& x, int& y) {
  if (w + kPadding > kWidth || h + kPadding > kMaxSize) return false;
  if (shelfX_ + w + kPadding > kWidth) {  // next shelf
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPadding > texture_->height()) {
    if (shelfY_ + h + kPadding > kMaxSize) return false;
    Grow(shelfY_ + h + kPadding);
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + kPadding);
  return true;
}

void GlyphAtlas::Grow(int minHeight) {
  int height = texture_->height();
  while (height < minHeight) height *= 2;
  height = std::min(height, kMaxSize);
  auto bigger = std::make_shared<Texture>(kWidth, height);
  // Rows are top first, so the old picture stays where it was.
  std::memcpy(bigger->rgbaMutable().data(), texture_->rgba().data(), texture_->rgba().size());
  bigger->onlyAdds = true;
  texture_ = std::move(bigger);
}

}  // namespace oil
