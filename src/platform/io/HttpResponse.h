#pragma once
// What a finished HTTP request brought back.
#include <cstdint>
#include <string>
#include <vector>

namespace oil {

struct HttpResponse {
  int statusCode = 0;
  std::vector<std::uint8_t> body;
  std::string contentType;  // as the server sent it, "" when it sent none
};

}  // namespace oil
