// Reading the two grid formats from outside text, within bounds.
#include <algorithm>

#include "presentation/StageConstructer.h"

using oil::Error;
using oil::Result;

namespace {

// The lines of a text split at line feeds, each without its carriage returns. A final line
// feed ends the last line rather than starting an empty one.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    std::erase(line, '\r');
    lines.push_back(std::move(line));
    // Steps over the line feed. Without one, end is the text size, so start passes it and the loop
    // ends. "a\n\nb" gives three lines, the middle one empty.
    start = end + 1;
  }
  return lines;
}

// Takes an index counted from 0 and prints the line number counted from 1.
std::string At(const std::string& source, size_t lineIndex) {
  return source + " line " + std::to_string(lineIndex + 1) + ": ";
}

std::string TooLong(const std::string& source, size_t lineIndex, size_t length) {
  return At(source, lineIndex) + "a row of " + std::to_string(length) +
         " cells is wider than the limit of " + std::to_string(StageConstructer::MAX_GRID_SIDE);
}

// Runs before any splitting, so an oversized text is refused before its lines are copied. The true
// it returns carries no information; callers test only for an error.
Result<bool> CheckSize(std::string_view text, const std::string& source) {
  if (text.size() > StageConstructer::MAX_TEXT_BYTES)
    return Error{source + ": " + std::to_string(text.size()) + " bytes is more than the limit of " +
                 std::to_string(StageConstructer::MAX_TEXT_BYTES)};
  return true;
}

}  // namespace

int32_t StageConstructer::CellValue(char c) {
  // The blank stands first in chipTable, so the position less one is the value: ' ' at 0 gives -1,
  // and '7' at 8 gives 7.
  const size_t at = chipTable.find(c);
  return at == std::string_view::npos ? -2 : static_cast<int32_t>(at) - 1;
}

// Goes over the lines twice: first to check the limits and find the widest row, then to fill a
// grid that starts out as -1. An empty line counts as a row here, unlike in ParseMultiMap, and an
// empty text gives a 0 by 0 grid without an error. "12" above "3" gives 2 columns and 2 rows, with
// cell (1, 1) left at -1.
Result<StageConstructer::Grid> StageConstructer::ParseTextMap(std::string_view text,
                                                              const std::string& source) {
  if (auto ok = CheckSize(text, source); !ok) return Error{ok.error()};
  const std::vector<std::string> lines = SplitLines(text);
  if (lines.size() > static_cast<size_t>(MAX_GRID_SIDE))
    return Error{At(source, MAX_GRID_SIDE) + "more than " + std::to_string(MAX_GRID_SIDE) +
                 " rows"};
  size_t width = 0;
  for (size_t y = 0; y < lines.size(); ++y) {
    if (lines[y].size() > static_cast<size_t>(MAX_GRID_SIDE))
      return Error{TooLong(source, y, lines[y].size())};
    width = std::max(width, lines[y].size());
  }
  // Cells past the end of a shorter line are empty, as the text shows them.
  Grid grid(static_cast<int>(width), static_cast<int>(lines.size()), -1);
  for (size_t y = 0; y < lines.size(); ++y)
    for (size_t x = 0; x < lines[y].size(); ++x)
      grid(static_cast<int>(x), static_cast<int>(y)) = CellValue(lines[y][x]);
  return grid;
}

// Collects rows until a marker line, then lets close turn them into one entry of the store.
// Markers are matched by their beginning, so anything may follow ".Map" on its line. Rows standing
// before the first ".Map" form a map of their own.
Result<StageConstructer::MapStore> StageConstructer::ParseMultiMap(std::string_view text,
                                                                   const std::string& source) {
  if (auto ok = CheckSize(text, source); !ok) return Error{ok.error()};
  MapStore store;
  std::vector<std::string> rows;  // of the map being collected
  size_t width = 0;
  size_t firstRowLine = 0;
  // Closes the collected map, padding short rows with empty cells so that every row holds
  // exactly sizeX cells when it is read back.
  auto close = [&](bool evenEmpty, size_t lineIndex) -> Result<bool> {
    // A ".Map" line or the end of the text drops a map without rows, so a leading ".Map" adds
    // nothing. ".End" passes true and stores even a 0 by 0 map, which takes a stage number.
    if (!evenEmpty && (rows.empty() || width == 0)) {
      rows.clear();
      width = 0;
      return true;
    }
    if (store.mapStatus.size() >= MAX_MAPS)
      return Error{At(source, lineIndex) + "more than " + std::to_string(MAX_MAPS) + " maps"};
    // Neither side exceeds MAX_GRID_SIDE by now, so the product is at most 1024 * 1024 and both
    // sides fit in uint16_t.
    const size_t cells = width * rows.size();
    if (store.mapData.size() + cells > MAX_STORE_CELLS)
      return Error{At(source, lineIndex) + "the maps hold more than " +
                   std::to_string(MAX_STORE_CELLS) + " cells"};
    // The entry must be added before the cells, because the current size of mapData is the map's
    // Offset. After a single 3 by 2 map, the next Offset is 6.
    store.mapStatus.push_back({static_cast<uint16_t>(width), static_cast<uint16_t>(rows.size()),
                               static_cast<uint32_t>(store.mapData.size())});
    for (const std::string& row : rows) {
      for (char c : row) store.mapData.push_back(static_cast<int8_t>(CellValue(c)));
      // A row of 2 cells in a map 5 wide gets three -1 cells here. GetStage relies on this, since
      // it finds rows by multiplying with sizeX.
      store.mapData.insert(store.mapData.end(), width - row.size(), int8_t{-1});
    }
    rows.clear();
    width = 0;
    return true;
  };

  const std::vector<std::string> lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.starts_with(".Map")) {
      if (auto ok = close(false, i); !ok) return Error{ok.error()};
    } else if (line.starts_with(".End")) {
      if (auto ok = close(true, i); !ok) return Error{ok.error()};
      // Leaves at once, so lines after ".End" are neither read nor checked.
      return store;
    } else if (!line.empty()) {
      if (line.size() > static_cast<size_t>(MAX_GRID_SIDE))
        return Error{TooLong(source, i, line.size())};
      // Remembers where the map began, because the error for too many rows names that line and not
      // the one that went over the limit.
      if (rows.empty()) firstRowLine = i;
      if (rows.size() == static_cast<size_t>(MAX_GRID_SIDE))
        return Error{At(source, firstRowLine) + "the map has more than " +
                     std::to_string(MAX_GRID_SIDE) + " rows"};
      rows.push_back(line);
      width = std::max(width, line.size());
    }
  }
  // A file without ".End" still keeps its last map.
  if (auto ok = close(false, lines.empty() ? 0 : lines.size() - 1); !ok) return Error{ok.error()};
  // An empty text arrives here too and gives a store without maps, for which GetStage refuses
  // every number.
  return store;
}
