/*
 * Draws and measures a string with a font face chosen for the canvas scale. Measuring and mesh
 * building both get their face from Face and leave line breaking to TextLayout, which works in
 * pixels; results are divided by pixelsPerUnit to return to canvas units.
 */
#include "platform/ui/Text.h"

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
      .Method("SetText", &Text::SetText);
}
OIL_REGISTER_COMPONENT(Text)

namespace {

// Rounded to whole pixels: size 14 at scale 1.3 is 18.2 and becomes 18.
int PixelSize(int fontSize, float scale) {
  return static_cast<int>(std::lround(static_cast<float>(fontSize) * scale));
}

FontFace* FaceAt(int pixelSize) {
  auto library = FontLibrary::Get();
  if (!library) {
    // Texts may ask for a face again and again, so a missing library is logged once; the null
    // result then gives empty meshes and zero sizes.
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

FontFace* Text::Face() const {
  // The test also protects the divisions by fontSize in the callers, which return early on null.
  return fontSize > 0 ? FaceAt(PixelSize(fontSize, CanvasScale())) : nullptr;
}

float Text::preferredWidth() const {
  FontFace* face = Face();
  if (!face) return 0;
  // Taken from the face, not the canvas scale, to include the rounding: 18 pixels for size 14
  // gives 18 / 14, not 1.3.
  float pixelsPerUnit = static_cast<float>(face->pixelSize()) / static_cast<float>(fontSize);
  return TextLayout::Measure(*face, TextLayout::Decode(text), -1, lineSpacing).x / pixelsPerUnit;
}

float Text::preferredHeight() const {
  FontFace* face = Face();
  if (!face) return 0;
  float pixelsPerUnit = static_cast<float>(face->pixelSize()) / static_cast<float>(fontSize);
  RectTransform* rt = rectTransform();
  // The half pixel matches the allowance in TextLayout::Build, so the height is measured with the
  // same line breaks as the drawing; -1 turns wrapping off.
  float wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap && rt
                        ? rt->rect().width * pixelsPerUnit + 0.5f
                        : -1;
  return TextLayout::Measure(*face, TextLayout::Decode(text), wrapWidth, lineSpacing).y /
         pixelsPerUnit;
}

Status Text::PrepareGlyphs(const std::vector<std::string>& texts, int fontSize, float canvasScale) {
  auto library = FontLibrary::Get();
  if (!library) return Error{library.error()};
  // canvasScale has to match the scale of the canvas that will show the texts, or glyphs of
  // another pixel size are prepared.
  FontFace* face = library.value()->Face(PixelSize(fontSize, canvasScale));
  if (!face)
    return Error{"the interface font cannot be opened at font size " + std::to_string(fontSize)};
  // The returned glyphs are ignored; the calls are made to have them rendered.
  for (const std::string& t : texts)
    for (char32_t c : TextLayout::Decode(t)) face->GetGlyph(c);
  return {};
}

void Text::PopulateMesh(UiMesh& mesh) {
  RectTransform* rt = rectTransform();
  FontFace* face = Face();
  if (!rt || !face || text.empty()) return;
  TextSettings s;
  s.rect = rt->rect();
  s.pixelsPerUnit = static_cast<float>(face->pixelSize()) / static_cast<float>(fontSize);
  s.alignment = alignment;
  s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  s.truncate = verticalOverflow == VerticalWrapMode::Truncate;
  s.lineSpacing = lineSpacing;
  s.color = color;
  TextLayout::Build(*face, text, s, mesh);
  // Fetched after Build, since drawing new glyphs can restart the atlas; the shared pointer keeps
  // the texture alive for this mesh.
  atlas_ = face->atlasTexture();
}

}  // namespace oil
