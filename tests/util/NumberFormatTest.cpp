/*
 * Checks the formatting of floats, doubles and ints by a small set of patterns such as "0.0", "#0"
 * and "00". Halves round away from zero, judged on the decimal a value was written as and not on
 * its stored binary value. Float cases run as parameterized tests, the others as loops. A pattern
 * that is not supported gives "?" and an error in the log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "util/NumberFormat.h"

namespace {

struct FloatCase {
  float value;
  const char* pattern;
  const char* expected;
};

// Gives each FloatCase a test of its own, so one failure does not hide the rest.
class FormatFloatTest : public testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatTest, MatchesPattern) {
  const auto& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

// Zeros before the point set the least number of integer digits, so 7 with "00" is "07" while 123
// stays "123". Zeros after it set the exact number of decimals.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFloatTest,
    testing::Values(
        // Halves round away from zero.
        FloatCase{0.25f, "0.0", "0.3"}, FloatCase{-0.25f, "0.0", "-0.3"},
        FloatCase{0.5f, "#0", "1"}, FloatCase{1.5f, "#0", "2"}, FloatCase{2.5f, "#0", "3"},
        FloatCase{-2.5f, "#0", "-3"}, FloatCase{0.125f, "0.00", "0.13"},
        // Floats just below a half still show as the decimal they were written as.
        FloatCase{0.05f, "0.0", "0.1"}, FloatCase{2.675f, "0.00", "2.68"},
        FloatCase{1.005f, "#0.00", "1.01"}, FloatCase{0.15f, "#0.0", "0.2"},
        // Below a half, and carries through nines.
        FloatCase{0.4f, "#0", "0"}, FloatCase{0.44f, "0.0", "0.4"}, FloatCase{9.95f, "0.0", "10.0"},
        FloatCase{99.96f, "#0.0", "100.0"}, FloatCase{59.96f, "00.0", "60.0"},
        FloatCase{0.996f, "0.00", "1.00"},
        // Minimum integer digits and padding of decimals.
        FloatCase{0, "#0.0", "0.0"}, FloatCase{0, "00", "00"}, FloatCase{7, "00", "07"},
        FloatCase{5.5f, "00.0", "05.5"}, FloatCase{123.0f, "00", "123"},
        FloatCase{0.7f, "00.0", "00.7"}, FloatCase{12.3f, "0.00", "12.30"},
        FloatCase{99.9f, "#0.0", "99.9"}, FloatCase{1234567.0f, "#0", "1234567"},
        FloatCase{1e10f, "#0", "10000000000"}, FloatCase{0.00001f, "0.00", "0.00"},
        // Negative values, and those that round to zero lose their sign.
        FloatCase{-7, "00", "-07"}, FloatCase{-1.25f, "#0.00", "-1.25"},
        FloatCase{-0.04f, "0.0", "0.0"}, FloatCase{-0.0f, "#0", "0"}, FloatCase{-0.4f, "#0", "0"},
        FloatCase{-0.05f, "0.0", "-0.1"},
        // Non-finite values.
        FloatCase{std::numeric_limits<float>::quiet_NaN(), "0.0", "NaN"},
        FloatCase{std::numeric_limits<float>::infinity(), "#0", "Infinity"},
        FloatCase{-std::numeric_limits<float>::infinity(), "#0", "-Infinity"}));

TEST(FormatNumberTest, DoubleKeepsFifteenDigits) {
  EXPECT_EQ(FormatNumber(2.675, "0.00"), "2.68");  // stored as 2.674999999999999822...
  // The sum is 0.30000000000000004 as a double; the excess lies beyond fifteen digits and must not
  // show.
  EXPECT_EQ(FormatNumber(0.1 + 0.2, "0.00"), "0.30");
  EXPECT_EQ(FormatNumber(123456.785, "#0.00"), "123456.79");
  // A tiny negative value rounds to zero and must not keep its minus sign.
  EXPECT_EQ(FormatNumber(-1e-300, "0.0"), "0.0");
}

TEST(FormatNumberTest, IntsAreExact) {
  struct Case {
    int value;
    const char* pattern;
    const char* expected;
  };
  // The ends of the int range catch a detour through float, which would turn 2147483647 into
  // 2147483648, and a negation in int, which overflows for the smallest value.
  for (const Case& c : {Case{0, "00", "00"}, Case{5, "0.0", "5.0"}, Case{-3, "#0.00", "-3.00"},
                        Case{100, "00", "100"}, Case{2147483647, "#0", "2147483647"},
                        Case{-2147483647 - 1, "00", "-2147483648"}}) {
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
  }
}

TEST(FormatNumberTest, UnknownPatternIsQuestionMarkAndLogged) {
  // Each of these breaks the accepted form: an optional "#", one or more zeros, then optionally a
  // point with at least one zero.
  for (const char* pattern : {"", "#", "0.", ".0", "0.#", "0,0", "0.0%", "0#", "x"}) {
    oil::Log::StartRecording();
    EXPECT_EQ(FormatNumber(1.5f, pattern), "?") << pattern;
    EXPECT_EQ(FormatNumber(2, pattern), "?") << pattern;
    // The quotes around the pattern make the check meaningful for the empty one as well.
    EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error, "\"" + std::string(pattern) + "\""))
        << pattern;
    oil::Log::StopRecording();
  }
}

}  // namespace
