// The services configuration reader (leaderboard, achievement and advert ids) on any text:
// a configuration or an error that names the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/ServicesConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto parsed = ServicesConfig::Parse(text, "Services.json");
  if (!parsed && parsed.error().rfind("Services.json", 0) != 0) __builtin_trap();
  return 0;
}
