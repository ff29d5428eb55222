/*
 * Writes a number by turning it into a string of decimal digits with the place of its point, then
 * rounding that string to the pattern's decimals. ParsePattern reads the pattern, FromScientific
 * or FromInt makes the digits, and Render rounds, pads and signs them for both. Floating values
 * are therefore rounded twice, first to the significant digits of their type and then to the
 * decimals shown.
 */
#include "util/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/core/Log.h"

namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

struct Pattern {
  int minIntegerDigits = 0;
  int decimals = 0;
};

// Leading '#' are skipped without being counted, so "#0.00" gives 1 integer digit and 2 decimals.
// "#", "0." and "0.0#" give no pattern.
std::optional<Pattern> ParsePattern(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == '#') ++i;
  Pattern p;
  for (; i < text.size() && text[i] == '0'; ++i) ++p.minIntegerDigits;
  if (p.minIntegerDigits == 0) return std::nullopt;
  if (i == text.size()) return p;
  if (text[i] != '.') return std::nullopt;
  for (++i; i < text.size() && text[i] == '0'; ++i) ++p.decimals;
  if (p.decimals == 0 || i != text.size()) return std::nullopt;
  return p;
}

// |value| as decimal digits without sign or point, and how many of them stand before the point
// (zero or negative when the value is below 0.1).
struct Digits {
  bool negative = false;
  std::string digits;
  int integerLength = 0;
};

// The exponent places the point: 0.05f becomes "5.000000e-02", so the digits are "5000000" and
// integerLength is -1. The sign is read apart from the digits, and the buffer has ample room for
// the 15 digits asked for at most.
Digits FromScientific(double value, int significantDigits) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                 std::chars_format::scientific, significantDigits - 1);
  std::string_view text(buffer, static_cast<size_t>(end - buffer));  // "d.ddde+XX"
  size_t e = text.find('e');
  Digits d;
  d.negative = std::signbit(value);
  for (char c : text.substr(0, e))
    if (c != '.') d.digits += c;
  d.integerLength = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  return d;
}

Digits FromInt(int value) {
  Digits d;
  d.negative = value < 0;
  // Widened first, because the magnitude of the lowest int doesn't fit in an int.
  long long magnitude = std::llabs(static_cast<long long>(value));
  d.digits = std::to_string(magnitude);
  d.integerLength = static_cast<int>(d.digits.size());
  return d;
}

std::string Render(Digits d, const Pattern& p) {
  // Zeros in front give the value an integer digit: "5000000" with length -1 becomes "005000000"
  // with length 1, which is 0.05.
  if (d.integerLength < 1) {
    d.digits.insert(0, static_cast<size_t>(1 - d.integerLength), '0');
    d.integerLength = 1;
  }
  size_t kept = static_cast<size_t>(d.integerLength) + static_cast<size_t>(p.decimals);
  // The digit after the last one kept must exist, since it decides the rounding.
  if (d.digits.size() <= kept) d.digits.resize(kept + 1, '0');

  bool roundUp = d.digits[kept] >= '5';
  d.digits.resize(kept);
  // Carries from the right through any nines: 9.996 with two decimals keeps "999", which turns to
  // "000", and the 1 put in front below makes it 10.00.
  for (size_t i = kept; roundUp && i-- > 0;) {
    roundUp = d.digits[i] == '9';
    d.digits[i] = roundUp ? '0' : static_cast<char>(d.digits[i] + 1);
  }
  if (roundUp) {
    d.digits.insert(0, 1, '1');
    ++d.integerLength;
  }

  std::string integer = d.digits.substr(0, static_cast<size_t>(d.integerLength));
  // All leading zeros go, even the only digit of 0, so that minIntegerDigits alone decides how
  // many come back.
  size_t firstSignificant = integer.find_first_not_of('0');
  integer.erase(0, firstSignificant == std::string::npos ? integer.size() : firstSignificant);
  if (integer.size() < static_cast<size_t>(p.minIntegerDigits))
    integer.insert(0, p.minIntegerDigits - integer.size(), '0');

  // Tested after rounding and on the decimals too, so -0.004 with "0.00" loses its sign while -0.5
  // with "0.0" keeps it.
  bool isZero = d.digits.find_first_not_of('0') == std::string::npos;
  std::string out = d.negative && !isZero ? "-" : "";
  out += integer;
  if (p.decimals > 0) {
    out += '.';
    out += d.digits.substr(static_cast<size_t>(d.integerLength));
  }
  return out;
}

std::optional<Pattern> PatternOrLog(std::string_view pattern) {
  auto p = ParsePattern(pattern);
  if (!p) oil::Log::Error("FormatNumber: unsupported pattern \"" + std::string(pattern) + "\"");
  return p;
}

// The pattern is checked before the value, so a bad one gives "?" even for NaN.
std::string FormatFloating(double value, int significantDigits, std::string_view pattern) {
  auto p = PatternOrLog(pattern);
  if (!p) return "?";
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return Render(FromScientific(value, significantDigits), *p);
}

}  // namespace

std::string FormatNumber(float value, std::string_view pattern) {
  // Widening a float to double is exact, so the cut to 7 digits still works on the float's own
  // value.
  return FormatFloating(value, FLOAT_DIGITS, pattern);
}

std::string FormatNumber(double value, std::string_view pattern) {
  return FormatFloating(value, DOUBLE_DIGITS, pattern);
}

std::string FormatNumber(int value, std::string_view pattern) {
  auto p = PatternOrLog(pattern);
  if (!p) return "?";
  return Render(FromInt(value), *p);
}
