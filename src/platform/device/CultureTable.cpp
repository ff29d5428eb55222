/*
 * Finds the number, date-time and letter rules of a culture in a table fixed at compile time. A
 * locale name is first turned into a lower-case tag with hyphens; that tag is compared whole with
 * the entries, and only if none matches by its language alone, where the order of the table
 * decides. What the functions return refers to constants that last as long as the program, so
 * callers may keep it.
 */
#include "platform/device/CultureTable.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace oil {
namespace {

constexpr CultureRules INVARIANT{"", ".", "MM/dd/yyyy HH:mm:ss", "AM", "PM", U""};

// The first entry of a language is the one its bare name ("de", "en") stands for.
constexpr std::array KNOWN{
    CultureRules{"en-US", ".", "M/d/yyyy h:mm:ss tt", "AM", "PM", U""},
    CultureRules{"en-GB", ".", "dd/MM/yyyy HH:mm:ss", "am", "pm", U""},
    CultureRules{"en-AU", ".", "d/MM/yyyy h:mm:ss tt", "am", "pm", U""},
    CultureRules{"en-CA", ".", "yyyy-MM-dd h:mm:ss tt", "a.m.", "p.m.", U""},
    CultureRules{"ja-JP", ".", "yyyy/MM/dd H:mm:ss", "午前", "午後", U""},
    CultureRules{"de-DE", ",", "dd.MM.yyyy HH:mm:ss", "AM", "PM", U""},
    CultureRules{"de-AT", ",", "dd.MM.yyyy HH:mm:ss", "AM", "PM", U""},
    CultureRules{"de-CH", ".", "dd.MM.yyyy HH:mm:ss", "AM", "PM", U""},
    CultureRules{"fr-FR", ",", "dd/MM/yyyy HH:mm:ss", "AM", "PM", U""},
    CultureRules{"fr-CA", ",", "yyyy-MM-dd HH:mm:ss", "a.m.", "p.m.", U""},
    CultureRules{"es-ES", ",", "dd/MM/yyyy H:mm:ss", "a. m.", "p. m.", U""},
    CultureRules{"it-IT", ",", "dd/MM/yyyy HH:mm:ss", "AM", "PM", U""},
    CultureRules{"pt-BR", ",", "dd/MM/yyyy HH:mm:ss", "AM", "PM", U""},
    CultureRules{"pt-PT", ",", "dd/MM/yyyy HH:mm:ss", "da manhã", "da tarde", U""},
    CultureRules{"nl-NL", ",", "d-M-yyyy HH:mm:ss", "a.m.", "p.m.", U""},
    CultureRules{"ru-RU", ",", "dd.MM.yyyy H:mm:ss", "AM", "PM", U""},
    CultureRules{"pl-PL", ",", "dd.MM.yyyy HH:mm:ss", "AM", "PM", U""},
    CultureRules{"sv-SE", ",", "yyyy-MM-dd HH:mm:ss", "fm", "em", U"åäö"},
    CultureRules{"fi-FI", ",", "d.M.yyyy H.mm.ss", "ap.", "ip.", U"åäö"},
    CultureRules{"da-DK", ",", "dd-MM-yyyy HH:mm:ss", "AM", "PM", U"æøå"},
    CultureRules{"nb-NO", ",", "dd.MM.yyyy HH:mm:ss", "a.m.", "p.m.", U"æøå"},
    CultureRules{"id-ID", ",", "dd/MM/yyyy HH.mm.ss", "AM", "PM", U""},
    CultureRules{"ko-KR", ".", "yyyy-MM-dd tt h:mm:ss", "오전", "오후", U""},
    CultureRules{"zh-CN", ".", "yyyy/M/d H:mm:ss", "上午", "下午", U""},
    CultureRules{"zh-TW", ".", "yyyy/M/d tt hh:mm:ss", "上午", "下午", U""},
};

// "de_DE.UTF-8@euro" -> "de-de"; "no" (the older name of Norwegian Bokmål) -> "nb".
std::string NormalisedTag(std::string_view name) {
  // A missing '.' or '@' gives npos, the largest value, so the minimum is the mark that comes
  // first, or the whole name when neither is there.
  name = name.substr(0, std::min(name.find('.'), name.find('@')));
  std::string tag;
  for (char c : name)
    tag += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "no_NO" has become "no-no" by now and ends as "nb-no", which matches its entry whole.
  if (tag == "no" || tag.starts_with("no-")) tag.replace(0, 2, "nb");
  return tag;
}

// Only the table's tag is lowered here, so the second argument must be lower case already. Lengths
// count too: "de" does not equal "de-DE".
bool SameTag(std::string_view rulesTag, std::string_view lowerTag) {
  return std::equal(
      rulesTag.begin(), rulesTag.end(), lowerTag.begin(), lowerTag.end(),
      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

const CultureRules& InvariantRules() { return INVARIANT; }

const CultureRules* FindRules(std::string_view localeName) {
  std::string tag = NormalisedTag(localeName);
  // "C.UTF-8" also arrives as "c", since its encoding has been cut off.
  if (tag == "c" || tag == "posix") return &INVARIANT;
  for (const CultureRules& rules : KNOWN)
    if (SameTag(rules.tag, tag)) return &rules;
  // A known language with an unlisted region lands here: "de-li" gives "de" and so the rules of
  // de-DE.
  std::string language = tag.substr(0, tag.find('-'));
  if (language.empty()) return nullptr;
  for (const CultureRules& rules : KNOWN)
    if (SameTag(rules.tag.substr(0, rules.tag.find('-')), language)) return &rules;
  return nullptr;
}

}  // namespace oil
