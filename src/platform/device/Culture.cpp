/*
 * Combines three sets of rules, one each for numbers, dates and sorting, into a culture that may
 * mix locales. The sets come from a locale name, from a tag list or from the environment, and
 * formatting, parsing and comparing are passed on to the date and collation functions with the
 * matching set. A culture holds only pointers to its rules. One current culture is shared by the
 * whole program and created on first use.
 */
#include "platform/device/Culture.h"

#include <cstdlib>
#include <set>

#include "platform/core/Log.h"
#include "platform/device/CultureCollation.h"
#include "platform/device/CultureDateTime.h"

namespace oil {
namespace {

const char* Getenv(const char* variable) { return std::getenv(variable); }

// The rules for one concern: its locale name from the environment, or the invariant rules
// (with one note per name the engine has no rules for).
const CultureRules& RulesFor(Culture::Lookup lookup, const char* category,
                             std::set<std::string>& noted) {
  // The first variable with a non-empty value settles the matter. If its locale is unknown, the
  // invariant rules apply and the later variables are not tried.
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = lookup(variable);
    if (!value || !*value) continue;
    if (const CultureRules* rules = FindRules(value)) return *rules;
    // insert reports whether the entry is new: an unknown LC_ALL is met once for each of the three
    // concerns but logged once.
    if (noted.insert(std::string(variable) + "=" + value).second)
      Log::Info(std::string("no culture rules for ") + variable + "=\"" + value +
                "\"; numbers, dates and sorting follow the invariant culture");
    return InvariantRules();
  }
  return InvariantRules();
}

std::string TagOf(const CultureRules& rules) {
  return rules.tag.empty() ? "invariant" : std::string(rules.tag);
}

}  // namespace

std::optional<Culture> Culture::Named(std::string_view localeName) {
  const CultureRules* rules = FindRules(localeName);
  if (!rules) return std::nullopt;
  return Culture(*rules, *rules, *rules);
}

std::optional<Culture> Culture::FromTags(std::string_view tags) {
  // For "de-DE,ja-JP,en-US" the commas are at 5 and 11. With no comma, first + 1 wraps round to 0,
  // which does no harm because second is then unused.
  size_t first = tags.find(','), second = tags.find(',', first + 1);
  if (first == std::string_view::npos) return Named(tags);
  // One comma or more than two is malformed; a list names either one culture or exactly three.
  if (second == std::string_view::npos || tags.find(',', second + 1) != std::string_view::npos)
    return std::nullopt;
  const CultureRules* numbers = FindRules(tags.substr(0, first));
  const CultureRules* times = FindRules(tags.substr(first + 1, second - first - 1));
  const CultureRules* order = FindRules(tags.substr(second + 1));
  // A single unknown tag rejects the whole list, so no concern silently falls back.
  if (!numbers || !times || !order) return std::nullopt;
  return Culture(*numbers, *times, *order);
}

Culture Culture::Invariant() {
  return Culture(InvariantRules(), InvariantRules(), InvariantRules());
}

Culture Culture::FromEnvironment(Lookup lookup) {
  if (!lookup) lookup = Getenv;
  std::set<std::string> noted;
  const CultureRules& numbers = RulesFor(lookup, "LC_NUMERIC", noted);
  const CultureRules& times = RulesFor(lookup, "LC_TIME", noted);
  return Culture(numbers, times, RulesFor(lookup, "LC_COLLATE", noted));
}

std::optional<Culture> Culture::current_;

void Culture::SetCurrent(const Culture& culture) { current_ = culture; }
void Culture::ResetCurrent() { current_.reset(); }

const Culture& Culture::Current() {
  // Later changes to the environment go unnoticed until ResetCurrent. The returned reference
  // points into current_, so copy the culture if it must survive SetCurrent or ResetCurrent.
  if (!current_) current_ = FromEnvironment();
  return *current_;
}

int Culture::Compare(std::string_view a, std::string_view b) const {
  return CollationCompare(a, b, order_->lettersAfterZ);
}

std::string Culture::FormatDateTime(std::chrono::sys_seconds time) const {
  // The oil:: prefix reaches the free function; the bare name would find this member.
  return oil::FormatDateTime(time, *times_);
}

std::optional<std::chrono::sys_seconds> Culture::ParseDateTime(std::string_view text) const {
  return oil::ParseDateTime(text, *times_);
}

std::string Culture::Describe() const {
  // Compares addresses, not contents: concerns count as equal when they share one rules object.
  if (numbers_ == times_ && times_ == order_) return TagOf(*numbers_);
  return "numbers " + TagOf(*numbers_) + ", dates " + TagOf(*times_) + ", order " + TagOf(*order_);
}

std::string Culture::Tags() const {
  // The invariant rules have an empty tag, written as "C" so that no part of the list is blank.
  auto tag = [](const CultureRules* r) { return r->tag.empty() ? "C" : std::string(r->tag); };
  if (numbers_ == times_ && times_ == order_) return tag(numbers_);
  return tag(numbers_) + "," + tag(times_) + "," + tag(order_);
}

}  // namespace oil
