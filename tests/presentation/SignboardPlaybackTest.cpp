// Playback of a signboard's script: fades and colours of its image, moves, zooms and turns,
// the balloon tail, screen fades and flashes through MUI, textures, sounds and music.
#include <gtest/gtest.h>

#include "platform/core/Mathf.h"
#include "platform/device/Screen.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Texture.h"
#include "presentation/SignboardTestWorld.h"

namespace oil::test {
namespace {

using SB = Signboard;
// Plays scripts on a real signboard in a headless world and checks the board's public state at
// chosen moments. A test builds its own SignboardTestWorld, takes a board that MakeBoard has
// already put at the viewport centre, and adds entries whose first argument is their start time in
// seconds. Time passes only while RunFrames or RunSeconds runs, and RunSeconds adds one frame, so
// checks sit clear of an entry's start or end. MUI's fade and flash flags are static, which is why
// the world resets them before it is built.
constexpr float kDt = SignboardTestWorld::kDt;

TEST(SignboardPlayback, FadeInShowsTheImageAtOnceOrFromAlphaZero) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddFadeIn(0, 0);
  world.RunFrames(1);
  EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color::white());
  EXPECT_TRUE(SignboardTestWorld::ImageOn(board));

  board.Init(Vector3(0.5f, 0.5f, 0));
  // The first frame of a timed fade still shows alpha 0. The 14 frames after it give 14/60 s of a
  // 0.5 s fade, about 0.467, and the 16 frames of the last run bring it to its 30th step and full
  // white.
  board.AddFadeIn(0, 0.5f);
  world.RunFrames(1);
  EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color(1, 1, 1, 0));
  world.RunFrames(14);
  EXPECT_NEAR(SignboardTestWorld::ImageColor(board).a, 14 * kDt / 0.5f, 1e-4f);
  world.RunSeconds(0.25f);
  EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color::white());
}

TEST(SignboardPlayback, FadeOutSwitchesTheImageOffAndALaterFadeInOnAgain) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddFadeIn(0, 0);
  // The fade-out lasts from 0.1 s to 0.6 s and the second fade-in starts at 1 s. The checks fall
  // near 0.52 s (still fading), 0.73 s (off, in the gap) and 1.15 s (fading in again).
  board.AddFadeOut(0.1f, 0.5f);
  board.AddFadeIn(1, 0.5f);
  world.RunSeconds(0.5f);
  EXPECT_TRUE(SignboardTestWorld::ImageOn(board));
  world.RunSeconds(0.2f);
  EXPECT_FALSE(SignboardTestWorld::ImageOn(board));
  EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color(1, 1, 1, 0));
  world.RunSeconds(0.4f);
  EXPECT_TRUE(SignboardTestWorld::ImageOn(board));
}

TEST(SignboardPlayback, AColourChangeDuringAFadeIsOverwrittenAndNotRestored) {
  // Term 0 is an instant colour change and 0.3 one that is still running at the first check. Red
  // has no green or blue, so both channels staying at 1 shows that the fade's white wins in either
  // case.
  for (float term : {0.0f, 0.3f}) {
    SignboardTestWorld world;
    Signboard& board = world.MakeBoard();
    board.AddFadeIn(0, 1);
    board.AddColor(0.2f, term, Color::red());
    world.RunSeconds(0.4f);
    Color during = SignboardTestWorld::ImageColor(board);
    EXPECT_EQ(during.g, 1) << term;
    EXPECT_EQ(during.b, 1) << term;
    EXPECT_LT(during.a, 1) << term;
    // By now the fade has ended, and white shows that the red is not applied late.
    world.RunSeconds(0.7f);
    EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color::white()) << term;
  }
}

TEST(SignboardPlayback, AnAutomaticFadeOutFollowsTheDisplayTimeOnceAndInitCancelsIt) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.FadeIn(0.5f, 1);
  world.RunSeconds(1.4f);
  EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color::white());
  world.RunSeconds(1.2f);  // 1.5 s shown, then a one-second fade-out
  EXPECT_FALSE(SignboardTestWorld::ImageOn(board));
  // After the automatic fade-out has run, remainTime is back at -1, so it does not start a second
  // time.
  EXPECT_EQ(board.fade.remainTime, -1);

  board.FadeIn(0.5f, 1);
  board.Init(Vector3(0.5f, 0.5f, 0));
  board.AddFadeIn(0, 0);
  // Four seconds go well past the 2.5 s at which the cancelled fade-out would have finished, so a
  // leftover one would have switched the image off.
  world.RunSeconds(4);
  EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color::white());
  EXPECT_TRUE(SignboardTestWorld::ImageOn(board));
}

TEST(SignboardPlayback, AnInstantMoveDuringATimedOneEndsAtTheTimedTarget) {
  SignboardTestWorld world;  // 480 x 800
  Signboard& board = world.MakeBoard();
  board.AddMove(0, 1, Vector3(0.5f, 0.8f, 0));
  // Alone, this move would put y at (0.1 - 0.5) * 800 = -320 px, while the timed move heads for
  // +240. The sign of y therefore tells which of the two wrote last.
  board.AddMove(0.5f, 0, Vector3(0.1f, 0.1f, 0));
  world.RunSeconds(0.6f);
  EXPECT_GT(board.transform().localPosition().y, 0);  // the timed move wrote over it
  world.RunSeconds(0.5f);
  EXPECT_EQ(board.transform().localPosition(), board.batPos[0]);
  EXPECT_FALSE(board.move.running);
}

TEST(SignboardPlayback, MovesFollowTheirCurves) {
  struct Case {
    SB::SMOOTH_MODE mode;
    float atQuarter;  // progress a quarter of the way through
  };
  // At a quarter of the time the smooth step gives 3 * 0.25^2 - 2 * 0.25^3 = 0.15625. The reverse
  // mode is its inverse: the smooth step of 0.3264 is about 0.25.
  for (Case c : {Case{SB::SMOOTH_MODE::LERP, 0.25f}, Case{SB::SMOOTH_MODE::SMOOTH_STEP, 0.15625f},
                 Case{SB::SMOOTH_MODE::SMOOTH_STEP_REVERSE, 0.3264f}}) {
    SignboardTestWorld world;
    Signboard& board = world.MakeBoard();
    board.AddMove(0, 1, Vector3(1, 0.5f, 0), c.mode);  // 240 px to the right
    // Fifteen frames are exactly 0.25 s. The tolerance below is smaller than one frame of linear
    // progress (1/60), so the move must count its first frame in full.
    world.RunFrames(15);
    EXPECT_NEAR(board.transform().localPosition().x / 240, c.atQuarter, 2e-3f);
    world.RunSeconds(0.8f);
    EXPECT_EQ(board.transform().localPosition().x, 240);
  }
}

TEST(SignboardPlayback, TurningFrom359To0GoesBackAlmostAWholeTurnSlowAtBothEnds) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddRotate(0, 0, Vector3(0, 0, 359));
  // The angles are interpolated as plain numbers, so the turn sweeps back through 180 degrees
  // instead of taking the one-degree way from 359 to 0.
  board.AddRotate(1, 2, Vector3(0, 0, 0));
  world.RunSeconds(1);
  auto angle = [&] { return board.transform().localEulerAngles().z; };
  EXPECT_GT(angle(), 355);
  world.RunSeconds(0.1f);  // 0.1 s into the turn: barely moved
  EXPECT_GT(angle(), 350);
  // The cast may drop a frame when the quotient lands just under 54, so the count is allowed two
  // frames of error. The turn is fastest here, about 4.5 degrees a frame, hence the tolerance of
  // 10. The check after it uses the board's own count and can be strict.
  world.RunFrames(static_cast<int>(0.9f / kDt));
  // Half-way through the turn, half-way round; the smooth step of the time into the turn.
  EXPECT_NEAR(board.rotate.count, 1, 2 * kDt);
  EXPECT_NEAR(angle(), 179.5f, 10);
  EXPECT_NEAR(angle(), 359 * (1 - Mathf::SmoothStep01(board.rotate.count / 2)), 1e-3f);
  world.RunSeconds(1);
  EXPECT_EQ(angle(), 0);
}

TEST(SignboardPlayback, AZoomBeforeAnyFittingTargetsNothing) {
  struct Case {
    bool fitted;
    Vector3 scale;
  };
  // The zoom factor works on the board's base scale. A fitting makes that scale one, giving 1.5;
  // without a fitting the same entry ends at zero and the board has no size.
  for (Case c : {Case{false, Vector3::zero()}, Case{true, Vector3(1.5f, 1.5f, 1.5f)}}) {
    SignboardTestWorld world;
    Signboard& board = world.MakeBoard();
    if (c.fitted) board.SetScaleFitX(0.5f);
    board.AddZoom(0, 0.5f, 1.5f);
    world.RunSeconds(0.6f);
    EXPECT_EQ(board.transform().localScale(), c.scale) << "fitted " << c.fitted;
  }
}

TEST(SignboardPlayback, FittingsSizeTheImageByTheScreenAndKeepItsShape) {
  SignboardTestWorld world;  // 480 x 800
  Signboard& board = world.MakeBoard();
  board.SetTexture(std::make_shared<Texture>(200, 100));
  // Half of 480 px is 240 wide, and the 2:1 picture makes it 120 high. The later fit to a quarter
  // of 800 px gives 200 high and 400 wide, replacing the first. The size goes into sizeDelta, so
  // the scale stays at one.
  board.SetScaleFitX(0.5f);
  EXPECT_EQ(board.cmpRaw->rectTransform()->sizeDelta(), Vector2(240, 120));
  board.SetScaleFitY(0.25f);
  EXPECT_EQ(board.cmpRaw->rectTransform()->sizeDelta(), Vector2(400, 200));
  EXPECT_EQ(board.defaultScale, Vector3::one());
  board.SetScale({2, 1, 1});
  EXPECT_EQ(board.transform().localScale(), Vector3(2, 1, 1));
}

TEST(SignboardPlayback, TheVisibleWorldBoundsTheBaseScale) {
  SignboardTestWorld world;  // 480 x 800, orthographic size 8: 9.6 by 16 world units
  Signboard& board = world.MakeBoard();
  EXPECT_FLOAT_EQ(board.worldRect.width, 9.6f);
  EXPECT_FLOAT_EQ(board.worldRect.height, 16);
  board.SetScaleFitX(0.5f);
  board.SetScale({20, 1, 10});
  // The margin of 0.1 leaves 0.9 * 9.6 = 8.64 units of width. A scale of 20 is cut to that, and z
  // shrinks by the same ratio, from 10 to 4.32, to keep the shape.
  board.SetScaleAdjustInScreen({0.1f, 0.1f});
  EXPECT_FLOAT_EQ(board.defaultScale.x, 0.9f * 9.6f);
  EXPECT_FLOAT_EQ(board.defaultScale.z, 10 * 0.9f * 9.6f / 20);
}

TEST(SignboardPlayback, TheTailTipFollowsAMovingTarget) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  GameObject* drop = world.scene().CreateObject("Drop");
  drop->transform().SetPosition({2, 0.5f, -3});
  board.Init(Vector3(0.5f, 0.75f, 0));
  board.SetTailObject(drop);
  // The drop set as tail object takes precedence over the point given here: once the move is over,
  // the tip lies on the drop and not at (2, 3, -3).
  board.AddTailMove(0.1f, 0.2f, Vector3(2, 3, -3), 1.5f, Color::white(), Color::white());
  world.RunSeconds(0.15f);
  // The checks below dereference the tail, so the test must stop here if there is none.
  ASSERT_TRUE(board.objTail);
  LineRenderer& line = *board.objTail;
  EXPECT_EQ(line.gameObject().name, "Tail");
  EXPECT_EQ(line.startWidth, 0);
  EXPECT_EQ(line.endWidth, 1.5f);
  // The base lies under the balloon (a quarter of the screen above the centre: 4 units),
  // one unit towards the camera.
  Vector3 base = line.GetPosition(1);
  EXPECT_NEAR(base.x, 0, 1e-4f);
  EXPECT_NEAR(base.z, 4, 1e-4f);
  EXPECT_NEAR(base.y, 19, 1e-4f);

  // The tail's own move ends at 0.3 s, so for nearly all of these two seconds the tip should sit
  // on the drop. The drop moves before each frame and the comparison is exact, so a tip lagging by
  // one frame would fail.
  for (int f = 0; f < 120; ++f) {
    drop->transform().SetPosition({2 + 0.02f * static_cast<float>(f), 0.5f, -3});
    world.RunFrames(1);
  }
  EXPECT_EQ(line.GetPosition(0), drop->transform().position());
  EXPECT_EQ(board.tailPos, drop->transform().position());

  board.Init();
  world.RunFrames(1);
  EXPECT_FALSE(board.objTail);
  EXPECT_EQ(world.scene().FindObjectOfType<LineRenderer>(), nullptr);
}

TEST(SignboardPlayback, TheTailGoesToItsPointAndBackIntoTheBalloon) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddTailMove(0, 0.5f, Vector3(2, 3, -3), 1, Color::white(), Color::white());
  // The tail travels out until 0.5 s, rests at its point until 1 s and is gone by 1.5 s. The
  // checks fall at about 0.27, 0.78 and 1.6 s.
  board.AddTailBack(1, 0.5f);
  world.RunSeconds(0.25f);
  ASSERT_TRUE(board.objTail);
  Vector3 halfway = board.objTail->GetPosition(0);
  EXPECT_GT(halfway.x, 0.5f);
  EXPECT_LT(halfway.x, 1.5f);
  world.RunSeconds(0.5f);
  EXPECT_EQ(board.objTail->GetPosition(0), Vector3(2, 3, -3));
  world.RunSeconds(0.8f);
  EXPECT_FALSE(board.objTail);
}

TEST(SignboardPlayback, AScreenFlashGoesOnUntilItsStop) {
  struct Case {
    bool stopByEntry;
  };
  for (Case c : {Case{true}, Case{false}}) {
    SignboardTestWorld world;
    Signboard& board = world.MakeBoard();
    board.AddScreenFlash(0, 2, Color::red());
    // An entry with only a time is the stop. It falls at 10 s, after the first checks at about 9.5
    // s, and the last check comes past 11 s, when a cycle running at the stop has ended.
    if (c.stopByEntry) board.AddScreenFlash(10);
    world.RunSeconds(9.5f);
    EXPECT_TRUE(MUI::IsFlash);
    // A negative flashTurn goes with a flash that has no set number of turns; the extra five
    // seconds in the other case confirm that it does not end by itself.
    EXPECT_LT(MUI::flashTurn, 0);
    EXPECT_EQ(MUI::flashColor, Color::red());
    if (!c.stopByEntry) {
      world.RunSeconds(5);
      EXPECT_TRUE(MUI::IsFlash);
      MUI::FlashStop();
    }
    world.RunSeconds(1.6f);  // the running cycle (one second at speed 2) completes
    EXPECT_FALSE(MUI::IsFlash);
  }
}

TEST(SignboardPlayback, ScreenFadesGoToMUI) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddScreenFadeOut(0, 0.5f, Color::black());
  world.RunFrames(1);
  EXPECT_TRUE(MUI::IsFade);
  EXPECT_FALSE(MUI::IsFadeIn);
  EXPECT_EQ(MUI::fadeColor, Color::black());
  // This entry is added while the script is already playing. It runs from 0.5 s to 1.5 s, and the
  // last check comes at about 1.65 s.
  board.AddScreenFadeIn(0.5f, 1, Color::white());
  world.RunSeconds(0.5f);
  EXPECT_TRUE(MUI::IsFadeIn);
  EXPECT_EQ(MUI::fadeColor, Color::white());
  world.RunSeconds(1.1f);
  EXPECT_FALSE(MUI::IsFade);
}

TEST(SignboardPlayback, ATextureEntryRenamesTheBoardAndAMissingPictureLeavesItEmpty) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.SetTexture(std::make_shared<Texture>(4, 4));
  board.AddTexture(0, "NoSuchPicture");
  // Recording starts after the entry was added, so the error expected below must come from the
  // frame that plays it.
  Log::StartRecording();
  world.RunFrames(1);
  Log::StopRecording();
  EXPECT_EQ(board.gameObject().name, "Signboard_NoSuchPicture");
  EXPECT_EQ(board.cmpRaw->texture, nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Not found Texture/Signboard/NoSuchPicture"));
}

TEST(SignboardPlayback, SoundAndMusicEntriesPlayTheirSlots) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  board.AddSound(0, GameSE::TITLE_CALL);
  board.AddSound(0, Sound::SE::CLICK);
  board.AddMusicPitch(0, GameBGM::INST, 0.7f, 0.6f);
  world.RunFrames(1);
  EXPECT_TRUE(Sound::Check(GameSE::TITLE_CALL));
  EXPECT_TRUE(Sound::Check(Sound::SE::CLICK));
  AudioSource* inst = AudioSlots::At(Music::music, static_cast<int>(GameBGM::INST));
  ASSERT_NE(inst, nullptr);
  EXPECT_TRUE(inst->isPlaying());
  EXPECT_FLOAT_EQ(inst->pitch(), 0.7f);
  EXPECT_FLOAT_EQ(inst->volume(), 0.6f);
  Music::Stop();
}

TEST(SignboardPlayback, StackRecordsWhereTheBoardStandsAndHowBig) {
  SignboardTestWorld world;  // 480 x 800
  Signboard& board = world.MakeBoard();
  board.SetScaleFitX(0.5f);
  board.AddMove(0, 0, Vector3(0.25f, 0.5f, 0));
  board.AddZoom(0, 0, 2);
  // All three entries fall due in the same frame, and the expected values already include the move
  // and the zoom. The position is 0.25 * 480 = 120 and 0.5 * 800 = 400, measured from the screen's
  // edge, whereas localPosition is measured from its centre.
  board.AddStack(0);
  world.RunFrames(1);
  EXPECT_EQ(board.basePosition, Vector3(120, 400, 0));  // screen pixels
  EXPECT_EQ(board.baseSize, Vector3(2, 2, 2));
}

// The screen changes from a window's 337x600 to a full screen's 607x1080 and then settles. A
// board moving across it, whether set up before the change or between the change and its
// settling, ends where a board set up at the new size ends, as large as it.
TEST(SignboardPlayback, ABoardFollowsTheScreenToANewSize) {
  struct Case {
    const char* name;
    bool setUpBeforeTheChange;
  } cases[] = {{"SetUpBefore", true}, {"SetUpWhileUnsettled", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorldOptions o;
    o.width = 337;
    o.height = 600;
    SignboardTestWorld world(o);
    Signboard* board = &world.MakeBoard();
    auto setUp = [&world, board] {
      board->Init({0.3f, 0.6f, 0});
      board->SetScaleFitX(0.5f);
      board->AddMove(0, 1, {0.7f, 0.2f, 0});
      // Only half of the one-second move is played, so work remains for the run after the new size
      // has settled.
      world.RunSeconds(0.5f);
    };
    if (c.setUpBeforeTheChange) setUp();
    Screen::SetSize(607, 1080, nullptr);
    if (!c.setUpBeforeTheChange) setUp();
    // The raised version is what marks the new size as settled; SetSize above only changes the
    // dimensions.
    ++Screen::sizeVersion;
    world.RunSeconds(1);

    Vector3 at = board->transform().localPosition();
    // The target is (0.7 - 0.5) * 607 = 121.4 px across and (0.2 - 0.5) * 1080 = -324 px down.
    // Values kept from the old size would be 67.4 and -180, far outside the half-pixel tolerance.
    EXPECT_NEAR(at.x, 0.2f * 607, 0.5f);
    EXPECT_NEAR(at.y, -0.3f * 1080, 0.5f);
    EXPECT_NEAR(board->cmpRaw->rectTransform()->sizeDelta().x, 0.5f * 607, 0.5f);
  }
}

}  // namespace
}  // namespace oil::test
