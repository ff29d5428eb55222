#pragma once
// Sets a UTF-8 text in a font face: line breaks at "\n" and, when wrapping, at the places
// LineBreakRules allows (after spaces; in Japanese by its usual rules, preferring phrase
// boundaries and never leaving a last line of one or two characters where a better break
// exists), measured in the face's pixels; and the glyph quads of the result inside a rectangle.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/ui/FontFace.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiMesh.h"

namespace oil {

struct TextLine {
  size_t begin = 0, end = 0;  // code point range, without the break
  float width = 0;            // pixels, trailing blanks left out
  bool forced = false;        // no place to break fitted: a word too long for the line was cut
};

struct TextSettings {
  Rect rect;                // where to set it, in local units
  float pixelsPerUnit = 1;  // face pixels per local unit
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;       // break lines to the rectangle's width
  bool truncate = false;  // leave out lines below the rectangle (the first always shows)
  float lineSpacing = 1;
  Color color = Color::white();
};

// A text set in its rectangle: the lines shown and where their block lies.
struct TextArrangement {
  std::vector<TextLine> lines;
  Rect block;        // pixels, in the rectangle's frame: the widest line by the lines' height
  bool cut = false;  // lines were left out below the rectangle, or a word was cut
  // The lines stand inside the rectangle without a word cut (0.5 pixel of slack).
  bool fits = true;
};

class TextLayout {
 public:
  // Code points of UTF-8 text; malformed bytes read as U+FFFD.
  static std::u32string Decode(std::string_view utf8);
  // maxWidth < 0: no wrapping.
  static std::vector<TextLine> BreakLines(FontFace& face, const std::u32string& text,
                                          float maxWidth);
  // Width (widest line) and height of the text in pixels.
  static Vector2 Measure(FontFace& face, const std::u32string& text, float maxWidth,
                         float lineSpacing);
  static float BlockHeight(const FontFace& face, size_t lines, float lineSpacing);
  // Breaks and places the lines of `text` as Build draws them.
  static TextArrangement Arrange(FontFace& face, const std::u32string& text,
                                 const TextSettings& settings);
  // Appends the glyph quads; uv refers to the face's atlas texture as it is afterwards.
  static void Build(FontFace& face, std::string_view text, const TextSettings& settings,
                    UiMesh& mesh);
};

}  // namespace oil
