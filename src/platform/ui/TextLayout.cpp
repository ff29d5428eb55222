#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Utf8Decode.h"
#include "platform/ui/LineBreakRules.h"

namespace oil {
namespace {

using Rules = LineBreakRules;

// Advances of one paragraph's characters, with the kerning against the one before kept apart
// so that a line can start anywhere.
struct Advances {
  std::vector<float> sum;      // sum[i]: width of [from, from + i) as one line
  std::vector<float> kerning;  // kerning[i]: the part of character i's advance that is kerning
  size_t from = 0;
  float Width(const std::u32string& text, size_t begin, size_t end) const {
    while (end > begin && Rules::IsBlank(text[end - 1])) --end;
    if (end <= begin) return 0;
    return sum[end - from] - sum[begin - from] - kerning[begin - from];
  }
};

Advances MeasureAdvances(FontFace& face, const std::u32string& text, size_t from, size_t to) {
  Advances a;
  a.from = from;
  a.sum.assign(to - from + 1, 0);
  a.kerning.assign(to - from + 1, 0);
  for (size_t i = from; i < to; ++i) {
    float kern = i > from ? face.Kerning(text[i - 1], text[i]) : 0;
    a.kerning[i - from] = kern;
    a.sum[i - from + 1] = a.sum[i - from] + face.GetGlyph(text[i]).advance + kern;
  }
  return a;
}

size_t SkipBlanks(const std::u32string& text, size_t i, size_t end) {
  while (i < end && Rules::IsBlank(text[i])) ++i;
  return i;
}

// One paragraph [from, to) broken into lines no wider than maxWidth: each line ends at the
// best break that fits, weighing how good a place it is against how full the line gets.
void BreakParagraph(const std::u32string& text, const Advances& a, size_t from, size_t to,
                    float maxWidth, std::vector<TextLine>& out) {
  size_t lineStart = from;
  while (true) {
    size_t fitEnd = lineStart;
    while (fitEnd < to && (fitEnd == lineStart || Rules::IsBlank(text[fitEnd]) ||
                           a.Width(text, lineStart, fitEnd + 1) <= maxWidth))
      ++fitEnd;
    if (fitEnd >= to) {
      out.push_back({lineStart, to, a.Width(text, lineStart, to), false});
      return;
    }
    size_t cut = 0;
    float best = -1;
    for (size_t i = fitEnd; i > lineStart; --i) {
      BreakQuality q = Rules::Between(text[i - 1], text[i]);
      if (q == BreakQuality::Never) continue;
      float fill = maxWidth > 0 ? a.Width(text, lineStart, i) / maxWidth : 1;
      float score = fill + Rules::Bonus(q);
      if (score > best) best = score, cut = i;
    }
    bool forced = cut == 0;  // no place to break: a word longer than the line is cut
    if (forced) cut = fitEnd;
    out.push_back({lineStart, cut, a.Width(text, lineStart, cut), forced});
    lineStart = SkipBlanks(text, cut, to);
    if (lineStart >= to) return;
  }
}

// The characters that count towards a line's length: no blanks, no punctuation.
size_t VisibleLength(const std::u32string& text, const TextLine& line) {
  size_t n = 0;
  for (size_t i = line.begin; i < line.end; ++i)
    n += Rules::IsBlank(text[i]) || Rules::IsPunctuation(text[i]) ? 0 : 1;
  return n;
}

// Gives the last line characters from the one before: at the best break there (the latest
// of the best kind) that still fits the last line and leaves it more than an orphan.
void PullDown(const std::u32string& text, const Advances& a, float maxWidth,
              std::vector<TextLine>& lines) {
  TextLine& before = lines[lines.size() - 2];
  TextLine& last = lines.back();
  size_t best = 0;
  BreakQuality bestQuality = BreakQuality::Never;
  for (size_t i = before.end - 1; i > before.begin + 1; --i) {
    BreakQuality q = Rules::Between(text[i - 1], text[i]);
    if (q == BreakQuality::Never) continue;
    if (a.Width(text, i, last.end) > maxWidth) break;
    if (q > bestQuality && VisibleLength(text, {i, last.end, 0, false}) > Rules::ORPHAN_LENGTH) {
      best = i;
      bestQuality = q;
    }
  }
  if (best == 0) return;
  last = {best, last.end, a.Width(text, best, last.end), false};
  before = {before.begin, best, a.Width(text, before.begin, best), false};
}

}  // namespace

std::u32string TextLayout::Decode(std::string_view s) { return DecodeUtf8(s); }

std::vector<TextLine> TextLayout::BreakLines(FontFace& face, const std::u32string& text,
                                             float maxWidth) {
  std::vector<TextLine> lines;
  size_t start = 0;
  while (true) {
    size_t stop = text.find(U'\n', start);
    size_t end = stop == std::u32string::npos ? text.size() : stop;
    Advances a = MeasureAdvances(face, text, start, end);
    if (maxWidth < 0) {
      lines.push_back({start, end, a.Width(text, start, end), false});
    } else {
      std::vector<TextLine> paragraph;
      BreakParagraph(text, a, start, end, maxWidth, paragraph);
      // A last line of a character or two reads as cut off: narrower lines that keep the
      // count and end with a fuller line are better.
      auto orphaned = [&](const std::vector<TextLine>& p) {
        return p.size() > 1 && VisibleLength(text, p.back()) <= Rules::ORPHAN_LENGTH;
      };
      if (orphaned(paragraph)) PullDown(text, a, maxWidth, paragraph);
      for (float narrower = 0.95f; orphaned(paragraph) && narrower > 0.55f; narrower -= 0.05f) {
        std::vector<TextLine> retry;
        BreakParagraph(text, a, start, end, maxWidth * narrower, retry);
        if (retry.size() == paragraph.size() && !orphaned(retry)) paragraph = std::move(retry);
      }
      lines.insert(lines.end(), paragraph.begin(), paragraph.end());
    }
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

TextArrangement TextLayout::Arrange(FontFace& face, const std::u32string& text,
                                    const TextSettings& s) {
  TextArrangement out;
  const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
  Rect r{s.rect.x * ppu, s.rect.y * ppu, s.rect.width * ppu, s.rect.height * ppu};
  out.lines = BreakLines(face, text, s.wrap ? std::max(r.width, 0.0f) + 0.5f : -1);
  while (s.truncate && out.lines.size() > 1 &&
         BlockHeight(face, out.lines.size(), s.lineSpacing) > r.height + 0.5f) {
    out.lines.pop_back();
    out.cut = true;
  }
  float width = 0;
  for (const TextLine& l : out.lines) {
    width = std::max(width, l.width);
    out.cut = out.cut || l.forced;
  }
  float height = BlockHeight(face, out.lines.size(), s.lineSpacing);
  float v = VerticalFraction(s.alignment), h = HorizontalFraction(s.alignment);
  float bottom = r.yMin() + (r.height - height) * v;
  out.block = {r.xMin() + (r.width - width) * h, bottom, width, height};
  // The leading under the last line is no part of the letters.
  float letters = height - std::max(0, face.lineHeight() - face.pixelSize());
  out.fits = !out.cut && width <= r.width + 0.5f && letters <= r.height + 0.5f;
  return out;
}

void TextLayout::Build(FontFace& face, std::string_view utf8, const TextSettings& s, UiMesh& mesh) {
  std::u32string text = Decode(utf8);
  const size_t firstVertex = mesh.vertices.size(), firstIndex = mesh.indices.size();
  // Glyphs drawn later may restart the atlas; then the whole text is set again, once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    mesh.vertices.resize(firstVertex);
    mesh.indices.resize(firstIndex);
    const int generation = face.atlasGeneration();
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
    TextArrangement arranged = Arrange(face, text, s);
    const std::vector<TextLine>& lines = arranged.lines;
    Rect r{s.rect.x * ppu, s.rect.y * ppu, s.rect.width * ppu, s.rect.height * ppu};
    float h = HorizontalFraction(s.alignment);
    float blockTop = arranged.block.yMax();
    float advance = static_cast<float>(face.lineHeight()) * s.lineSpacing;
    for (size_t li = 0; li < lines.size(); ++li) {
      const TextLine& line = lines[li];
      float pen = std::round(r.xMin() + (r.width - line.width) * h);
      float top = std::round(blockTop - advance * static_cast<float>(li));
      for (size_t i = line.begin; i < line.end; ++i) {
        if (i > line.begin) pen += face.Kerning(text[i - 1], text[i]);
        const Glyph& g = face.GetGlyph(text[i]);
        if (g.width > 0 && g.x >= 0) {
          float x0 = pen + static_cast<float>(g.offsetX), y1 = top - static_cast<float>(g.offsetY);
          float x1 = x0 + static_cast<float>(g.width), y0 = y1 - static_cast<float>(g.height);
          const Texture& atlas = *face.atlasTexture();
          float tw = static_cast<float>(atlas.width()), th = static_cast<float>(atlas.height());
          float u0 = static_cast<float>(g.x) / tw, u1 = static_cast<float>(g.x + g.width) / tw;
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
    if (face.atlasGeneration() == generation) break;
  }
}

}  // namespace oil
