// Grid stages: both formats (with carriage returns), the byte store, placing chips, bounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/StageConstructer.h"
#include "support/TestWorld.h"

namespace oil::test {
namespace {

using Grid = StageConstructer::Grid;

// Columns of a grid, each as its rows top to bottom: [[x0y0, x0y1], [x1y0, x1y1]].
std::vector<std::vector<int>> ByColumn(const Grid& g) {
  // A grid of zero width gives an empty outer vector, which is what the "nothing" case below
  // expects.
  std::vector<std::vector<int>> out(g.sizeX);
  for (int x = 0; x < g.sizeX; ++x)
    for (int y = 0; y < g.sizeY; ++y) out[x].push_back(g(x, y));
  return out;
}

// In the expected cells a digit has its own value, a space or a missing cell is -1 and another
// character is -2, so "#0x" reads as -2, 0, -2.
struct TextMapCase {
  const char* name;
  const char* text;
  std::vector<std::vector<int>> columns;
};

TEST(StageTextMap, ReadsRowsAndColumns) {
  const std::vector<TextMapCase> cases = {
      {"one line", "1 2", {{1}, {-1}, {2}}},
      {"a final line feed ends the row", "1 2\n", {{1}, {-1}, {2}}},
      {"carriage returns are dropped", "12\r\n34\r\n", {{1, 3}, {2, 4}}},
      {"a lone carriage return line", "1\r\n\r\n2\r\n", {{1, -1, 2}}},
      {"short lines are padded empty", "123\n4", {{1, 4}, {2, -1}, {3, -1}}},
      {"other characters are empty", "#0x", {{-2}, {0}, {-2}}},
      {"nothing", "", {}},
  };
  for (const TextMapCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto grid = StageConstructer::ParseTextMap(c.text, "test");
    // A failed ASSERT leaves the whole test, so value() is not reached on an error and the cases
    // after it do not run.
    ASSERT_TRUE(grid.ok()) << grid.error();
    EXPECT_EQ(ByColumn(grid.value()), c.columns);
  }
}

// The cells of the maps lie one after another, row by row, and Offset is the index of a map's
// first cell. In "two maps" the 2x2 map fills cells 0 to 3, so the second map starts at 4.
struct MultiMapCase {
  const char* name;
  const char* text;
  std::vector<std::tuple<int, int, int>> maps;  // sizeX, sizeY, Offset
  std::vector<int> cells;
};

TEST(StageMultiMap, ReadsTheDirectoryAndTheCells) {
  // Empty lines are skipped here, whereas in a text map an empty line between rows is a row of -1.
  // A map without rows leaves no entry when the next .Map follows, but .End stores it: {0, 0, 1}
  // has no cells and starts after the one cell stored before it.
  const std::vector<MultiMapCase> cases = {
      {"two maps", ".Map\n12\n34\n.Map\n5\n.End\n", {{2, 2, 0}, {1, 1, 4}}, {1, 2, 3, 4, 5}},
      {"carriage returns",
       ".Map 0\r\n12\r\n34\r\n.Map 1\r\n5\r\n.End\r\n",
       {{2, 2, 0}, {1, 1, 4}},
       {1, 2, 3, 4, 5}},
      {"empty lines are skipped", ".Map\n\n12\n\n34\n.End", {{2, 2, 0}}, {1, 2, 3, 4}},
      {"short rows are padded empty", ".Map\n123\n4\n.End\n", {{3, 2, 0}}, {1, 2, 3, 4, -1, -1}},
      {"an empty map before .Map is dropped", ".Map\n.Map\n7\n.End\n", {{1, 1, 0}}, {7}},
      {".End closes even an empty map", ".Map\n7\n.Map\n.End\n", {{1, 1, 0}, {0, 0, 1}}, {7}},
      {"nothing after .End counts", ".Map\n7\n.End\n.Map\n8\n", {{1, 1, 0}}, {7}},
      {"the last map stays without .End", ".Map\n78\n", {{2, 1, 0}}, {7, 8}},
  };
  for (const MultiMapCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = StageConstructer::ParseMultiMap(c.text, "test");
    ASSERT_TRUE(store.ok()) << store.error();
    std::vector<std::tuple<int, int, int>> maps;
    for (const auto& s : store->mapStatus)
      maps.emplace_back(s.sizeX, s.sizeY, static_cast<int>(s.Offset));
    EXPECT_EQ(maps, c.maps);
    // The copy turns the cells into ints, the element type of the expected list.
    EXPECT_EQ(std::vector<int>(store->mapData.begin(), store->mapData.end()), c.cells);
  }
}

// The text is a std::string because some cases are put together at run time, and the error is only
// a part because the message may go on after it.
struct MalformedCase {
  const char* name;
  std::string text;
  std::string error;  // a part of the message
};

TEST(StageInput, OutsideTheLimitsIsAnErrorNamingTheLine) {
  // Each input is just one past its limit: 1025 cells in a row here, and 1025 lines from the loop
  // below, whose <= runs once more than MAX_GRID_SIDE.
  const std::string wide(StageConstructer::MAX_GRID_SIDE + 1, '0');
  std::string tall;
  for (int i = 0; i <= StageConstructer::MAX_GRID_SIDE; ++i) tall += "0\n";
  const std::vector<MalformedCase> cases = {
      {"a wide text row", "00\n" + wide + "\n", "map line 2: a row of 1025 cells is wider"},
      {"too many text rows", tall, "map line 1025: more than 1024 rows"},
      {"a wide map row", ".Map\n0\n0\n" + wide, "map line 4: a row of 1025 cells is wider"},
      {"too many map rows", ".Map\n\n" + tall, "map line 3: the map has more than 1024 rows"},
      {"too much text", std::string(StageConstructer::MAX_TEXT_BYTES + 1, ' '),
       "map: 4194305 bytes is more than the limit"},
  };
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The opening ".Map" decides which parser a case goes to, so a text map case must not begin
    // with it.
    const bool multi = c.text.starts_with(".Map");
    std::string error = multi ? StageConstructer::ParseMultiMap(c.text, "map").error()
                              : StageConstructer::ParseTextMap(c.text, "map").error();
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(StageInput, TooManyMapsIsAnError) {
  std::string text;
  // The <= writes 4097 maps of 7 bytes each, 28679 bytes in all, so the text stays far below
  // MAX_TEXT_BYTES and only the number of maps is over its limit.
  for (size_t i = 0; i <= StageConstructer::MAX_MAPS; ++i) text += ".Map\n1\n";
  auto store = StageConstructer::ParseMultiMap(text, "maps");
  ASSERT_FALSE(store.ok());
  EXPECT_NE(store.error().find("more than 4096 maps"), std::string::npos) << store.error();
}

// A world with the three demo chips in slots 0 to 2, built around the origin.
class StageBuild : public ::testing::Test {
 protected:
  // StageConstructer keeps its settings in static members that outlive a test, so the slots,
  // origin, cell size and plane are set again each time. The stored maps, stageEdge and stageNext
  // are not reset here; a test must fill them itself before it reads them.
  void SetUp() override {
    for (int i = 0; i < StageConstructer::CHIP_MAX; ++i) StageConstructer::chipPrefab[i].reset();
    ASSERT_TRUE(StageConstructer::SetChip(0, "PreFab/Stage/Wall", "Wall").ok());
    ASSERT_TRUE(StageConstructer::SetChip(1, "PreFab/Stage/Drop", "One").ok());
    ASSERT_TRUE(StageConstructer::SetChip(2, "PreFab/Stage/BigDrop", "Two").ok());
    StageConstructer::origin = {};
    StageConstructer::gridSizeX = StageConstructer::gridSizeY = 1;
    StageConstructer::planeMode = StageConstructer::PLANE_MODE_XY;
  }
  // This runs before world_ is destroyed, so the static slots let go of the templates while the
  // world still exists.
  void TearDown() override {
    for (auto& p : StageConstructer::chipPrefab) p.reset();
  }
  // Finds chips by tag, so a template needs the tag "Chip" to be counted. The tests index the
  // result in build order: along a row first, then row by row.
  std::vector<GameObject*> Chips() { return GameObject::FindGameObjectsWithTag("Chip"); }
  TestWorld world_;
};

TEST_F(StageBuild, OneLineBuildsTwoChipsTwoCellsApart) {
  ASSERT_TRUE(StageConstructer::Build(TextAsset("1 2")).ok());
  std::vector<GameObject*> chips = Chips();
  ASSERT_EQ(chips.size(), 2u);
  EXPECT_EQ(chips[0]->name, "One");
  EXPECT_EQ(chips[1]->name, "Two");
  // Three columns of size 1 around 0 stand at -1, 0 and 1; rows rise from the origin.
  EXPECT_EQ(chips[0]->transform().position(), Vector3(-1, 0.5f, 0));
  // The height 0.5 is the middle of a row of size 1 that starts at the origin.
  EXPECT_EQ(chips[1]->transform().position(), Vector3(1, 0.5f, 0));
  // stageEdge joins the centres of the outer cells, x from -1 to 1 with no height for a single
  // row, while stageNext takes in the full cells, x from -1.5 to 1.5 and y from 0 to 1.
  EXPECT_EQ(StageConstructer::stageEdge, Rect(-1, 0.5f, 2, 0));
  EXPECT_EQ(StageConstructer::stageNext, Rect(-1.5f, 0, 3, 1));
}

TEST_F(StageBuild, TheXzPlaneCentresRowsAndKeepsTemplateNames) {
  StageConstructer::planeMode = StageConstructer::PLANE_MODE_XZ;
  StageConstructer::origin = {10, 0, 0};
  ASSERT_TRUE(StageConstructer::Build(TextAsset("1\r\n0\r\n")).ok());
  std::vector<GameObject*> chips = Chips();
  ASSERT_EQ(chips.size(), 2u);
  // In this plane the chips are called after their templates; the names "One" and "Wall" given to
  // SetChip show only in the XY plane.
  EXPECT_EQ(chips[0]->name, "StageDrop");
  // Two rows of size 1 centred on z = 0 stand at -0.5 and 0.5, the first text row at the lower z.
  // The single column stands on the origin's x of 10.
  EXPECT_EQ(chips[0]->transform().position(), Vector3(10, 0, -0.5f));
  EXPECT_EQ(chips[1]->name, "StageWall");
  EXPECT_EQ(chips[1]->transform().position(), Vector3(10, 0, 0.5f));
  // The y and height of the Rect hold z here: from -0.5 over a length of 1.
  EXPECT_EQ(StageConstructer::stageEdge, Rect(10, -0.5f, 0, 1));
}

TEST_F(StageBuild, StoredMapsBuildByNumber) {
  ASSERT_TRUE(
      StageConstructer::ReadData(TextAsset(".Map\r\n12\r\n34\r\n.Map\r\n5\r\n.End\r\n")).ok());
  auto grid = StageConstructer::GetStage(0);
  ASSERT_TRUE(grid.ok());
  EXPECT_EQ(ByColumn(grid.value()), (std::vector<std::vector<int>>{{1, 3}, {2, 4}}));
  EXPECT_EQ(ByColumn(StageConstructer::GetStage(1).value()), (std::vector<std::vector<int>>{{5}}));
  // Maps are numbered from 0, so with two maps stored 2 is the first number past the end.
  auto beyond = StageConstructer::GetStage(2);
  ASSERT_FALSE(beyond.ok());
  EXPECT_EQ(beyond.error(), "stage 2 does not exist; the stage data holds 2 maps");
  EXPECT_FALSE(StageConstructer::Build(-1).ok());
}

TEST_F(StageBuild, AChipWithoutTemplateBuildsNothing) {
  // The cell is given as column, then row, both from 0: the 3 is the third character of the second
  // line. The first row names chips 0 and 1, which do have templates, yet none of them may be left
  // in the scene.
  Status s = StageConstructer::Build(TextAsset("0 1\n  3\n"));
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error(), "stage cell [2, 1] names chip 3, which has no template");
  EXPECT_TRUE(Chips().empty());
}

TEST_F(StageBuild, AnUnknownPlaneBuildsNothingAndKeepsTheEdge) {
  ASSERT_TRUE(StageConstructer::Build(TextAsset("1")).ok());
  const Rect edge = StageConstructer::stageEdge;
  StageConstructer::planeMode = 2;
  // "11" is wider than the "1" built before, so a build that got part of the way would show in the
  // edge or in the number of chips.
  EXPECT_FALSE(StageConstructer::Build(TextAsset("11")).ok());
  EXPECT_EQ(StageConstructer::stageEdge, edge);
  EXPECT_EQ(Chips().size(), 1u);
}

TEST_F(StageBuild, ABadMultiMapKeepsTheStore) {
  ASSERT_TRUE(StageConstructer::ReadData(TextAsset(".Map\n12\n.End\n")).ok());
  Status s = StageConstructer::ReadData(
      TextAsset(".Map\n" + std::string(StageConstructer::MAX_GRID_SIDE + 1, '1')), "Stage/Bad");
  ASSERT_FALSE(s.ok());
  EXPECT_EQ(s.error().rfind("Stage/Bad line 2: ", 0), 0u) << s.error();
  EXPECT_EQ(StageConstructer::mapStatus.size(), 1u);
  EXPECT_EQ(StageConstructer::mapData.size(), 2u);
}

TEST_F(StageBuild, AMissingAssetIsAnError) {
  EXPECT_FALSE(StageConstructer::ReadData("Stage/NoSuchMap").ok());
  // The Wall template exists, so it is the slot number 10 that is refused; below, slot 0 is valid
  // and it is the template that cannot be found.
  EXPECT_FALSE(StageConstructer::SetChip(10, "PreFab/Stage/Wall", "Wall").ok());
  EXPECT_FALSE(StageConstructer::SetChip(0, "PreFab/Stage/NoSuchChip", "Wall").ok());
}

}  // namespace
}  // namespace oil::test
