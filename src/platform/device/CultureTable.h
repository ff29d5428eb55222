#pragma once
// What the engine knows of each culture it can follow: number, date-time and ordering rules
// for the languages and regions a player is likely to run, without the system's locale files.
#include <string>
#include <string_view>

namespace oil {

struct CultureRules {
  std::string_view tag;  // "de-DE"; "" for the invariant culture
  std::string_view decimalSeparator;
  // The default date-and-time form: yyyy, MM/M, dd/d, HH/H (24 h), hh/h (12 h), mm, ss and
  // tt (the am/pm designator) stand for their fields; every other character is itself.
  std::string_view dateTimePattern;
  std::string_view am, pm;
  // Letters that this culture's alphabet puts after z, in order (lower case).
  std::u32string_view lettersAfterZ;
};

const CultureRules& InvariantRules();
// The rules for a locale name as the environment writes it ("de_DE.UTF-8", "de_AT@euro",
// "ja_JP") or as a tag ("de-DE", "ja"): the exact language and region, else the language's
// main region. "C", "POSIX" and their variants name the invariant culture. Null when unknown.
const CultureRules* FindRules(std::string_view localeName);

}  // namespace oil
