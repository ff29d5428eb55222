// The signboard's script table: adding, order, loops and labels, rewinds, period and end
// marks, and the resets around a script.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "presentation/SignboardTestWorld.h"

namespace oil::test {
namespace {

using SB = Signboard;

// How often each entry fires in `frames` frames or until the end (an entry fires when its
// flag goes up).
std::array<int, SB::MAX_BATTI> Firings(SignboardTestWorld& world, Signboard& board, int frames) {
  // Indexed by the order in which entries were added, so the callers' subscripts are positions in
  // their scripts.
  std::array<int, SB::MAX_BATTI> fired{};
  for (int f = 0; f < frames && !board.IsBattiEnd; ++f) {
    // A copy from before the frame is needed to see a flag go up. One that drops and rises within
    // a single frame would not be counted.
    std::array<bool, SB::MAX_BATTI> before = board.batFlag;
    world.RunFrames(1);
    for (int i = 0; i < SB::MAX_BATTI; ++i)
      if (!before[i] && board.batFlag[i]) ++fired[i];
  }
  return fired;
}

// Frames until the script clock jumps back (at most `limit`).
void RunUntilRewound(SignboardTestWorld& world, Signboard& board, int limit) {
  for (int f = 0; f < limit; ++f) {
    float before = board.battiCount;
    world.RunFrames(1);
    // Returns straight after the frame of the jump, so the caller still finds the clock at the
    // time it was set back to.
    if (board.battiCount < before) return;
  }
  // Records a failure without ending the test; the caller's own checks still run.
  ADD_FAILURE() << "the clock never went back";
}

TEST(SignboardScript, TheFortyFirstEntryIsDroppedAndTheFortyPlay) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  // The labels leave one slot for the period, which fills the table. GetEmptyIndex then answers
  // -1, and the next entry is dropped with an error.
  for (int i = 0; i < SB::MAX_BATTI - 1; ++i) board.AddLabel(0, "L" + std::to_string(i));
  board.AddPeriod(0);
  EXPECT_EQ(board.GetEmptyIndex(), -1);
  Log::StartRecording();
  board.AddEnd(0);
  Log::StopRecording();
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "script full"));

  world.RunFrames(1);
  EXPECT_TRUE(board.IsPeriod);
  // Had the end been stored, it would have fired in this frame too and hidden the board.
  EXPECT_FALSE(board.IsBattiEnd);
  EXPECT_TRUE(board.gameObject().activeSelf());
}

TEST(SignboardScript, EntriesAtTheSameTimeFireInTheOrderAdded) {
  struct Case {
    Color first, second;
  };
  // Both orders are tried, so the result cannot come from a preference for one of the colours.
  for (Case c : {Case{Color::red(), Color::blue()}, Case{Color::blue(), Color::red()}}) {
    SignboardTestWorld world;
    Signboard& board = world.MakeBoard();
    board.AddColor(0.5f, 0, c.first);
    board.AddColor(0.5f, 0, c.second);
    world.RunSeconds(0.5f);
    EXPECT_EQ(SignboardTestWorld::ImageColor(board), c.second);
  }
}

TEST(SignboardScript, ATimedColourAfterAnInstantOneAtTheSameTimeStartsFromIt) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  Color orange(1, 0.5f, 0.2f, 1);
  board.AddColor(3, 0, orange);
  board.AddColor(3, 2, Color::white());
  world.RunSeconds(3);
  // A timed colour takes its start from the image when it fires, not when it is added. The instant
  // entry before it has already painted orange by then.
  EXPECT_EQ(board.colorFr, orange);
  EXPECT_TRUE(board.IsColor);
  world.RunSeconds(2);
  EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color::white());
}

TEST(SignboardScript, AnEntryAtTimeZeroFiresOnTheFirstFrame) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddPeriod(0);
  EXPECT_FALSE(board.IsPeriod);
  world.RunFrames(1);
  EXPECT_TRUE(board.IsPeriod);
}

TEST(SignboardScript, ALoopJumpsBackToItsLabelAndReplaysOnlyWhatFollowsIt) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddStack(1);          // 0: before the label
  board.AddLabel(3, "Loop");  // 1
  board.AddStack(5);          // 2: inside the stretch
  board.AddLoop(10, "Loop");  // 3
  // Stepping frame by frame stops the run at the first jump from 10 s back to 3 s, before the
  // stretch has played again.
  RunUntilRewound(world, board, 700);
  EXPECT_NEAR(board.battiCount, 3, 1e-4f);
  // The jump lowers the flags from the label on and leaves those before it up, which is why the
  // entry at 1 s does not fire again.
  EXPECT_TRUE(board.batFlag[0]);
  EXPECT_FALSE(board.batFlag[2]);
  EXPECT_FALSE(board.batFlag[3]);  // an endless loop stays armed

  // Over three more turns of 7 seconds the stretch fires each turn, the start never again.
  auto fired = Firings(world, board, static_cast<int>(20.5f / SignboardTestWorld::kDt));
  EXPECT_EQ(fired[0], 0);
  // Counted from the jump to 3 s, the entry at 5 s fires after 2, 9 and 16 seconds; the next
  // firing, at 23, lies beyond the 20.5 seconds run.
  EXPECT_EQ(fired[2], 3);
}

TEST(SignboardScript, ALoopOfNTimesPlaysItsStretchNPlusTwoTimes) {
  struct Case {
    int times, plays;
  };
  // The first pass comes before any jump, and the loop then jumps back times + 1 times. With 0
  // that is one jump and two plays, with 3 four jumps and five plays.
  for (Case c : {Case{0, 2}, Case{1, 3}, Case{3, 5}}) {
    SignboardTestWorld world;
    Signboard& board = world.MakeBoard();
    board.AddLabel(1, "Loop");
    board.AddStack(1.5f);
    board.AddLoop(2, "Loop", c.times);
    board.AddEnd(3);
    EXPECT_EQ(Firings(world, board, 3000)[1], c.plays) << "times " << c.times;
    EXPECT_TRUE(board.IsBattiEnd) << "the script goes on past the loop, times " << c.times;
  }
}

TEST(SignboardScript, AnEndlessLoopNeverLetsTheScriptPass) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddLabel(1, "Loop");
  board.AddStack(1.5f);
  board.AddLoop(2, "Loop");
  // Out of reach: the loop turns the clock back at 2 s in every turn.
  board.AddEnd(3);
  // At 1.5 s, then once a second.
  int fired = Firings(world, board, static_cast<int>(30 / SignboardTestWorld::kDt))[1];
  // Firings at 1.5, 2.5 and so on up to 29.5 s make 29; the tolerance covers rounding to whole
  // frames.
  EXPECT_NEAR(fired, 29, 1);
  EXPECT_FALSE(board.IsBattiEnd);
}

TEST(SignboardScript, NestedCountedLoopsComeToAnEnd) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddLabel(0, "Outer");
  board.AddLabel(0.5f, "Inner");
  board.AddStack(0.7f);             // 2: inside both
  board.AddLoop(1, "Inner", 0);     // the inner stretch twice each outer turn
  board.AddLoop(1.5f, "Outer", 1);  // the outer stretch three times
  board.AddEnd(2);
  // Two inner plays in each of three outer turns. The inner loop's count must start afresh
  // whenever the outer loop jumps back; if it stayed used up, the later turns would play once each
  // and give 4.
  EXPECT_EQ(Firings(world, board, 3000)[2], 6);
  EXPECT_TRUE(board.IsBattiEnd);
}

TEST(SignboardScript, ALoopWithoutItsLabelReturnsToTheFirstEntrysTime) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddStack(0.5f);
  Log::StartRecording();
  board.AddLoop(1, "Nowhere", 0);
  Log::StopRecording();
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "\"Nowhere\""));
  // The label is looked up when the loop is added. Without a match the target falls back to entry
  // 0, so the jump goes to that entry's time, 0.5, and not to zero.
  EXPECT_EQ(board.batPara[1], 0);
  RunUntilRewound(world, board, 100);
  EXPECT_NEAR(board.battiCount, 0.5f, 1e-4f);
}

TEST(SignboardScript, RewindDoesNotReplayWhatHasFired) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddColor(0.1f, 0, Color::red());
  world.RunSeconds(0.2f);
  ASSERT_EQ(SignboardTestWorld::ImageColor(board), Color::red());
  // Painted by hand, so that a second firing of the red entry would show.
  board.cmpRaw->color = Color::green();
  // Rewind moves the clock but leaves the flags up, unlike a loop's jump, so the entry at 0.1 s is
  // passed without firing.
  board.Rewind(0);
  EXPECT_EQ(board.battiCount, 0);
  world.RunSeconds(0.3f);
  EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color::green());
}

TEST(SignboardScript, APeriodStaysMarkedThroughLoopsUntilTheNextInit) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddLabel(0, "Loop");
  board.AddPeriod(0.5f);
  board.AddLoop(1, "Loop");
  world.RunSeconds(0.4f);
  EXPECT_FALSE(board.IsPeriod);
  world.RunSeconds(0.2f);
  EXPECT_TRUE(board.IsPeriod);
  // Checked frame by frame: a mark that dropped at the jump and came back at 0.5 s could slip past
  // a single check at the end.
  for (int f = 0; f < 300; ++f) {
    world.RunFrames(1);
    ASSERT_TRUE(board.IsPeriod) << "frame " << f;
  }
  board.Init(Vector3(0.5f, 0.5f, 0));
  EXPECT_FALSE(board.IsPeriod);
}

TEST(SignboardScript, EndHidesTheObjectAndNothingFiresAfterIt) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddFadeIn(0, 0);
  board.AddEnd(0.5f);
  board.AddPeriod(0.5f);  // later in the frame of the end: that frame still plays
  board.AddColor(1, 0, Color::red());
  world.RunSeconds(0.5f);
  EXPECT_TRUE(board.IsBattiEnd);
  EXPECT_TRUE(board.IsPeriod);
  // The end switches off both the object and the behaviour. The clock therefore stands still
  // afterwards and the colour entry at 1 s is not reached.
  EXPECT_FALSE(board.gameObject().activeSelf());
  EXPECT_FALSE(board.enabled());
  float clock = board.battiCount;
  world.RunSeconds(2);
  EXPECT_EQ(board.battiCount, clock);
  EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color::white());
}

TEST(SignboardScript, InitDisableAndContLeaveTheBoardAsTheirCallersExpect) {
  SignboardTestWorld world;  // 480 x 800
  Signboard& board = world.MakeBoard();
  board.Init(Vector3(0.75f, 0.25f, 5));
  // From the centre: (0.75 - 0.5) * 480 = 120 and (0.25 - 0.5) * 800 = -200. The depth of 5 is
  // dropped.
  EXPECT_EQ(board.transform().localPosition(), Vector3(120, -200, 0));
  EXPECT_EQ(board.transform().localScale(), Vector3::one());
  EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color::clear());
  EXPECT_TRUE(board.gameObject().activeSelf());
  EXPECT_TRUE(board.enabled());

  struct Case {
    void (Signboard::*call)();
    bool active, enabled;
  };
  // All three empty the script and reset its clock. Init without a position hides the object but
  // leaves the behaviour enabled, Disable switches off both, and Cont keeps the board showing as
  // it stands. The member pointer's type picks the Init overload without arguments.
  for (Case c : {Case{&Signboard::Init, false, true}, Case{&Signboard::Disable, false, false},
                 Case{&Signboard::Cont, true, true}}) {
    board.Init(Vector3(0.5f, 0.5f, 0));
    board.AddPeriod(0);
    board.AddFadeIn(0, 0);
    world.RunFrames(1);
    // A place that no script entry set, so a reset of the position can be told from one that was
    // kept.
    board.transform().SetLocalPosition({10, 20, 0});
    (board.*c.call)();
    EXPECT_FALSE(board.IsPeriod);
    EXPECT_EQ(board.GetEmptyIndex(), 0);
    EXPECT_EQ(board.battiCount, 0);
    EXPECT_EQ(board.gameObject().activeSelf(), c.active);
    EXPECT_EQ(board.enabled(), c.enabled);
    bool kept = c.call == &Signboard::Cont;
    EXPECT_EQ(board.transform().localPosition() == Vector3(10, 20, 0), kept);
    EXPECT_EQ(SignboardTestWorld::ImageColor(board) == Color::white(), kept);
  }
}

TEST(SignboardScript, MovesAndZoomsAreConvertedWhenAdded) {
  SignboardTestWorld world;  // 480 x 800
  Signboard& board = world.MakeBoard();
  board.AddMove(0, 1, Vector3(0.5f, 0.8f, 7));
  EXPECT_EQ(board.batPos[0].x, 0);
  // Stored as pixels from the centre, (0.8 - 0.5) * 800 = 240, with the depth set to zero.
  EXPECT_FLOAT_EQ(board.batPos[0].y, 240);
  EXPECT_EQ(board.batPos[0].z, 0);
  board.SetScale({2, 3, 1});  // a zero base scale stays zero
  board.AddZoom(0, 1, 1.5f);
  EXPECT_EQ(board.batPos[1], Vector3::zero());
  board.SetScaleFitX(0.5f);
  board.SetScale({2, 3, 1});
  board.AddZoom(0, 1, 1.5f);
  board.AddZoom(0, 1, Vector3(1, 2, 4));
  // A single factor scales the whole base (2, 3, 1) by 1.5. A vector multiplies axis by axis: (2 *
  // 1, 3 * 2, 1 * 4) = (2, 6, 4).
  EXPECT_EQ(board.batPos[2], Vector3(3, 4.5f, 1.5f));
  EXPECT_EQ(board.batPos[3], Vector3(2, 6, 4));
  // The base scale is read when adding: a later fitting does not change the entry.
  board.SetScaleFitX(0.5f);
  EXPECT_EQ(board.batPos[3], Vector3(2, 6, 4));
}

}  // namespace
}  // namespace oil::test
