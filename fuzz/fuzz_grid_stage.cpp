// The grid stage reader: the same bytes as a text map and as multi-map data. Every map the
// store directory names must lie inside the byte store, as the stage builder reads it back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "presentation/StageConstructer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  auto grid = StageConstructer::ParseTextMap(text, "fuzz");
  if (grid) {
    const StageConstructer::Grid& g = grid.value();
    if (g.cells.size() != static_cast<size_t>(g.sizeX) * g.sizeY) __builtin_trap();
    if (g.sizeX > StageConstructer::MAX_GRID_SIDE || g.sizeY > StageConstructer::MAX_GRID_SIDE)
      __builtin_trap();
    for (int32_t v : g.cells)
      if (v < -2 || v > 9) __builtin_trap();
  } else if (grid.error().empty()) {
    __builtin_trap();
  }

  auto store = StageConstructer::ParseMultiMap(text, "fuzz");
  if (store) {
    size_t end = 0;
    for (const MapStatus& s : store->mapStatus) {
      if (s.Offset != end) __builtin_trap();
      end = s.Offset + static_cast<size_t>(s.sizeX) * s.sizeY;
      if (end > store->mapData.size()) __builtin_trap();
    }
    if (end != store->mapData.size()) __builtin_trap();
  } else if (store.error().empty()) {
    __builtin_trap();
  }
  return 0;
}
