/*
 * Writes and reads dates by walking the culture's pattern token by token. Both directions share
 * the same tokenizer and the same mapping from pattern letters to fields, so a change to the
 * pattern language must keep the two loops in step. Formatting splits a time into fields and
 * prints them, while parsing fills the fields from text, converts a 12-hour clock and validates
 * the result. No time zone is applied in either direction.
 */
#include "platform/device/CultureDateTime.h"

#include <cctype>

namespace oil {
namespace {

using namespace std::chrono;

// The zeros matter when parsing: a month or day absent from the pattern stays 0 and fails the
// final date check.
struct Fields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// A run of one pattern letter ("yyyy", "MM", "h"), or one literal character.
struct Token {
  char letter;  // 0 for a literal
  size_t width;
  std::string_view text;
};

bool IsField(char c) { return std::string_view("yMdHhmst").find(c) != std::string_view::npos; }

// at must lie inside the pattern. In "yyyy/MM", position 0 gives the letter y with width 4 and
// position 4 gives the literal "/". Each token has a width of at least 1, so the callers' loops
// end.
Token NextToken(std::string_view pattern, size_t at) {
  char c = pattern[at];
  size_t end = at + 1;
  if (!IsField(c)) return {0, 1, pattern.substr(at, 1)};
  while (end < pattern.size() && pattern[end] == c) ++end;
  return {c, end - at, pattern.substr(at, end - at)};
}

// Both hour letters share one field. The null result covers "t", which the callers handle before
// they dereference.
int* FieldOf(Fields& f, char letter) {
  switch (letter) {
    case 'y': return &f.year;
    case 'M': return &f.month;
    case 'd': return &f.day;
    case 'H':
    case 'h': return &f.hour;
    case 'm': return &f.minute;
    case 's': return &f.second;
    default: return nullptr;
  }
}

// Pads but never cuts: 7 at width 2 gives "07", and 2024 at width 2 stays "2024".
std::string Padded(int value, size_t width) {
  std::string digits = std::to_string(value);
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

// Reads width digits (a one-letter field: one or two) at `at`; -1 when there are none.
int ReadNumber(std::string_view text, size_t& at, size_t width) {
  // A single "h" accepts both "7" and "12", whereas "hh" insists on two digits.
  size_t most = width == 1 ? 2 : width;
  size_t end = at;
  while (end < text.size() && end - at < most &&
         std::isdigit(static_cast<unsigned char>(text[end])))
    ++end;
  // at has not moved yet, so a failed read leaves the caller's position unchanged.
  if (end == at || (width > 1 && end - at != width)) return -1;
  int value = 0;
  for (size_t i = at; i < end; ++i) value = value * 10 + (text[i] - '0');
  at = end;
  return value;
}

}  // namespace

std::string FormatDateTime(sys_seconds time, const CultureRules& rules) {
  // floor rounds towards the past, unlike a plain duration cast. One second before the epoch thus
  // falls on the previous day at 23:59:59 instead of giving a negative clock.
  auto dayPoint = floor<days>(time);
  year_month_day date{dayPoint};
  hh_mm_ss clock{time - dayPoint};
  Fields f{static_cast<int>(date.year()),
           static_cast<int>(static_cast<unsigned>(date.month())),
           static_cast<int>(static_cast<unsigned>(date.day())),
           static_cast<int>(clock.hours().count()),
           static_cast<int>(clock.minutes().count()),
           static_cast<int>(clock.seconds().count())};
  // Years outside four digits yield an empty string, which callers must tell from a real date.
  if (f.year < 1 || f.year > 9999) return "";
  std::string out;
  std::string_view pattern = rules.dateTimePattern;
  for (size_t at = 0; at < pattern.size();) {
    Token t = NextToken(pattern, at);
    at += t.width;
    if (t.letter == 0) {
      out += t.text;
    } else if (t.letter == 't') {
      out += f.hour < 12 ? rules.am : rules.pm;
    } else if (t.letter == 'h') {
      // On the 12-hour clock, hours 0 and 12 both show as 12, and 13 shows as 1.
      out += Padded(f.hour % 12 == 0 ? 12 : f.hour % 12, t.width);
    } else {
      out += Padded(*FieldOf(f, t.letter), t.width);
    }
  }
  return out;
}

std::optional<sys_seconds> ParseDateTime(std::string_view text, const CultureRules& rules) {
  Fields f;
  // Stays empty until a marker is read, which tells a missing marker from a morning one.
  std::optional<bool> afternoon;
  bool twelveHour = false;
  size_t in = 0;
  std::string_view pattern = rules.dateTimePattern;
  for (size_t at = 0; at < pattern.size();) {
    Token t = NextToken(pattern, at);
    at += t.width;
    if (t.letter == 0) {
      // in advances only over matched text and so never passes the end. At the end substr gives an
      // empty view, which differs from the literal and fails.
      if (text.substr(in, 1) != t.text) return std::nullopt;
      ++in;
    } else if (t.letter == 't') {
      if (StartsWithIgnoringAsciiCase(text.substr(in), rules.am)) {
        afternoon = false;
        in += rules.am.size();
      } else if (StartsWithIgnoringAsciiCase(text.substr(in), rules.pm)) {
        afternoon = true;
        in += rules.pm.size();
      } else {
        return std::nullopt;
      }
    } else {
      int value = ReadNumber(text, in, t.width);
      if (value < 0) return std::nullopt;
      *FieldOf(f, t.letter) = value;
      twelveHour = twelveHour || t.letter == 'h';
    }
  }
  // Text left over after the pattern is an error, not ignored.
  if (in != text.size()) return std::nullopt;
  if (twelveHour) {
    // A 12-hour time without its marker is ambiguous and refused, as are hours 0 and 13.
    if (f.hour < 1 || f.hour > 12 || !afternoon) return std::nullopt;
    // 12 in the morning becomes 0, 12 in the afternoon stays 12, and 1 in the afternoon becomes
    // 13.
    f.hour = f.hour % 12 + (*afternoon ? 12 : 0);
  }
  // Only upper limits are needed for the clock, as ReadNumber's negative result was already
  // refused. Month and day are left to date.ok(), which also rejects 30 February and must run
  // before the conversion to days.
  if (f.year < 1 || f.hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
  year_month_day date{year{f.year}, month{static_cast<unsigned>(f.month)},
                      day{static_cast<unsigned>(f.day)}};
  if (!date.ok()) return std::nullopt;
  return sys_days{date} + hours{f.hour} + minutes{f.minute} + seconds{f.second};
}

}  // namespace oil
