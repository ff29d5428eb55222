/*
 * Checks decoding UTF-8 to code points and encoding back. Malformed input never fails the call:
 * decoding puts U+FFFD in place of each bad byte, and encoding does so for each invalid code
 * point.
 */
#include <gtest/gtest.h>

#include "util/Utf8.h"

namespace {

// The bytes are a std::string so that a case can hold a NUL; a plain C string would end there.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string chars;
};

class Utf8DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, DecodesToCodePoints) {
  EXPECT_EQ(Utf8::Decode(GetParam().bytes), GetParam().chars);
}

// One replacement per byte means the cut-off pair E3 81 gives two and the encoded surrogate ED A0
// 80 gives three. Some literals are split because "a" or "b" right after a hex escape would be
// read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8DecodeTest,
    testing::Values(DecodeCase{"Empty", "", U""},
                    DecodeCase{"AllLengths", "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80", U"aéあ😀"},
                    DecodeCase{"EmbeddedNul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
                    DecodeCase{"StrayContinuation",
                               "\x80"
                               "a",
                               U"\uFFFDa"},
                    DecodeCase{"TruncatedAtEnd", "a\xE3\x81", U"a\uFFFD\uFFFD"},
                    DecodeCase{"TruncatedBeforeAscii", "\xE3\x81z", U"\uFFFD\uFFFDz"},
                    DecodeCase{"Overlong", "\xC0\xAF", U"\uFFFD\uFFFD"},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"BeyondUnicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    DecodeCase{"InvalidLead",
                               "\xFF"
                               "b",
                               U"\uFFFDb"}),
    [](const testing::TestParamInfo<DecodeCase>& test) { return std::string(test.param.name); });

TEST(Utf8Test, EncodeRoundTripsEveryLength) {
  // Includes both sides of the length changes: 7F and 80, 7FF and 800, FFFF and 10000, and the
  // last code point 10FFFF.
  std::u32string chars =
      U"a\u00E9\u3042\U0001F600\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
  EXPECT_EQ(Utf8::Decode(Utf8::Encode(chars)), chars);
}

TEST(Utf8Test, EncodeReplacesInvalidCodePoints) {
  // Given as numbers because a literal can't name a surrogate or a value above 10FFFF. EF BF BD is
  // U+FFFD in UTF-8.
  EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, U'x', 0x110000}), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

}  // namespace
