// The culture's readers on any text: a locale name finds rules or none; a date-time that
// parses writes back to a text that parses to the same time; the string order is a strict
// order (a string equals itself, and swapping two strings flips the sign).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/device/Culture.h"

namespace {

constexpr std::string_view CULTURES[] = {"C",     "en_US", "de_DE", "ja_JP", "fr_FR",
                                         "ko_KR", "fi_FI", "sv_SE", "zh_TW", "es_ES"};

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  oil::Culture culture = *oil::Culture::Named(CULTURES[data[0] % std::size(CULTURES)]);
  size_t cut = rest.find('\n');
  std::string_view a = rest.substr(0, cut);
  std::string_view b = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);

  (void)oil::Culture::Named(a);
  if (auto time = culture.ParseDateTime(a)) {
    if (culture.ParseDateTime(culture.FormatDateTime(*time)) != time) std::abort();
  }
  if (culture.Compare(a, a) != 0 || culture.Compare(b, b) != 0) std::abort();
  if (Sign(culture.Compare(a, b)) != -Sign(culture.Compare(b, a))) std::abort();
  if ((culture.Compare(a, b) == 0) != (a == b)) std::abort();
  return 0;
}
