#pragma once
// The browser build's C++ library (emscripten 3.1.6's libc++) lacks three C++20 pieces the
// code uses: std::bit_cast and std::from_chars and std::to_chars for floating point. The web
// build gives this header to every file, ahead of the file's own includes; it adds them with
// their standard contracts (to_chars without a precision writes the shortest text that reads
// back to the same value). Nothing includes it by name.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

namespace oil_gaps {

template <class T>
from_chars_result FromChars(const char* first, const char* last, T& value) {
  // No leading space or plus sign, and no hexadecimal prefix: "0x1" reads as 0.
  if (first == last || *first == ' ' || *first == '\t' || *first == '\n' || *first == '+')
    return {first, errc::invalid_argument};
  std::string text(first, last);
  const char* digits = text.c_str() + (text[0] == '-' ? 1 : 0);
  if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    text.resize(digits - text.c_str() + 1);
  char* end = nullptr;
  errno = 0;
  T read =
      is_same_v<T, float> ? strtof(text.c_str(), &end) : static_cast<T>(strtod(text.c_str(), &end));
  if (end == text.c_str()) return {first, errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE && (read == 0 || isinf(read))) return {stop, errc::result_out_of_range};
  value = read;
  return {stop, errc{}};
}

inline to_chars_result Put(char* first, char* last, const char* text) {
  const size_t n = strlen(text);
  if (n > static_cast<size_t>(last - first)) return {last, errc::value_too_large};
  memcpy(first, text, n);
  return {first + n, errc{}};
}

template <class T>
bool ReadsBack(const char* text, T value) {
  T back = is_same_v<T, float> ? strtof(text, nullptr) : static_cast<T>(strtod(text, nullptr));
  return back == value || isnan(value);
}

// The fewest digits that read back to `value` in `style` ("%.*e", "%.*f" or "%.*g").
template <class T>
void ShortestIn(char (&text)[512], T value, const char* style, int most) {
  for (int precision = 0; precision <= most; ++precision) {
    snprintf(text, sizeof text, style, precision, static_cast<double>(value));
    if (ReadsBack(text, value)) return;
  }
}

// The shortest text of the fixed and the scientific forms, fixed where they tie, as
// to_chars without a format writes; with a format, the shortest in that form.
template <class T>
to_chars_result Shortest(char* first, char* last, T value, const char* style) {
  char fixed[512], scientific[512];
  if (strcmp(style, "%.*g") != 0) {
    ShortestIn(fixed, value, style, strcmp(style, "%.*f") == 0 ? 400 : 17);
    return Put(first, last, fixed);
  }
  if (isinf(value) || isnan(value))
    return Put(first, last,
               signbit(value) ? (isnan(value) ? "-nan" : "-inf") : (isnan(value) ? "nan" : "inf"));
  ShortestIn(scientific, value, "%.*e", 17);
  ShortestIn(fixed, value, "%.*f", 400);
  return Put(first, last, strlen(fixed) <= strlen(scientific) ? fixed : scientific);
}

inline const char* Style(chars_format format) {
  return format == chars_format::fixed        ? "%.*f"
         : format == chars_format::scientific ? "%.*e"
                                              : "%.*g";
}

}  // namespace oil_gaps

inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return oil_gaps::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return oil_gaps::FromChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return oil_gaps::Shortest(first, last, value, "%.*g");
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return oil_gaps::Shortest(first, last, value, "%.*g");
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  return oil_gaps::Shortest(first, last, value, oil_gaps::Style(format));
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  char text[512];
  snprintf(text, sizeof text, oil_gaps::Style(format), precision, value);
  return oil_gaps::Put(first, last, text);
}

}  // namespace std
