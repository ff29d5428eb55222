/*
 * Builds a Culture from three sets of rules, for numbers, dates and order, and compares, formats
 * and parses by them. The names come from the environment, from one locale name or from the text
 * Tags writes, and FindRules resolves them. A Culture keeps only the addresses of its rules, so
 * those must outlive it. The culture in force is filled in by the first Current() and stays until
 * SetCurrent or ResetCurrent.
 */
#include "platform/device/Culture.h"

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/device/CultureCollation.h"
#include "platform/device/CultureDateTime.h"

namespace oil {
namespace {

const char* Getenv(const char* variable) { return std::getenv(variable); }

// Each locale name the engine has no rules for, with the concerns that fall back for it.
using Unknown = std::map<std::string, std::vector<std::string>>;

// The rules for one concern: its locale name from the environment, or the invariant rules.
const CultureRules& RulesFor(Culture::Lookup lookup, const char* category, const char* concern,
                             Unknown& unknown) {
  // The first variable that is set and not empty decides, even when its name is unknown: an
  // unknown LC_ALL gives the invariant rules although LANG may name a known culture.
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = lookup(variable);
    if (!value || !*value) continue;
    if (const CultureRules* rules = FindRules(value)) return *rules;
    // The variable is part of the key, so an unknown LC_ALL gathers all three concerns under one
    // entry and is logged once.
    unknown[std::string(variable) + "=\"" + value + "\""].push_back(concern);
    return InvariantRules();
  }
  return InvariantRules();
}

// One note per unknown name, naming only what follows the invariant culture because of it.
void NoteUnknown(const Unknown& unknown) {
  for (const auto& [setting, concerns] : unknown) {
    std::string which;
    // Joins the concerns as "numbers", "numbers and order" or "numbers, dates and order".
    for (size_t i = 0; i < concerns.size(); ++i)
      which += (i == 0 ? "" : i + 1 == concerns.size() ? " and " : ", ") + concerns[i];
    Log::Info("no culture rules for " + setting + "; " + which +
              (concerns.size() == 1 ? " follows" : " follow") + " the invariant culture");
  }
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
  // Without a comma, first + 1 wraps round to 0; the next line returns before second is used.
  size_t first = tags.find(','), second = tags.find(',', first + 1);
  if (first == std::string_view::npos) return Named(tags);
  // Only exactly two commas pass: two tags or four give none.
  if (second == std::string_view::npos || tags.find(',', second + 1) != std::string_view::npos)
    return std::nullopt;
  const CultureRules* numbers = FindRules(tags.substr(0, first));
  // In "de-DE,ja-JP,en-US" the commas are at 5 and 11, so this takes 5 characters from position 6.
  const CultureRules* times = FindRules(tags.substr(first + 1, second - first - 1));
  const CultureRules* order = FindRules(tags.substr(second + 1));
  if (!numbers || !times || !order) return std::nullopt;
  return Culture(*numbers, *times, *order);
}

Culture Culture::Invariant() {
  return Culture(InvariantRules(), InvariantRules(), InvariantRules());
}

Culture Culture::FromEnvironment(Lookup lookup) {
  if (!lookup) lookup = Getenv;
  Unknown unknown;
  const CultureRules& numbers = RulesFor(lookup, "LC_NUMERIC", "numbers", unknown);
  const CultureRules& times = RulesFor(lookup, "LC_TIME", "dates", unknown);
  const CultureRules& order = RulesFor(lookup, "LC_COLLATE", "order", unknown);
  NoteUnknown(unknown);
  return Culture(numbers, times, order);
}

std::optional<Culture> Culture::current_;

void Culture::SetCurrent(const Culture& culture) { current_ = culture; }
void Culture::ResetCurrent() { current_.reset(); }

const Culture& Culture::Current() {
  if (!current_) current_ = FromEnvironment();
  return *current_;
}

int Culture::Compare(std::string_view a, std::string_view b) const {
  return CollationCompare(a, b, order_->lettersAfterZ);
}

std::string Culture::FormatDateTime(std::chrono::sys_seconds time) const {
  return oil::FormatDateTime(time, *times_);
}

std::optional<std::chrono::sys_seconds> Culture::ParseDateTime(std::string_view text) const {
  return oil::ParseDateTime(text, *times_);
}

std::string Culture::Describe() const {
  // Compares addresses, so the short form appears only when all concerns share one rules object.
  if (numbers_ == times_ && times_ == order_) return TagOf(*numbers_);
  return "numbers " + TagOf(*numbers_) + ", dates " + TagOf(*times_) + ", order " + TagOf(*order_);
}

std::string Culture::Tags() const {
  // The invariant tag is empty, so "C" stands in for it, a name FindRules knows.
  auto tag = [](const CultureRules* r) { return r->tag.empty() ? "C" : std::string(r->tag); };
  if (numbers_ == times_ && times_ == order_) return tag(numbers_);
  return tag(numbers_) + "," + tag(times_) + "," + tag(order_);
}

}  // namespace oil
