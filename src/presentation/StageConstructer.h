#pragma once
// Builds a level out of a character grid: each cell names one of ten chip templates by a
// digit, and an instance of that template is placed at the cell's position in a grid on the
// x-y or the x-z plane. A single map comes from a text map; a numbered set of maps comes from
// one multi-map text into a compact byte store. The grid in use and its bounding rectangles
// are published in the static fields.
//
// Text map: one row a line (row 0 first, carriage returns dropped), one column a character;
// a final line feed ends the last row. Multi-map text: ".Map" starts a map, ".End" ends the
// file, empty lines are skipped, any other line is a row. Cells: ' ' is -1 (empty), '0'..'9'
// chips 0..9, any other character -2 (empty); rows shorter than the map are padded with
// empty cells. Input is outside data and read within the limits below; a violation is an
// error naming the source and the line.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Result.h"
#include "platform/core/Vector.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "platform/scene/TextAsset.h"

// A chip number per cell, indexed [column, row]; negative cells are empty.
struct StageGrid {
  int sizeX = 0, sizeY = 0;
  std::vector<int32_t> cells;  // row by row: cells[x + y * sizeX]
  StageGrid() = default;
  StageGrid(int columns, int rows, int32_t fill)
      : sizeX(columns), sizeY(rows), cells(static_cast<size_t>(columns) * rows, fill) {}
  int32_t& operator()(int x, int y) { return cells[x + static_cast<size_t>(y) * sizeX]; }
  int32_t operator()(int x, int y) const { return cells[x + static_cast<size_t>(y) * sizeX]; }
};

// One map of the byte store.
struct MapStatus {
  uint16_t sizeX = 0;
  uint16_t sizeY = 0;
  uint32_t Offset = 0;
};

// The maps of a multi-map text.
struct StageStore {
  std::vector<MapStatus> mapStatus;
  std::vector<int8_t> mapData;
};

class StageConstructer : public oil::Behaviour {
 public:
  static constexpr int PLANE_MODE_XY = 0;
  static constexpr int PLANE_MODE_XZ = 1;
  static constexpr int CHIP_MAX = 10;
  static constexpr std::string_view chipTable = " 0123456789";
  // Bounds on outside input.
  static constexpr size_t MAX_TEXT_BYTES = size_t{4} * 1024 * 1024;
  static constexpr int MAX_GRID_SIDE = 1024;
  static constexpr size_t MAX_STORE_CELLS = size_t{4} * 1024 * 1024;
  static constexpr size_t MAX_MAPS = 4096;

  using Grid = StageGrid;
  using MapStore = StageStore;

  // Set on the behaviour.
  std::vector<std::shared_ptr<oil::Template>> ChipPrefab =
      std::vector<std::shared_ptr<oil::Template>>(CHIP_MAX);
  std::shared_ptr<oil::TextAsset> stage1st;
  std::shared_ptr<oil::TextAsset> stageData;
  float GridSizeX = 1, GridSizeY = 1;
  int PlaneMode = PLANE_MODE_XY;

  // Shared.
  inline static std::array<std::shared_ptr<oil::Template>, CHIP_MAX> chipPrefab;
  inline static std::array<std::string, CHIP_MAX> chipName;
  inline static float gridSizeX = 1, gridSizeY = 1;
  inline static int planeMode = PLANE_MODE_XY;
  inline static Grid stage;
  inline static oil::Vector3 origin;
  inline static oil::Rect stageEdge;
  inline static oil::Rect stageNext;
  inline static std::vector<MapStatus> mapStatus;
  inline static std::vector<int8_t> mapData;

  static void Describe(oil::TypeBuilder<StageConstructer>& t);

  // The value of one cell character.
  static int32_t CellValue(char c);
  // The two formats; `source` names the input in errors.
  static oil::Result<Grid> ParseTextMap(std::string_view text, const std::string& source);
  static oil::Result<MapStore> ParseMultiMap(std::string_view text, const std::string& source);

  // Loads the template at `res` into chip slot `idx`, named `nam`.
  static oil::Status SetChip(int idx, const std::string& res, const std::string& nam);
  // Replaces the byte store; on an error the store is kept as it was.
  static oil::Status ReadData(const oil::TextAsset& text, const std::string& source = "stage data");
  static oil::Status ReadData(const std::string& resName);
  static oil::Result<Grid> GetStage(int stageNumber);
  static oil::Status Build(const oil::TextAsset& text, const std::string& source = "stage map");
  static oil::Status Build(const Grid& grid);
  static oil::Status Build(int stageNumber);
  // Places the chips of `stage`; nothing is placed when a cell names an empty chip slot.
  static oil::Status Build();

 protected:
  void Start() override;
};
