#include "widgets/MyScroll.h"

#include "platform/core/Log.h"

OIL_REGISTER_COMPONENT(MyScroll)

void MyScroll::AddLine(const std::string& mes) {
  size_t from = 0;
  while (true) {
    size_t end = mes.find('\n', from);
    std::string line = mes.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (!line.empty()) oil::Log::Info(line);
    lines_.push_back(std::move(line));
    if (end == std::string::npos) break;
    from = end + 1;
  }
}
