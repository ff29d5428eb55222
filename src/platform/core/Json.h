#pragma once
// The content format is JSON; this is the one place that names the library's type.
#include <nlohmann/json.hpp>

namespace oil {
using Json = nlohmann::json;
}  // namespace oil
