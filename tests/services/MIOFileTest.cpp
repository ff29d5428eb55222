/*
 * Checks how MIO saves and loads files and how it turns floats into bytes and back. The file tests
 * write into a temporary directory and read the result through MIO again, so a load is judged
 * against the save just before it. The float tests work in memory alone and fix the byte order as
 * well as the round trip.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "services/MIO.h"
#include "support/TemporaryDirectory.h"

namespace {

using Lines = std::vector<std::string>;

struct TokenCase {
  const char* name;
  std::string text;
  Lines expected;
};

class OpenReadTokenTest : public ::testing::TestWithParam<TokenCase> {};

// Saving has to keep the line ends as given, since the pieces expected below depend on each CR and
// LF reaching the file.
TEST_P(OpenReadTokenTest, EveryCrAndEveryLfEndsAPiece) {
  oil::test::TemporaryDirectory directory;
  const std::string file = directory.File("lines.txt");
  ASSERT_TRUE(MIO::FileSaveText(file, GetParam().text));
  auto lines = MIO::OpenReadToken(file);
  ASSERT_TRUE(lines) << lines.error();
  EXPECT_EQ(lines.value(), GetParam().expected);
}

// A CR LF pair counts as two ends, so "a\r\nb" gives "a", "" and "b". A text with n ends gives n +
// 1 pieces, which is why the empty text still yields one empty piece. The letter after the
// byte-order mark must not be a hex digit, or the \xBF escape would swallow it.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenReadTokenTest,
    ::testing::Values(TokenCase{"CrLf", "a\r\nb", {"a", "", "b"}}, TokenCase{"Empty", "", {""}},
                      TokenCase{"TrailingLf", "a\n", {"a", ""}},
                      TokenCase{"MixedEnds", "a\rb\nc", {"a", "b", "c"}},
                      TokenCase{"ByteOrderMarkDropped", "\xEF\xBB\xBFx\ny", {"x", "y"}},
                      TokenCase{"Utf8Kept", "\xE3\x81\x82\n", {"\xE3\x81\x82", ""}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MIOFile, MissingFileIsAnErrorNamingIt) {
  oil::test::TemporaryDirectory directory;
  const std::string file = directory.File("absent.txt");
  for (const std::string& error :
       {MIO::OpenReadToken(file).error(), MIO::FileLoadText(file).error(),
        MIO::FileLoadBinary(file).error()})
    EXPECT_NE(error.find(file), std::string::npos) << error;
}

TEST(MIOFile, BinaryAndTextAreWrittenExactly) {
  oil::test::TemporaryDirectory directory;
  // The bytes include a zero, a CR LF pair and a byte-order mark, which reading or writing as text
  // could cut short, translate or drop.
  const std::vector<std::uint8_t> bytes{0, 0xFF, 0x0D, 0x0A, 0xEF, 0xBB, 0xBF};
  ASSERT_TRUE(MIO::FileSaveBinary(directory.File("b"), bytes));
  EXPECT_EQ(MIO::FileLoadBinary(directory.File("b")).value(), bytes);
  ASSERT_TRUE(MIO::FileSaveText(directory.File("t"), "\xE3\x81\x82"));
  EXPECT_EQ(MIO::FileLoadBinary(directory.File("t")).value(),
            (std::vector<std::uint8_t>{0xE3, 0x81, 0x82}))
      << "no byte-order mark";
}

TEST(MIOFloats, OneIsLittleEndianIeeeSingle) {
  const std::vector<float> one{1.0f};
  EXPECT_EQ(MIO::ConvertFloatsToBytes(one), (std::vector<std::uint8_t>{0x00, 0x00, 0x80, 0x3F}));
}

TEST(MIOFloats, TrailingBytesShortOfAFloatAreIgnored) {
  // Seven bytes hold one whole float of four; the other three are dropped without an error.
  const std::vector<std::uint8_t> seven{0x00, 0x00, 0x80, 0x3F, 0x01, 0x02, 0x03};
  EXPECT_EQ(MIO::ConvertBytesToFloats(seven), std::vector<float>{1.0f});
  EXPECT_TRUE(MIO::ConvertBytesToFloats(std::vector<std::uint8_t>(3)).empty());
}

TEST(MIOFloats, BytesRoundTripEveryBitPattern) {
  const std::vector<float> values{-0.0f,
                                  -2.5f,
                                  std::numeric_limits<float>::infinity(),
                                  std::numeric_limits<float>::denorm_min(),
                                  std::numeric_limits<float>::quiet_NaN(),
                                  99.9f};
  std::vector<float> back = MIO::ConvertBytesToFloats(MIO::ConvertFloatsToBytes(values));
  ASSERT_EQ(back.size(), values.size());
  // Bits are compared, not values: NaN is unequal to itself, and -0.0 equals 0.0, so a float
  // comparison would fail on the first and miss a lost sign on the second.
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back[i]), std::bit_cast<std::uint32_t>(values[i])) << i;
}

}  // namespace
