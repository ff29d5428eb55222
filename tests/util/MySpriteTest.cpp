/*
 * Checks a sprite sheet animation: a pattern lists cells to show in turn, a table holds the
 * texture offset of a cell, and playing adds up time and moves the renderer's window. The first
 * tests look at the pattern and table alone; the later ones run frames in a world. Table and
 * pattern must both be set before Play, or the sprite stops itself and logs an error.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "support/TestWorld.h"
#include "util/MySprite.h"

namespace {

using oil::Vector2;

TEST(MySpriteTest, PingpongPatternDoesNotRepeatItsEnds) {
  MySprite s;
  s.setPatternPingpong(4, 0.1f);
  // Four cells take 2 * 4 - 2 = 6 steps, since 0 and 3 are shown once a round; limit is 6 * 0.1 =
  // 0.6 s.
  EXPECT_EQ(s.animePattern, (std::vector<int>{0, 1, 2, 3, 2, 1}));
  EXPECT_FLOAT_EQ(s.limit, 0.6f);
  EXPECT_FLOAT_EQ(s.interval, 0.1f);
  s.setPatternPingpong(2, 0.5f);
  EXPECT_EQ(s.animePattern, (std::vector<int>{0, 1}));
  EXPECT_FLOAT_EQ(s.limit, 1.0f);
  s.setPattern(3, 0.25f);
  EXPECT_EQ(s.animePattern, (std::vector<int>{0, 1, 2}));
  EXPECT_FLOAT_EQ(s.limit, 0.75f);
}

TEST(MySpriteTest, GridCellsCountRowsFromTheTop) {
  MySprite s;
  s.setTableByGrid(4, 2);
  ASSERT_EQ(s.offsetTable.size(), 8u);
  struct Case {
    int cell;
    Vector2 offset;
  };
  // A cell is 0.25 wide and 0.5 high. Offsets count from the bottom, so cell 3 in the top row has
  // y 0.5 and cell 4, which starts the bottom row, has y 0.
  for (const Case& c :
       {Case{0, {0, 0.5f}}, Case{3, {0.75f, 0.5f}}, Case{4, {0, 0}}, Case{7, {0.75f, 0}}}) {
    EXPECT_EQ(s.offsetTable[static_cast<size_t>(c.cell)], c.offset) << "cell " << c.cell;
  }
  EXPECT_EQ(s.patternScale, Vector2(0.25f, 0.5f));
}

TEST(MySpriteTest, PlayingMovesTheRendererWindowAndStopKeepsTheCell) {
  oil::test::TestWorld world;  // 1/60 s a frame
  oil::GameObject* obj = world.scene().CreateObject("Sheet");
  auto* ren = obj->AddComponent<oil::MeshRenderer>();
  auto* sprite = obj->AddComponent<MySprite>();
  // The renderer is added first, and the sprite already holds it when AddComponent returns.
  ASSERT_EQ(sprite->cmpRen.Get(), ren);
  sprite->setTableByGrid(2, 2);
  sprite->setPatternPingpong(4, 0.1f);  // cells 0 1 2 3 2 1
  sprite->Play();

  world.RunFrames(15);  // 0.25 s: step 2, cell 2 (bottom left)
  EXPECT_EQ(ren->uvRect, oil::Rect(0, 0, 0.5f, 0.5f));
  world.RunFrames(12);  // 0.45 s: step 4, cell 2 again on the way back
  EXPECT_EQ(ren->uvRect, oil::Rect(0, 0, 0.5f, 0.5f));
  world.RunFrames(9);  // 0.6 s wraps to 0: cell 0 (top left)
  EXPECT_NEAR(sprite->count, 0.0f, 1e-4f);
  EXPECT_EQ(ren->uvRect, oil::Rect(0, 0.5f, 0.5f, 0.5f));

  // Another 12 frames are 0.2 s, enough to leave cell 0 if time still ran.
  sprite->Stop();
  world.RunFrames(12);
  EXPECT_EQ(ren->uvRect, oil::Rect(0, 0.5f, 0.5f, 0.5f));
}

TEST(MySpriteTest, PlayingWithoutAPatternOrWithACellOutsideTheTableStopsWithAnError) {
  oil::test::TestWorld world;
  oil::GameObject* obj = world.scene().CreateObject("Sheet");
  obj->AddComponent<oil::MeshRenderer>();
  auto* sprite = obj->AddComponent<MySprite>();
  oil::Log::StartRecording();
  sprite->Play();
  world.RunFrames(1);
  EXPECT_FALSE(sprite->IsPlay);
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error, "plays without a pattern"));

  sprite->setTableByGrid(1, 1);
  sprite->setPattern(2, 0.1f);
  // 0.15 s is inside step 1 of 0.1 s and one frame more stays below the limit of 0.2 s, so cell 1
  // is asked for while the table has only cell 0.
  sprite->count = 0.15f;
  sprite->Play();
  world.RunFrames(1);
  EXPECT_FALSE(sprite->IsPlay);
  EXPECT_TRUE(oil::Log::Contains(oil::LogLevel::Error, "shows cell 1 of a table of 1"));
  oil::Log::StopRecording();
}

}  // namespace
