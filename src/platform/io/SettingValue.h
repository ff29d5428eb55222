#pragma once
// One stored setting: a 32-bit int, a float or a UTF-8 string. A key holds exactly one of them.
#include <cstdint>
#include <string>
#include <variant>

namespace oil {

using SettingValue = std::variant<std::int32_t, float, std::string>;

}  // namespace oil
