/*
 * Holds the shared stage settings and turns a grid of chip numbers into placed objects. Start
 * copies the component's fields into the static state, so the component that starts last decides
 * it for all. Every Build overload ends in the one without parameters: a text is parsed to a grid,
 * a stage number is unpacked from the byte store, and the grid becomes `stage` before placement.
 * Chips, grid size, plane mode and origin must therefore be set before a Build. Errors travel back
 * as a Status, and only Start logs them.
 */
#include "presentation/StageConstructer.h"

#include "platform/core/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"

using oil::Error;
using oil::Result;
using oil::Status;

void StageConstructer::Describe(oil::TypeBuilder<StageConstructer>& t) {
  t.Field("ChipPrefab", &StageConstructer::ChipPrefab)
      .Field("stage1st", &StageConstructer::stage1st)
      .Field("stageData", &StageConstructer::stageData)
      .Field("GridSizeX", &StageConstructer::GridSizeX)
      .Field("GridSizeY", &StageConstructer::GridSizeY)
      .Field("PlaneMode", &StageConstructer::PlaneMode);
}
OIL_REGISTER_COMPONENT(StageConstructer)

namespace {

std::string TemplateName(const oil::Template& t) {
  return t.root().value("name", std::string("GameObject"));
}

void LogIfFailed(const Status& s) {
  if (!s) oil::Log::Error(s.error());
}

}  // namespace

void StageConstructer::Start() {
  if (ChipPrefab.size() > static_cast<size_t>(CHIP_MAX))
    oil::Log::Error(gameObject().name + ": StageConstructer has " +
                    std::to_string(ChipPrefab.size()) + " chip slots; only the first " +
                    std::to_string(CHIP_MAX) + " are used");
  for (int i = 0; i < CHIP_MAX; ++i) {
    // Slots beyond a shorter list are emptied, so no template of an earlier component survives.
    // With three templates, slots 3 to 9 are null and a cell naming chip 5 makes Build fail.
    chipPrefab[i] = i < static_cast<int>(ChipPrefab.size()) ? ChipPrefab[i] : nullptr;
    chipName[i] = chipPrefab[i] ? TemplateName(*chipPrefab[i]) : "";
  }
  planeMode = PlaneMode;
  gridSizeX = GridSizeX;
  gridSizeY = GridSizeY;
  origin = transform().position();
  // Both steps come after the copying above, because Build reads the static chips, plane, grid
  // size and origin. The stage data only fills the store and places nothing.
  if (stageData) LogIfFailed(ReadData(*stageData, gameObject().name + " stageData"));
  if (stage1st) LogIfFailed(Build(*stage1st, gameObject().name + " stage1st"));
}

// The slot is written only after the index check and the load have succeeded, so a failure leaves
// the old chip and name in place.
Status StageConstructer::SetChip(int idx, const std::string& res, const std::string& nam) {
  if (idx < 0 || idx >= CHIP_MAX)
    return Error{"chip slot " + std::to_string(idx) + " is outside 0.." +
                 std::to_string(CHIP_MAX - 1)};
  auto loaded = oil::Assets::Load<oil::Template>(res);
  if (!loaded) return Error{loaded.error()};
  chipPrefab[idx] = loaded.value();
  chipName[idx] = nam;
  return {};
}

Status StageConstructer::ReadData(const oil::TextAsset& text, const std::string& source) {
  auto store = ParseMultiMap(text.text, source);
  if (!store) return Error{store.error()};
  // The two parts are replaced together, because each Offset in mapStatus points into the mapData
  // of the same parse.
  mapStatus = std::move(store->mapStatus);
  mapData = std::move(store->mapData);
  return {};
}

Status StageConstructer::ReadData(const std::string& resName) {
  auto text = oil::Assets::Load<oil::TextAsset>(resName);
  if (!text) return Error{text.error()};
  return ReadData(*text.value(), resName);
}

Result<StageConstructer::Grid> StageConstructer::GetStage(int stageNumber) {
  if (stageNumber < 0 || stageNumber >= static_cast<int>(mapStatus.size()))
    return Error{"stage " + std::to_string(stageNumber) + " does not exist; the stage data holds " +
                 std::to_string(mapStatus.size()) + " maps"};
  const MapStatus& s = mapStatus[stageNumber];
  Grid grid(s.sizeX, s.sizeY, -1);
  for (int y = 0; y < s.sizeY; ++y)
    for (int x = 0; x < s.sizeX; ++x) {
      // Cells lie row by row from the map's Offset: with Offset 20 and 5 columns, cell (3, 2) is
      // at 20 + 3 + 2 * 5 = 33.
      const int8_t cell = mapData[s.Offset + x + y * s.sizeX];  // a signed cell value, no byte
      grid(x, y) = cell;
    }
  return grid;
}

Status StageConstructer::Build(const oil::TextAsset& text, const std::string& source) {
  auto grid = ParseTextMap(text.text, source);
  if (!grid) return Error{grid.error()};
  return Build(grid.value());
}

Status StageConstructer::Build(const Grid& grid) {
  // The grid is stored before it is checked, so after a failed Build `stage` already holds the new
  // grid.
  stage = grid;
  return Build();
}

Status StageConstructer::Build(int stageNumber) {
  auto grid = GetStage(stageNumber);
  if (!grid) return Error{grid.error()};
  return Build(grid.value());
}

Status StageConstructer::Build() {
  if (planeMode != PLANE_MODE_XY && planeMode != PLANE_MODE_XZ)
    return Error{"plane mode " + std::to_string(planeMode) + " is neither x-y (0) nor x-z (1)"};
  const int W = stage.sizeX, R = stage.sizeY;
  // Every chip must have its template before any is placed, so a bad map builds nothing.
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < R; ++y) {
      const int32_t v = stage(x, y);
      if (v >= 0 && (v >= CHIP_MAX || !chipPrefab[v]))
        return Error{"stage cell [" + std::to_string(x) + ", " + std::to_string(y) +
                     "] names chip " + std::to_string(v) + ", which has no template"};
    }
  const float sx = gridSizeX, sy = gridSizeY;
  const float halfW = W / 2.0f, halfR = R / 2.0f;
  const bool xy = planeMode == PLANE_MODE_XY;
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < R; ++y) {
      const int32_t v = stage(x, y);
      if (v < 0) continue;
      // Columns are centred on the origin and chips sit at cell centres: 4 columns of size 1
      // around x = 0 land at -1.5, -0.5, 0.5 and 1.5. Rows are centred the same way on the x-z
      // plane, but on the x-y plane they rise from the origin, the first at 0.5.
      const float px = origin.x + (x - halfW) * sx + sx / 2;
      const oil::Vector3 at = xy ? oil::Vector3{px, origin.y + y * sy + sy / 2, origin.z}
                                 : oil::Vector3{px, origin.y, origin.z + (y - halfR) * sy + sy / 2};
      auto made = oil::Instantiate(*chipPrefab[v], at, oil::Quaternion::identity());
      // Chips placed before a failure here stay in the scene, and the two rectangles keep their
      // former values.
      if (!made) return Error{made.error()};
      if (xy) made.value()->name = chipName[v];
    }
  const float left = origin.x - halfW * sx + sx / 2;
  const float right = origin.x + (halfW - 1) * sx + sx / 2;
  const float bottom = xy ? origin.y + sy / 2 : origin.z - halfR * sy + sy / 2;
  const float top = xy ? origin.y + (R - 1) * sy + sy / 2 : origin.z + (halfR - 1) * sy + sy / 2;
  // stageEdge joins the centres of the outermost cells and stageNext their outer borders: the 4
  // columns above give x = -1.5 with width 3, and x = -2 with width 4. On the x-z plane the
  // rectangle's second axis is world z.
  stageEdge = {left, bottom, right - left, top - bottom};
  stageNext = {left - sx / 2, bottom - sy / 2, right - left + sx, top - bottom + sy};
  return {};
}
