#pragma once
// A date and time to the second written and read in a culture's pattern (see CultureRules).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/CultureTable.h"

namespace oil {

// Years outside 1..9999 have no four-digit form: the result is "".
std::string FormatDateTime(std::chrono::sys_seconds time, const CultureRules& rules);
// The strict inverse: every field as the pattern writes it (a one-letter field also takes two
// digits), a real calendar date, nothing before or after. None for anything else.
std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view text,
                                                      const CultureRules& rules);

}  // namespace oil
