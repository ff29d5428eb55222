/*
 * Breaks text into lines and turns them into textured quads, working in pixels throughout.
 * BreakLines does the wrapping for both Measure and Build, so measured and drawn text break alike
 * for the same width. Build then places the block by its alignment, walks each line with a pen and
 * divides the corners by pixelsPerUnit. Glyph lookups can change the face's atlas, which is why
 * Build may run its layout twice.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Utf8Decode.h"

namespace oil {
namespace {

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }
bool IsWide(char32_t c) {
  return c >= 0x2E80 && !(c >= 0xFF61 && c <= 0xFF9F);
}  // not half-width kana
// Marks that may not begin a line.
bool IsClosing(char32_t c) {
  static constexpr std::u32string_view marks =
      U"、。，．・：；？！ー…）」』】〕〉》｝ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?;:)]}";
  return marks.find(c) != std::u32string_view::npos;
}
// Closing marks are tested first, so one stays with the character before it even after a blank or
// a wide character.
bool BreakBefore(char32_t prev, char32_t c) {
  if (IsClosing(c)) return false;
  return IsBlank(prev) || IsWide(c) || IsWide(prev);
}

}  // namespace

std::u32string TextLayout::Decode(std::string_view s) { return DecodeUtf8(s); }

std::vector<TextLine> TextLayout::BreakLines(FontFace& face, const std::u32string& text,
                                             float maxWidth) {
  std::vector<TextLine> lines;
  auto finish = [&](size_t begin, size_t end) {
    // Trailing blanks stay in the line's range but not in its width, so they do not shift centred
    // or right-aligned text.
    TextLine line{begin, end, 0};
    size_t visibleEnd = end;
    while (visibleEnd > begin && IsBlank(text[visibleEnd - 1])) --visibleEnd;
    for (size_t i = begin; i < visibleEnd; ++i) {
      line.width += face.GetGlyph(text[i]).advance;
      if (i > begin) line.width += face.Kerning(text[i - 1], text[i]);
    }
    lines.push_back(line);
  };
  size_t start = 0;
  // One pass per paragraph. An empty text gives one empty line, and a final newline adds an empty
  // line after it.
  while (true) {
    size_t stop = text.find(U'\n', start);
    size_t paragraphEnd = stop == std::u32string::npos ? text.size() : stop;
    size_t lineStart = start, lastBreak = start;
    float width = 0;
    for (size_t i = start; i < paragraphEnd; ++i) {
      char32_t c = text[i];
      if (i > lineStart && BreakBefore(text[i - 1], c)) lastBreak = i;
      float add = face.GetGlyph(c).advance + (i > lineStart ? face.Kerning(text[i - 1], c) : 0);
      // A blank does not start a new line, and a line takes at least one character, so even a
      // width of 0 makes progress. With advances of 10 and maxWidth 35, "ab cd" reaches 40 at "c"
      // and is cut after the blank.
      if (maxWidth >= 0 && i > lineStart && !IsBlank(c) && width + add > maxWidth) {
        size_t cut = lastBreak > lineStart ? lastBreak : i;  // a word longer than the line is cut
        finish(lineStart, cut);
        // The cut can fall just before blanks; they are skipped so that the new line does not
        // begin with them.
        lineStart = lastBreak = cut;
        while (lineStart < paragraphEnd && IsBlank(text[lineStart]) && lineStart < i) ++lineStart;
        width = 0;
        // Characters between the cut and i were already passed, so their width is summed again for
        // the new line.
        for (size_t k = lineStart; k < i; ++k)
          width += face.GetGlyph(text[k]).advance +
                   (k > lineStart ? face.Kerning(text[k - 1], text[k]) : 0);
        // Worked out anew because c may now begin the line, where no kerning applies.
        add = face.GetGlyph(c).advance + (i > lineStart ? face.Kerning(text[i - 1], c) : 0);
      }
      width += add;
    }
    finish(lineStart, paragraphEnd);
    if (stop == std::u32string::npos) break;
    start = stop + 1;
  }
  return lines;
}

float TextLayout::BlockHeight(const FontFace& face, size_t lines, float lineSpacing) {
  if (lines == 0) return 0;
  // The first line takes its full height and spacing scales the steps after it: 3 lines of 20 at
  // spacing 1.5 make 20 * (1 + 1.5 * 2) = 80.
  return static_cast<float>(face.lineHeight()) * (1 + lineSpacing * static_cast<float>(lines - 1));
}

Vector2 TextLayout::Measure(FontFace& face, const std::u32string& text, float maxWidth,
                            float lineSpacing) {
  auto lines = BreakLines(face, text, maxWidth);
  float width = 0;
  for (const TextLine& l : lines) width = std::max(width, l.width);
  return {width, BlockHeight(face, lines.size(), lineSpacing)};
}

void TextLayout::Build(FontFace& face, std::string_view utf8, const TextSettings& s, UiMesh& mesh) {
  std::u32string text = Decode(utf8);
  // The mesh may already hold vertices; a second attempt cuts back to these counts and leaves them
  // alone.
  const size_t firstVertex = mesh.vertices.size(), firstIndex = mesh.indices.size();
  // Glyphs drawn later may restart the atlas; then the whole text is set again, once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    mesh.vertices.resize(firstVertex);
    mesh.indices.resize(firstIndex);
    const int generation = face.atlasGeneration();
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
    Rect r{s.rect.x * ppu, s.rect.y * ppu, s.rect.width * ppu, s.rect.height * ppu};
    // Half a pixel of slack keeps rounding from wrapping a line that just fits.
    auto lines = BreakLines(face, text, s.wrap ? std::max(r.width, 0.0f) + 0.5f : -1);
    // Lines are dropped from the bottom, but the first stays even when it is taller than the
    // rectangle.
    while (s.truncate && lines.size() > 1 &&
           BlockHeight(face, lines.size(), s.lineSpacing) > r.height + 0.5f)
      lines.pop_back();
    float blockHeight = BlockHeight(face, lines.size(), s.lineSpacing);
    float v = VerticalFraction(s.alignment), h = HorizontalFraction(s.alignment);
    // The y axis points up, so this is the block's upper edge: a block of 40 in a height of 100
    // from 0, centred, has its top at 0 + 40 + 60 * 0.5 = 70.
    float blockTop = r.yMin() + blockHeight + (r.height - blockHeight) * v;
    float advance = static_cast<float>(face.lineHeight()) * s.lineSpacing;
    for (size_t li = 0; li < lines.size(); ++li) {
      const TextLine& line = lines[li];
      // Line starts are rounded to whole pixels so that glyph pictures line up with the screen's
      // pixels.
      float pen = std::round(r.xMin() + (r.width - line.width) * h);
      float top = std::round(blockTop - advance * static_cast<float>(li));
      for (size_t i = line.begin; i < line.end; ++i) {
        if (i > line.begin) pen += face.Kerning(text[i - 1], text[i]);
        const Glyph& g = face.GetGlyph(text[i]);
        // A glyph with no width or a negative x gets no quad, yet the pen still moves on by its
        // advance.
        if (g.width > 0 && g.x >= 0) {
          float x0 = pen + static_cast<float>(g.offsetX), y1 = top - static_cast<float>(g.offsetY);
          float x1 = x0 + static_cast<float>(g.width), y0 = y1 - static_cast<float>(g.height);
          const Texture& atlas = *face.atlasTexture();
          float tw = static_cast<float>(atlas.width()), th = static_cast<float>(atlas.height());
          float u0 = static_cast<float>(g.x) / tw, u1 = static_cast<float>(g.x + g.width) / tw;
          // t0 belongs to the quad's upper edge y1 and t1 to its lower edge y0, as the pairs below
          // show.
          float t0 = static_cast<float>(g.y) / th, t1 = static_cast<float>(g.y + g.height) / th;
          int base = static_cast<int>(mesh.vertices.size());
          mesh.vertices.push_back({{x0 / ppu, y0 / ppu}, s.color, {u0, t1}});
          mesh.vertices.push_back({{x0 / ppu, y1 / ppu}, s.color, {u0, t0}});
          mesh.vertices.push_back({{x1 / ppu, y1 / ppu}, s.color, {u1, t0}});
          mesh.vertices.push_back({{x1 / ppu, y0 / ppu}, s.color, {u1, t1}});
          mesh.indices.insert(mesh.indices.end(),
                              {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        pen += g.advance;
      }
    }
    // If the generation changed, quads made earlier in this attempt may point at outdated places
    // in the atlas, so they are built again; the second result is kept either way.
    if (face.atlasGeneration() == generation) break;
  }
}

}  // namespace oil
