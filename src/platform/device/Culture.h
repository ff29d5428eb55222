#pragma once
// The device's current culture: how numbers, dates and times are written and in which order
// strings sort. A desktop program takes it from the environment, each concern from its own
// variable: LC_ALL first, then LC_NUMERIC (decimal separator), LC_TIME (date-time form) or
// LC_COLLATE (string order), then LANG. "C", "POSIX" and an unset environment give the
// invariant culture; so does a locale the engine has no rules for (logged as information).
//
// The rules are the engine's own, so the result does not depend on which locales the
// system has generated.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/CultureTable.h"

namespace oil {

class Culture {
 public:
  using Lookup = const char* (*)(const char* variable);

  // One culture for every concern: "de_DE.UTF-8", "de-DE", "ja", "C"...; none when unknown.
  static std::optional<Culture> Named(std::string_view localeName);
  static Culture Invariant();
  // The culture Tags() writes: one tag for every concern, or three ("de-DE,ja-JP,en-US").
  static std::optional<Culture> FromTags(std::string_view tags);
  // The culture the environment asks for, read through lookup (getenv by default).
  static Culture FromEnvironment(Lookup lookup = nullptr);

  // The culture in force: the one set with SetCurrent, else the environment's, read once.
  static const Culture& Current();
  static void SetCurrent(const Culture& culture);
  // Forgets SetCurrent: the next Current() reads the environment again.
  static void ResetCurrent();

  std::string_view DecimalSeparator() const { return numbers_->decimalSeparator; }
  // Negative, zero or positive as a sorts before, with or after b in this culture's order.
  int Compare(std::string_view a, std::string_view b) const;
  // The default text form of a date and time, to the second, and its strict inverse.
  std::string FormatDateTime(std::chrono::sys_seconds time) const;
  std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view text) const;

  // "de-DE", or "numbers de-DE, dates ja-JP, order en-US" when the concerns differ;
  // "invariant" for the invariant culture.
  std::string Describe() const;
  // A short form that FromTags reads back: "de-DE", "de-DE,ja-JP,en-US", "C".
  std::string Tags() const;

 private:
  Culture(const CultureRules& numbers, const CultureRules& times, const CultureRules& order)
      : numbers_(&numbers), times_(&times), order_(&order) {}

  const CultureRules* numbers_;
  const CultureRules* times_;
  const CultureRules* order_;
  static std::optional<Culture> current_;
};

}  // namespace oil
