// Text measurement and setting: preferred sizes, line breaks, decoding, and the font search.
#include <gtest/gtest.h>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiFixture.h"

namespace oil {
namespace {

// Measures strings through Text components on a canvas, then tests line breaking, UTF-8 decoding
// and the font lookup directly, without a scene. The fixture makes its scene the active one before
// a test and clears that again in TearDown, which runs before the scene member is destroyed. Apart
// from the empty string, text sizes are compared with each other and not with fixed pixel counts.
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override { Scene::SetActive(&scene); }
  void TearDown() override { Scene::SetActive(nullptr); }
  Text* MakeText(const std::string& s, Vector2 size = {1000, 100}) {
    Canvas* canvas = test::MakeCanvas(scene);
    auto* t = test::MakeElement(canvas->transform(), "Text", {.size = size})
                  ->gameObject()
                  .AddComponent<Text>();
    t->text = s;
    t->fontSize = 20;
    return t;
  }
  Scene scene;
};

TEST_F(TextTest, PreferredWidthGrowsWithTheString) {
  EXPECT_EQ(MakeText("")->preferredWidth(), 0);
  // Each string is longer than the one before it in its series; last restarts at 0 for each
  // series, so even the first string must have some width.
  const std::vector<std::vector<const char*>> series = {
      {"i", "in", "Oil", "Oilpool", "Oilpool drops"}, {"油", "油の池", "油の池へようこそ"}};
  for (const auto& strings : series) {
    float last = 0;
    for (const char* s : strings) {
      float w = MakeText(s)->preferredWidth();
      EXPECT_GT(w, last) << s;
      last = w;
    }
  }
}

TEST_F(TextTest, LineBreaksAndWrapping) {
  Text* one = MakeText("Oilpool");
  Text* two = MakeText("Oilpool\nOilpool");
  EXPECT_FLOAT_EQ(two->preferredWidth(), one->preferredWidth());
  EXPECT_GT(two->preferredHeight(), one->preferredHeight() * 1.9f);

  // Narrow rectangles wrap between words, and between Japanese characters without spaces.
  for (const char* s : {"oil drops in a pool of clear water", "油の池に透明な水の雫が浮かぶ"}) {
    Text* wide = MakeText(s);
    // A third of the width needs at least three lines; 2.9 instead of 3 leaves a little slack in
    // the height.
    Text* narrow = MakeText(s, {wide->preferredWidth() / 3, 100});
    EXPECT_GE(narrow->preferredHeight(), wide->preferredHeight() * 2.9f) << s;
    // Overflow lifts the width limit, so the same narrow rectangle is back to the height of the
    // wide one.
    narrow->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(narrow->preferredHeight(), wide->preferredHeight()) << s;
  }
}

// A message too long for its rectangle: truncated it is cut; with best fit it shrinks until
// every line stands inside, and no smaller than it must.
TEST_F(TextTest, BestFitShrinksATextUntilItStandsWholeInItsRectangle) {
  const std::string message =
      "Oilpool - enjoying it? Please take a moment to rate it. Thank you for your support!";
  for (const std::string& s : {message, std::string("オイルプールを楽しんでいただけましたか？"
                                                    "よろしければ評価をお願いします！")}) {
    Text* t = MakeText(s, {200, 60});
    t->fontSize = 26;
    Text::Setting cut = t->Arranged();
    EXPECT_TRUE(cut.cut) << s;
    EXPECT_FALSE(cut.fits) << s;

    t->resizeTextForBestFit = true;
    Text::Setting fitted = t->Arranged();
    EXPECT_FALSE(fitted.cut) << s;
    EXPECT_TRUE(fitted.fits) << s;
    EXPECT_LT(fitted.fontSize, 26) << s;
    EXPECT_GE(fitted.fontSize, t->resizeTextMinSize) << s;
    EXPECT_LE(fitted.box.width, 200.5f) << s;
    // One size larger would not fit.
    t->fontSize = fitted.fontSize + 1;
    t->resizeTextForBestFit = false;
    EXPECT_FALSE(t->Arranged().fits) << s;
  }
  // A text that fits keeps its size.
  Text* small = MakeText("Rate", {200, 60});
  small->resizeTextForBestFit = true;
  EXPECT_EQ(small->Arranged().fontSize, small->fontSize);
  EXPECT_EQ(small->Arranged().lines, 1u);
}

TEST(TextLayoutTest, BreakLinesNeverStartsALineWithAClosingMark) {
  auto library = FontLibrary::Get();
  ASSERT_TRUE(library.ok()) << library.error();
  FontFace& face = *library.value()->Face(20);
  std::u32string text = TextLayout::Decode("あいう。えお");
  float upToThird = 0;
  for (int i = 0; i < 3; ++i) upToThird += face.GetGlyph(text[static_cast<size_t>(i)]).advance;
  // With three advances and a spare pixel, a plain break would fall right before the mark at index
  // 3, which is the break the rule forbids.
  auto lines = TextLayout::BreakLines(face, text, upToThird + 1);  // room for three
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(text[lines[1].begin], U'。');
}

// The lines of `text` broken at a width of `columns` full-width characters.
std::vector<std::u32string> JapaneseLines(const std::string& utf8, float columns) {
  auto library = FontLibrary::Get();
  EXPECT_TRUE(library.ok()) << library.error();
  FontFace& face = *library.value()->Face(20);
  std::u32string text = TextLayout::Decode(utf8);
  float em = face.GetGlyph(U'あ').advance;
  std::vector<std::u32string> out;
  for (const TextLine& l : TextLayout::BreakLines(face, text, em * columns + 1))
    out.push_back(text.substr(l.begin, l.end - l.begin));
  return out;
}

// Japanese breaks where a reader expects: at punctuation or the start of a phrase when the
// line has room for it, never inside 新しい or 大きく, and never with a last line of one or
// two characters; no line starts with a closing mark, small kana or the long-vowel mark.
TEST(TextLayoutTest, JapaneseBreaksByTheUsualRules) {
  struct Case {
    const char* text;
    float columns;
    std::vector<std::u32string> lines;
  } cases[] = {
      {"プールを指でなぞると水がかき混ざり、新しい粒が生まれます。",
       22,
       {U"プールを指でなぞると水がかき混ざり、新しい", U"粒が生まれます。"}},
      {"連鎖するほどサイズが掛け算になり、大きく得点！",
       19,
       {U"連鎖するほどサイズが掛け算になり、", U"大きく得点！"}},
      {"オイルプールを楽しんでいただけましたか？",
       16,
       {U"オイルプールを楽しんで", U"いただけましたか？"}},
      {"よろしければ評価をお願いします！", 12, {U"よろしければ評価を", U"お願いします！"}},
      // No phrase fits: any place but before small kana and the long-vowel mark, and the
      // last line takes a character from the one before rather than stand as ター.
      {"ショッピングセンター", 4, {U"ショッピ", U"ングセ", U"ンター"}},
  };
  for (const Case& c : cases) EXPECT_EQ(JapaneseLines(c.text, c.columns), c.lines) << c.text;
}

TEST(TextLayoutTest, NoLastLineOfOneOrTwoCharactersWhereABetterBreakExists) {
  // Eleven to the line would leave 得点 alone.
  std::vector<std::u32string> lines = JapaneseLines("スタートレベルより大きな粒で得点", 15);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_GT(lines.back().size(), 2u);
}

TEST(TextLayoutTest, DecodesUtf8AndReplacesMalformedBytes) {
  // Malformed input gives one U+FFFD per byte here: two for the cut-off sequence, three for the
  // surrogate. The literal with the FF byte is split because the b after it would be read as
  // another hex digit.
  struct Case {
    std::string in;
    std::u32string out;
  } cases[] = {{"Oil", U"Oil"},
               {"油の池", U"油の池"},
               {"\xF0\x9F\x98\x80", U"\U0001F600"},
               {"a\xFF"
                "b",
                U"a\uFFFDb"},
               {"\xE6\xB2", U"\uFFFD\uFFFD"},             // cut short
               {"\xC0\x80", U"\uFFFD\uFFFD"},             // overlong NUL
               {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}};  // a surrogate
  for (const Case& c : cases) EXPECT_EQ(TextLayout::Decode(c.in), c.out) << c.in;
}

// One open font serves all sizes: each face sets it to its own size before measuring.
TEST(FontLibraryTest, FacesOfTwoSizesUsedInTurnEachMeasureAtTheirOwnSize) {
  auto library = FontLibrary::Get();
  ASSERT_TRUE(library.ok()) << library.error();
  FontFace& small = *library.value()->Face(23);
  FontFace& big = *library.value()->Face(46);
  EXPECT_NEAR(big.lineHeight(), 2 * small.lineHeight(), 2);
  // Both faces measure each character in turn, so a size left over from the other face would show
  // at once. If s.advance is 12, b.advance may be 22 to 26.
  for (char32_t c : std::u32string(U"Wkあ語")) {
    const Glyph& b = big.GetGlyph(c);    // the font is at 46 px now
    const Glyph& s = small.GetGlyph(c);  // and back at 23
    EXPECT_NEAR(b.advance, 2 * s.advance, 2) << static_cast<uint32_t>(c);
    EXPECT_NEAR(b.height, 2 * s.height, 3) << static_cast<uint32_t>(c);
  }
}

TEST(FontLibraryTest, FindsAJapaneseFontAndNamesWhatIsMissing) {
  auto found = FontLibrary::FindFont(FontLibrary::kFamily, {'A', 0x3042});
  ASSERT_TRUE(found.ok()) << found.error();
  EXPECT_FALSE(found->path.empty());
  // A private-use code point no font covers: the error names the family looked for.
  auto missing = FontLibrary::FindFont("Nonexistent Family", {0x10FFFD});
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("Nonexistent Family"), std::string::npos);
}

}  // namespace
}  // namespace oil
