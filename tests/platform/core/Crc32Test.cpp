// CRC-32 against the polynomial's published check values, bytes above 127 included, and a
// sum continued over pieces.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/core/Crc32.h"

namespace oil {
namespace {

TEST(Crc32Test, KnownVectors) {
  using namespace std::string_view_literals;
  const struct {
    std::string_view bytes;
    uint32_t want;
  } cases[] = {
      {"", 0},
      {"123456789", 0xCBF43926u},  // the polynomial's check value
      {"a", 0xE8B7BE43u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
      {"\0"sv, 0xD202EF8Du},
      {"\xff", 0xFF000000u},  // a byte above 127 counts as that byte, not as a negative char
      {"\0\0\0\0"sv, 0x2144DF1Cu},
  };
  for (const auto& c : cases) EXPECT_EQ(Crc32(c.bytes), c.want) << '"' << c.bytes << '"';
}

TEST(Crc32Test, ContinuingOverPiecesGivesTheSumOfTheWhole) {
  const std::string whole = "oilpool-replay 1 seed=5 \x80\xfe end";
  for (size_t cut : {size_t{0}, size_t{1}, size_t{17}, whole.size()}) {
    const std::string_view a = std::string_view(whole).substr(0, cut);
    const std::string_view b = std::string_view(whole).substr(cut);
    EXPECT_EQ(Crc32(b, Crc32(a)), Crc32(whole)) << "cut at " << cut;
  }
  EXPECT_NE(Crc32("abc"), Crc32("acb")) << "the order of the bytes counts";
}

}  // namespace
}  // namespace oil
