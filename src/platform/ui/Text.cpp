/*
 * Arranges a string with a font face chosen in screen pixels and gives the result as a mesh or as
 * measurements in canvas units. Drawing and Arranged both begin with DrawnSize, so the reported
 * layout uses the same size as the drawn one, while the preferred sizes use the plain fontSize.
 * Layout works in pixels, and results are divided by pixels per unit on the way out.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/TextLayout.h"

namespace oil {

void Text::Describe(TypeBuilder<Text>& t) {
  DescribeGraphic(t);
  t.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Method("SetText", &Text::SetText);
}
OIL_REGISTER_COMPONENT(Text)

namespace {

int PixelSize(int fontSize, float scale) {
  // Rounds to whole pixels: size 15 at scale 1.25 is 18.75, so 19.
  return static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
}

FontFace* FaceAt(int pixelSize) {
  auto library = FontLibrary::Get();
  if (!library) {
    // The error is logged on the first failure only, as this runs again for each face wanted.
    static bool told = false;
    if (!told) Log::Error(library.error());
    told = true;
    return nullptr;
  }
  return library.value()->Face(pixelSize);
}

}  // namespace

float Text::CanvasScale() const {
  Canvas* c = Canvas::RootOf(gameObject());
  return c ? c->scaleFactor() : 1.0f;
}

FontFace* Text::Face() const { return FaceOfSize(fontSize); }

// Sizes of 0 or less give no face, which also keeps callers from dividing by a zero size.
FontFace* Text::FaceOfSize(int size) const {
  return size > 0 ? FaceAt(PixelSize(size, CanvasScale())) : nullptr;
}

TextSettings Text::Settings(const FontFace& face, int size) const {
  TextSettings s;
  RectTransform* rt = rectTransform();
  if (rt) s.rect = rt->rect();
  // Taken from the face rather than the canvas scale so that it includes the rounding: 19 pixels
  // for size 15 is about 1.267, not 1.25.
  s.pixelsPerUnit = static_cast<float>(face.pixelSize()) / static_cast<float>(size);
  s.alignment = alignment;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  s.lineSpacing = lineSpacing;
  s.color = color;
  return s;
}

int Text::DrawnSize() const {
  RectTransform* rt = rectTransform();
  if (!resizeTextForBestFit || !rt || fontSize <= 0 || text.empty()) return fontSize;
  const Vector2 size{rt->rect().width, rt->rect().height};
  const int pixelSize = PixelSize(fontSize, CanvasScale());
  auto& c = fitCache_;
  // Fitting may arrange the text several times, so the last result is reused while these values
  // match. A stored size is at least 1, so 0 or less means nothing is cached.
  if (c.fitted > 0 && c.text == text && c.size == size && c.pixelSize == pixelSize &&
      c.fontSize == fontSize)
    return c.fitted;
  const std::u32string decoded = TextLayout::Decode(text);
  auto fits = [&](int s) {
    FontFace* face = FaceOfSize(s);
    return face && TextLayout::Arrange(*face, decoded, Settings(*face, s)).fits;
  };
  // The largest size that fits, found by halving; the smallest allowed when none does.
  int low = std::clamp(resizeTextMinSize, 1, fontSize), high = fontSize;
  // The full size is tried first, so text that already fits costs one arrangement. The halving
  // relies on smaller sizes fitting whenever a larger one does.
  if (!fits(high)) {
    while (low < high) {
      // Rounds up so the range always shrinks: with low 10 and high 11 it tries 11, whereas
      // rounding down would try 10 and could repeat forever.
      int mid = (low + high + 1) / 2;
      if (fits(mid)) low = mid;
      else high = mid - 1;
    }
  }
  c = {text, size, pixelSize, fontSize, high};
  return high;
}

Text::Setting Text::Arranged() const {
  const int size = DrawnSize();
  FontFace* face = FaceOfSize(size);
  // Without a face or text there are no lines, nothing is cut and the text counts as fitting.
  if (!face || text.empty()) return {{}, 0, false, true, size};
  TextSettings s = Settings(*face, size);
  TextArrangement a = TextLayout::Arrange(*face, TextLayout::Decode(text), s);
  const float ppu = s.pixelsPerUnit;
  Rect box{a.block.x / ppu, a.block.y / ppu, a.block.width / ppu, a.block.height / ppu};
  return {box, a.lines.size(), a.cut, a.fits, size};
}

float Text::preferredWidth() const {
  FontFace* face = Face();
  if (!face) return 0;
  float pixelsPerUnit = static_cast<float>(face->pixelSize()) / static_cast<float>(fontSize);
  // A width of -1 measures without wrapping.
  return TextLayout::Measure(*face, TextLayout::Decode(text), -1, lineSpacing).x / pixelsPerUnit;
}

float Text::preferredHeight() const {
  FontFace* face = Face();
  if (!face) return 0;
  float pixelsPerUnit = static_cast<float>(face->pixelSize()) / static_cast<float>(fontSize);
  RectTransform* rt = rectTransform();
  // The half pixel of slack keeps a line exactly as wide as the rectangle from wrapping through
  // rounding.
  float wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap && rt
                        ? rt->rect().width * pixelsPerUnit + 0.5f
                        : -1;
  return TextLayout::Measure(*face, TextLayout::Decode(text), wrapWidth, lineSpacing).y /
         pixelsPerUnit;
}

Status Text::PrepareGlyphs(const std::vector<std::string>& texts, int fontSize, float canvasScale) {
  auto library = FontLibrary::Get();
  if (!library) return Error{library.error()};
  FontFace* face = library.value()->Face(PixelSize(fontSize, canvasScale));
  if (!face)
    return Error{"the interface font cannot be opened at font size " + std::to_string(fontSize)};
  // The returned glyphs are dropped; the calls are made so that the face has met these characters
  // before drawing.
  for (const std::string& t : texts)
    for (char32_t c : TextLayout::Decode(t)) face->GetGlyph(c);
  return {};
}

void Text::PopulateMesh(UiMesh& mesh) {
  const int size = DrawnSize();
  FontFace* face = FaceOfSize(size);
  if (!rectTransform() || !face || text.empty()) return;
  TextLayout::Build(*face, text, Settings(*face, size), mesh);
  // Set only after a build; the early return above leaves the previous atlas in place.
  atlas_ = face->atlasTexture();
}

}  // namespace oil
