#pragma once
// On-screen numbers from custom patterns: "#0", "00", "0.0", "#0.0", "00.0", "0.00", "#0.00"
// and any other pattern of optional '#', then one or more '0', then optionally '.' and one or
// more '0'. The count of '0' before the point is the minimum number of integer digits, the
// count after it the exact number of decimals; '.' is the decimal separator.
//
// Rounding is half away from zero on the decimal digits of the value, taken first to the
// precision its type carries (7 significant digits for float, 15 for double) so that a float
// like 2.675f, stored as 2.67499995, still shows "2.68" with "0.00". A value that rounds to
// zero is written without a minus sign. NaN and infinities are written "NaN", "Infinity"
// and "-Infinity".
//
// A pattern outside that form is a programming error: the result is "?" and an error naming
// the pattern is logged.
#include <string>
#include <string_view>

std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(int value, std::string_view pattern);
