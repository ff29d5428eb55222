// The grid stage demo: the text map, then the stored maps in turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "demo/StageDemo.h"
#include "platform/core/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TextAsset.h"
#include "presentation/StageConstructer.h"
#include "support/TestWorld.h"

namespace oil::test {
namespace {

size_t DigitCells(const std::string& text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

TEST(StageDemo, BuildsTheTextMapThenEachStoredMap) {
  Log::StartRecording();
  TestWorldOptions o;
  o.width = 1080;
  o.height = 1920;
  TestWorld world(o);
  world.LoadScene("Scene/StageDemo");
  world.RunFrames(2);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Chip").size(),
            DigitCells(Assets::Load<TextAsset>("Stage/Demo").value()->text));
  EXPECT_EQ(StageConstructer::stageNext, Rect(-5.5f, -5.5f, 11, 11));
  ASSERT_EQ(StageConstructer::mapStatus.size(), 2u);
  // The stored maps were saved with carriage returns; they are as wide as they look.
  EXPECT_EQ(StageConstructer::mapStatus[0].sizeX, 11);
  EXPECT_EQ(StageConstructer::mapStatus[0].sizeY, 9);
  StageDemo* demo = GameObject::Find("Demo")->GetComponent<StageDemo>();
  for (int map : {0, 1, 0}) {
    world.RunFrames(180);
    EXPECT_EQ(demo->shownMap, map);
    const StageConstructer::Grid grid = StageConstructer::GetStage(map).value();
    world.RunFrames(1);  // the earlier chips go at the end of the frame that built these
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Chip").size(),
              static_cast<size_t>(std::count_if(grid.cells.begin(), grid.cells.end(),
                                                [](int v) { return v >= 0; })));
  }
  for (const LogLine& line : Log::Recorded()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  Log::StopRecording();
}

}  // namespace
}  // namespace oil::test
