// Scoring and plain bursts in the real scene: effects, waves, chains, tokens and the combo log.
#include <gtest/gtest.h>

#include <algorithm>

#include "BurstTestWorld.h"
#include "game/BurstScore.h"
#include "game/OilBurst.h"
#include "game/ScoreEffect.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"

namespace oil::test {
namespace {

// Each test sets up drops in a BurstTestWorld, bursts one by hand and steps frames to follow what
// comes of it. A scoring burst adds to comboScore and the combo log at once, while Game::score
// waits for the token to land. The burst effect, found by its tag, carries the wave that can set
// off further drops and raise the combo. A burst drop is gone after its frame, so tests that look
// at it later hold a Ref. The constant turns seconds of game time into frames.
constexpr int kFramesPerSecond = 60;

// Compares whole lines, so a longer line that merely contains the text is not counted.
int Count(const std::vector<LogLine>& lines, const std::string& text) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; }));
}

TEST(Burst, ScoringBurstLogsAndCarriesItsPointsInAToken) {
  BurstTestWorld world;
  Oil* drop = world.Drop(2.0f, 0, 0);
  world.RunFrames(1);
  drop->Burst(true, true);

  // The drop can still be read here because no frame has run since the burst; after the next one
  // the pointer is dead.
  EXPECT_TRUE(drop->IsBurst);
  EXPECT_EQ(Game::comboScore, 9);
  ASSERT_FALSE(world.ComboLog().empty());
  EXPECT_EQ(world.ComboLog().back(), "9p (+0.4cm) 2.0cm");
  EXPECT_EQ(Game::score, 0) << "points are added only when the token lands";
  world.RunFrames(1);
  EXPECT_EQ(world.scene().FindObjectsOfType<Oil>().size(), 0u);
  std::vector<ScoreEffect*> tokens = world.scene().FindObjectsOfType<ScoreEffect>();
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0]->pts, 9);
  GameObject* effect = world.scene().FindWithTag("Burst");
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->GetComponent<OilBurst>()->flgChain);
}

// Two tokens half a second apart: the score rises twice, each time when a token lands.
TEST(Burst, ScoreRisesOnlyAsEachTokenLands) {
  BurstTestWorld world;
  Oil* first = world.Drop(2.0f, -2, 0);
  Oil* second = world.Drop(2.6f, 2, 0);  // 1.0 above the level: 39 points
  world.RunFrames(1);
  first->Burst(true, true);
  world.RunFrames(30);
  second->Burst(true, true);

  int flight = static_cast<int>(ScoreEffect::TERM_TO_SCORE * kFramesPerSecond);
  // Thirty frames of the first flight have already run, so this stops two frames before its
  // landing. The four frames that follow cross it, leaving two frames of slack on either side.
  world.RunFrames(flight - 30 - 2);
  EXPECT_EQ(Game::score, 0);
  world.RunFrames(4);
  EXPECT_EQ(Game::score, 9);
  // The first token is now two frames past its landing. 26 more frames bring the second, started
  // 30 later, to two frames before its own; the next four add 39 to 9.
  world.RunFrames(30 - 4);
  EXPECT_EQ(Game::score, 9);
  world.RunFrames(4);
  EXPECT_EQ(Game::score, 48);
  EXPECT_EQ(world.scene().FindObjectsOfType<ScoreEffect>().size(), 0u);
  EXPECT_EQ(Game::txtScore->text, "48/1000");
}

TEST(Burst, WaveSetsOffBigDropsOnlyAndRaisesTheChain) {
  BurstTestWorld world;
  Oil* start = world.Drop(4.0f, 0, 0);
  // Weak handles: a burst drop is removed at the end of its frame.
  Ref<Oil> big = world.Drop(3.0f, 3.5f, 0);     // reached by the ring late in its second
  Ref<Oil> small = world.Drop(2.5f, -1.5f, 0);  // covered at once, but below burstPossibleSize
  world.RunFrames(1);
  start->Burst(true, true);
  world.RunFrames(2);
  ASSERT_TRUE(small && big);
  EXPECT_FALSE(small->IsBurst);
  EXPECT_FALSE(big->IsBurst);
  EXPECT_EQ(Game::combo, 1);

  // The ring needs most of a second to reach the big drop. At 3.0 that drop equals
  // burstPossibleSize, so the limit itself is enough to burst.
  world.RunFrames(kFramesPerSecond);
  EXPECT_FALSE(big) << "burst and removed";
  ASSERT_TRUE(small);
  EXPECT_FALSE(small->IsBurst);
  EXPECT_EQ(Game::combo, 2);
  // The second link scores 3.0 x 2 = 6.0 against 1.6.
  EXPECT_EQ(world.ComboLog().back(), "426p (+4.4cm) 3.0cm x 2 = 6.0cm");
}

// Two waves reach the drop between them in the same frame: it bursts and counts once.
TEST(Burst, DropReachedByTwoWavesInOneFrameCountsOnce) {
  BurstTestWorld world;
  Oil* left = world.Drop(4.0f, -4, 0);
  Oil* right = world.Drop(4.0f, 4, 0);
  Ref<Oil> middle = world.Drop(3.0f, 0, 0);
  world.RunFrames(1);
  // Recording must start before the bursts, or the combo lines they cause would be missed.
  Log::StartRecording();
  left->Burst(true, true);
  right->Burst(true, true);
  world.RunFrames(kFramesPerSecond + 5);
  Log::StopRecording();

  EXPECT_FALSE(middle) << "burst and removed";
  EXPECT_EQ(Game::combo, 2);
  EXPECT_EQ(Count(Log::Recorded(), "COMBO = 2"), 1);
  EXPECT_EQ(Count(Log::Recorded(), "COMBO = 3"), 0);
  // Both outer drops score as first links, 4.0 - 1.6 = 2.4 each. Only the middle one is doubled:
  // 3.0 x 2 - 1.6 = 4.4.
  int each = BurstScore::Points(4.0f - 1.6f);
  EXPECT_EQ(Game::comboScore, 2 * each + BurstScore::Points(3.0f * 2 - 1.6f));
}

struct PitchCase {
  int combo;
  float pitch;
};

class BurstPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(BurstPitch, RisesATenthPerLinkUpToAnOctave) {
  BurstTestWorld world;
  Oil* drop = world.Drop(3.0f, 0, 0);
  world.RunFrames(1);
  // Set before the burst, since the pitch comes from the combo: 4 gives 1.4, and 15 stays at the
  // 2.0 that 10 already reaches.
  Game::combo = GetParam().combo;
  drop->Burst(true, true);
  world.RunFrames(1);
  GameObject* effect = world.scene().FindWithTag("Burst");
  ASSERT_NE(effect, nullptr);
  EXPECT_FLOAT_EQ(effect->GetComponent<AudioSource>()->pitch(), GetParam().pitch);
}

INSTANTIATE_TEST_SUITE_P(Links, BurstPitch,
                         ::testing::Values(PitchCase{1, 1.1f}, PitchCase{4, 1.4f},
                                           PitchCase{10, 2.0f}, PitchCase{15, 2.0f}));

TEST(Burst, PlainBurstScoresNothingAndItsEffectRemovesItself) {
  BurstTestWorld world;
  Oil* drop = world.Drop(1.0f, 0, 0);
  world.RunFrames(1);
  drop->Burst(false, false);
  world.RunFrames(1);
  GameObject* effect = world.scene().FindWithTag("Burst");
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->GetComponent<OilBurst>()->flgChain);
  EXPECT_FLOAT_EQ(effect->GetComponent<AudioSource>()->pitch(), 1);
  EXPECT_EQ(Game::comboScore, 0);
  EXPECT_TRUE(world.scene().FindObjectsOfType<ScoreEffect>().empty());
  // RunUntilNoBurst returns -1 if the effect outlasts its frame limit, so a positive count proves
  // that it ended.
  EXPECT_GT(world.RunUntilNoBurst(), 0);
}

// The chain's total is written once, in the first frame without a burst effect.
TEST(Burst, ChainTotalFollowsTheLastEffect) {
  BurstTestWorld world;
  Oil* drop = world.Drop(2.0f, 0, 0);
  world.RunFrames(1);
  // StartChain also sets NowBurst, which the end of the chain is later recognised by.
  world.StartChain(drop);
  int frames = world.RunUntilNoBurst();
  ASSERT_GT(frames, kFramesPerSecond) << "the wave runs a whole second";
  EXPECT_TRUE(Game::NowBurst) << "the game saw the effect earlier in its last frame";
  world.RunFrames(1);
  EXPECT_EQ(world.ComboLog().back(), "Total = 9p");
  EXPECT_FALSE(Game::NowBurst);
  // These extra frames would reveal a total that is written again.
  world.RunFrames(5);
  std::vector<std::string> log = world.ComboLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Total = 9p"), 1);
}

}  // namespace
}  // namespace oil::test
