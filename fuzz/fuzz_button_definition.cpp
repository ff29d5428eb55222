// The button definition grammar of menus and dialogs: one entry a line.
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "widgets/MyCanvas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  oil::Log::printLevel = oil::LogLevel::Error;
  std::stringstream text(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> btn;
  for (std::string line; std::getline(text, line);) btn.push_back(line);

  MyCanvas::Definition def = MyCanvas::Definition::Parse(btn);
  // Every entry belongs to one row, and the rows' tables stay in step.
  if (def.rowCount.size() != def.rowHeight.size()) __builtin_trap();
  if (std::accumulate(def.rowCount.begin(), def.rowCount.end(), size_t{0}) != def.entries.size())
    __builtin_trap();
  for (const MyCanvas::Entry& e : def.entries) {
    if (e.icon != MyCanvas::ICON::CENTER && e.label.empty() && !e.key.empty()) __builtin_trap();
    if (e.separator && !e.rowEnd) __builtin_trap();
    (void)MyCanvas::IconName(e.key);
  }
  return 0;
}
