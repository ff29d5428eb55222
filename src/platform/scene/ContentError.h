#pragma once
// Errors in content files name the file, the place in it (a JSON pointer) and what was
// expected there.
#include <string>

namespace oil {

inline std::string ContentError(const std::string& file, const std::string& place,
                                const std::string& problem) {
  return file + ": " + (place.empty() ? "/" : place) + ": " + problem;
}

}  // namespace oil
