// Score, level and record in the real scene: the points each tenth needs, the level screens
// and when they may open, the caps at the top level, the ruler, the record screen and the
// ending that the clear level brings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LevelScreen.h"
#include "PoolTestWorld.h"
#include "platform/io/SettingsStore.h"
#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "presentation/MUI.h"
#include "services/Localize.h"
#include "util/Mathm.h"
#include "util/MyObject.h"
#include "widgets/MyCanvas.h"

namespace oil::test {
namespace {

// Looks the part up by name in the tree under the level canvas. A part that isn't there gives a
// marked text such as "(missing Text_Message)", so the comparison fails and names it instead of
// the test dying on a null pointer.
std::string LevelScreenText(const char* name) {
  GameObject* part = MyObject::GetChildFromAll(Game::canvasLevel->gameObject(), name);
  return part ? part->GetComponent<Text>()->text : "(missing " + std::string(name) + ")";
}

// The need counts tenths above the start level, not the level itself. From 1.6, level 1.7 needs
// 1000 points in all and 2.2, six tenths up, needs 23000. The figures are totals, since the score
// is never reset between levels.
TEST(GameScore, EachTenthNeedsItsPoints) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  ASSERT_FLOAT_EQ(Game::startLevel, 1.6f) << "a 6.35 cm wide screen";
  struct Case {
    int tenths;
    int32_t need;
  } cases[] = {{1, 1000}, {2, 3000}, {3, 7000}, {4, 11000}, {6, 23000}};
  for (const Case& c : cases) {
    float lvl = Game::startLevel;
    // Adding 0.1f step by step carries the same float rounding as play does, so the lookup has to
    // find the right tenth from a sum that may be slightly off.
    for (int i = 0; i < c.tenths; ++i) lvl += 0.1f;  // as the level screens add them
    EXPECT_EQ(Game::GetExpNeedLevelUp(lvl), c.need) << c.tenths << " tenths";
  }
}

// The comparison is strict: at 1000 points the frame step leaves play alone, at 1001 it raises the
// level by a tenth, pauses the pool, opens the level screen and saves. Setting the score directly
// bypasses AddScore, so it is the frame's own check that is tested here.
TEST(GameScore, TheLevelRisesOnTheFirstFrameStrictlyAboveTheNeedAndSaves) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Game::score = 1000;
  world.RunFrames(1);
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY) << "the need itself is not enough";
  EXPECT_EQ(Game::txtScore->text, "1000/1000");
  Game::score = 1001;
  world.RunFrames(1);
  ASSERT_EQ(Game::scene, Game::SCENE::LEVEL);
  EXPECT_TRUE(Game::IsPause);
  EXPECT_FLOAT_EQ(Game::level, 1.7f);
  EXPECT_EQ(LevelScreenText("Text_Message"), "Level up! 1.7cm\nBurst drops bigger than this!");
  EXPECT_EQ(LevelScreenLogo(), ContentPicture("Texture/Canvas/LevelUp(Eng)"));
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("Level", 0), 1.7f) << "every level screen saves";
  EXPECT_EQ(SettingsStore::GetInt("Score", 0), 1001);
  EXPECT_FALSE(Game::menuButton->gameObject().activeSelf()) << "the corner buttons step aside";

  // Next closes the screen, and only then are the corner texts compared: the level now reads 1.7
  // with the goal 2.2 behind it, and the need is that of the second tenth, 3000.
  world.PressNext();
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
  EXPECT_FALSE(Game::IsPause);
  EXPECT_EQ(Game::txtLevel->text, "Lv.1.7cm/2.2");
  EXPECT_EQ(Game::txtScore->text, "1001/3000");
  EXPECT_TRUE(Game::menuButton->gameObject().activeSelf());
  EXPECT_TRUE(Game::helpButton->gameObject().activeSelf());
}

// 7500 points pass the needs 1000, 3000 and 7000 but not the 11000 of level 2.0, so three screens
// must follow one another: 1.7, 1.8 and 1.9. AddScore opens the first one itself, without waiting
// for a frame.
TEST(GameScore, AScoreFarAheadGivesOneLevelScreenAfterTheOther) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Game::AddScore(7500);  // past 1.7, 1.8 and 1.9
  EXPECT_FLOAT_EQ(Game::level, 1.7f) << "one level per call";
  std::vector<float> levels;
  // PressNext runs on into the first frame of play, where the next check may already have opened
  // another level screen. The loop therefore ends only when the score no longer exceeds the next
  // need.
  while (Game::scene == Game::SCENE::LEVEL) {
    levels.push_back(Game::level);
    world.PressNext();
  }
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_FLOAT_EQ(levels[2], 1.9f);
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
}

// A token that lands while a hint holds the game only adds its points; the level screen
// follows in the first frame of play.
TEST(GameScore, ALevelScreenOpensOnlyFromPlay) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  // The scene alone must hold the level back here, as the pause flag isn't set. 1200 points would
  // be enough for 1.7 in play.
  for (Game::SCENE held : {Game::SCENE::HINT, Game::SCENE::RECORD, Game::SCENE::PAUSE}) {
    Game::scene = held;
    Game::AddScore(1200);
    EXPECT_EQ(Game::scene, held);
    EXPECT_FLOAT_EQ(Game::level, 1.6f);
    // Without this the points would pile up from one scene to the next, and each case would start
    // from another score.
    Game::score = 0;
  }
  Game::scene = Game::SCENE::HINT;
  // A real hint also pauses the pool, so the frames below run with both the scene and the flag
  // set. The 1200 points stay in the score, and the first frame after both are put back turns them
  // into level 1.7.
  Game::IsPause = true;
  Game::AddScore(1200);
  world.RunFrames(3);
  EXPECT_EQ(Game::scene, Game::SCENE::HINT) << "the held pool runs no level check";
  Game::scene = Game::SCENE::PLAY;  // the hint is dismissed
  Game::IsPause = false;
  world.RunFrames(1);
  EXPECT_EQ(Game::scene, Game::SCENE::LEVEL);
  EXPECT_FLOAT_EQ(Game::level, 1.7f);
}

// The frame step writes the score text again only when what it shows has moved: the score,
// or the points of the next tenth (the level and the start level).
TEST(GameScore, TheScoreTextIsRebuiltOnlyWhenTheScoreOrTheNeedChanges) {
  // The first frame writes the real text. After that a marker text is put in its place: if it is
  // still there later, nothing was written, and if it is gone, the game wrote again.
  PoolTestWorld world{PoolTestWorld::Empty{}};
  world.RunFrames(1);
  ASSERT_EQ(Game::txtScore->text, "0/1000");
  Game::txtScore->text = "untouched";
  world.RunFrames(5);
  // AddScore is a second way to the score text besides the frame step, and adding nothing must not
  // write it either.
  Game::AddScore(0);
  EXPECT_EQ(Game::txtScore->text, "untouched") << "nothing changed";
  Game::AddScore(40);
  EXPECT_EQ(Game::txtScore->text, "40/1000");
  Game::txtScore->text = "untouched";
  // The need depends on the distance to the start level, so moving that level changes the text
  // from 40/1000 to 40/3000 while the score and the level stay the same.
  Game::startLevel = 1.5f;  // a layout for another window: 1.7 is now two tenths up
  world.RunFrames(1);
  EXPECT_EQ(Game::txtScore->text, "40/3000");
}

TEST(GameScore, TheTopLevelShowsItsCapsAndRisesNoFurther) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  // Until this flag is set, a level screen at or above the clear level brings up the ending.
  // Setting it first keeps that dialog from covering the screen that ToLevel may open below.
  Game::flagClear = true;
  Game::level = Game::MAX_LEVEL;
  // Far above any need, yet still within a 32-bit int, whose largest value is 2147483647. Only the
  // cap on the level can keep the level screen away.
  Game::score = 2000000000;
  world.RunFrames(2);
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY) << "no level screen beyond the top";
  EXPECT_EQ(Game::txtScore->text, "2000000000/-");
  Game::DispLevel(Game::level);
  EXPECT_EQ(Game::txtLevel->text, "Lv.99.9cm/MAX");

  // Taken before the attempt to rise, and compared again afterwards: if the level slipped past the
  // cap by a tenth, the need asked for would be that of another level.
  const int32_t need = Game::GetExpNeedLevelUp(Game::level + 0.1f);
  Game::ToLevel(0.1f);
  EXPECT_EQ(Game::level, Game::MAX_LEVEL) << "capped";
  world.PressNext();
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
  EXPECT_EQ(Game::GetExpNeedLevelUp(Game::level + 0.1f), need) << "the need stays";
}

// The goal 2.2 is shown only while the ending is unseen, but MAX stands behind the top level
// either way. 5.25 is exact in binary, a true tie between 5.2 and 5.3, and the text must round it
// up; printf's usual rounding to even would give 5.2.
TEST(GameScore, TheLevelTextNamesTheGoalUntilTheEndingIsSeen) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  struct Case {
    bool clear;
    float level;
    const char* text;
  } cases[] = {{false, 1.6f, "Lv.1.6cm/2.2"},
               {false, Game::MAX_LEVEL, "Lv.99.9cm/MAX"},
               {true, 5.25f, "Lv.5.3cm"},
               {true, Game::MAX_LEVEL, "Lv.99.9cm/MAX"}};
  for (const Case& c : cases) {
    Game::flagClear = c.clear;
    // DispLevel shows the level it is given; Game::level stays as it was through all the cases.
    Game::DispLevel(c.level);
    EXPECT_EQ(Game::txtLevel->text, c.text);
  }
}

// For 1.6 cm the ruler is a start piece, two marks and an end piece, with the gauge as the fifth
// object. The marks cover the level rounded up to whole centimetres: two for 1.6, three for 2.3.
TEST(GameScore, TheRulerAtTheStartLevelHasFivePiecesOneCentimetreApart) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Game::DispLevel(1.6f);
  // One centimetre as a share of the screen. It is multiplied by the width for horizontal sizes
  // and by the height for vertical ones, so a piece is c * w wide and 0.5 * c * h high.
  const float c = Game::viewportPerCm;
  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  // The ruler starts at the left edge of the safe area, here turned from pixels into a share of
  // the width.
  const float x0 = MUI::safeArea.x / w;
  const float y = Game::posRuler.y - 0.25f * c - c / 5;
  const char* names[] = {"RulerStart", "Ruler", "Ruler", "RulerEnd"};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(Game::objScale[i]) << i;
    EXPECT_EQ(Game::objScale[i]->name, names[i]);
    EXPECT_EQ(Game::objScale[i]->transform().parent()->gameObject().name, "CanvasGUI");
    // GetNewGuiPos turns a share of the screen into a canvas position. The four pieces stand at
    // x0, x0 + c, x0 + 2c and x0 + 3c, all at the same height.
    Vector2 at = Mathm::GetNewGuiPos({x0 + c * i, y});
    Vector3 p = Game::objScale[i]->transform().localPosition();
    EXPECT_NEAR(p.x, at.x, 0.01f) << i;
    EXPECT_NEAR(p.y, at.y, 0.01f) << i;
    auto* rect = dynamic_cast<RectTransform*>(&Game::objScale[i]->transform());
    EXPECT_NEAR(rect->sizeDelta().x, c * w, 0.01f) << "a centimetre wide";
    EXPECT_NEAR(rect->sizeDelta().y, 0.5f * c * h, 0.01f);
  }
  // The slots beyond the pieces in use must be empty, so that nothing from a longer ruler can
  // linger there.
  for (size_t i = 4; i < Game::objScale.size(); ++i) EXPECT_FALSE(Game::objScale[i]) << i;
  ASSERT_TRUE(Game::objGauge);
  auto* gauge = dynamic_cast<RectTransform*>(&Game::objGauge->transform());
  EXPECT_NEAR(gauge->sizeDelta().x, 1.6f * c * w, 0.01f) << "1.6 cm long";
  // The position is the middle of the gauge: its left end lies 0.5c right of x0 and half its 1.6c
  // length is 0.8c, which puts the middle at x0 + 1.3c.
  Vector2 gaugeAt = Mathm::GetNewGuiPos({x0 + 0.5f * c + 0.8f * c, y + c / 3});
  EXPECT_NEAR(gauge->localPosition().x, gaugeAt.x, 0.01f) << "from half a centimetre right of x0";

  // A new display replaces the ruler instead of adding one.
  Game::DispLevel(2.3f);
  // A frame passes before counting, so that pieces taken down by the new display have left the
  // canvas.
  world.RunFrames(1);
  int pieces = 0;
  // The gauge's name starts with "Ruler" too, so it is counted along with the pieces. For 2.3 that
  // makes six; a ruler left over from 1.6 would add five more.
  for (Transform* child : GameObject::Find("CanvasGUI")->transform().children())
    if (child->gameObject().name.rfind("Ruler", 0) == 0) ++pieces;
  EXPECT_EQ(pieces, 1 + 3 + 1 + 1) << "start, three marks, end and gauge";
  Game::ClearRuler();
  world.RunFrames(1);
  for (const auto& piece : Game::objScale) EXPECT_FALSE(piece);
  EXPECT_FALSE(Game::objGauge);
}

// The world runs 60 frames a second, and script frames count from the moment the script is given.
// The first tap falls in frame 270, at 4.5 s, and must be ignored. The second comes 40 frames
// after the first 280, at about 5.3 s, and closes the screen.
TEST(GameScore, ARecordHoldsItsScreenForFiveSecondsThenATapGoesOn) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Game::DispRecord(2.456f);
  ASSERT_EQ(Game::scene, Game::SCENE::RECORD);
  EXPECT_TRUE(Game::IsPause);
  EXPECT_EQ(Game::txtSize->text, "2.46cm");
  EXPECT_EQ(MUI::txtTelop->text, "New record! 2.46cm");
  // Holds when the key is missing and also when an older record is still stored; it fails only if
  // the new size has already been written.
  EXPECT_FALSE(SettingsStore::HasKey("RecordSize") &&
               SettingsStore::GetFloat("RecordSize", 0) == Game::recordSize)
      << "the record screen does not save";

  world.Script("f270 press 240 200\nf271 release 240 200");  // at 4.5 s: too early
  world.RunFrames(280);
  EXPECT_EQ(Game::scene, Game::SCENE::RECORD);
  world.Script("f40 press 240 200\nf41 release 240 200");  // past 5 s
  world.RunFrames(41);
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY);
  EXPECT_FALSE(Game::IsPause);
  EXPECT_GT(Game::touchLock, 0.2f) << "the closing tap neither stirs nor merges";

  // 1.0 is below the 2.456 just set, so no screen opens and the size text keeps the old record.
  Game::DispRecord(1.0f);
  EXPECT_EQ(Game::scene, Game::SCENE::PLAY) << "a smaller drop is no record";
  EXPECT_EQ(Game::txtSize->text, "2.46cm");
}

// The score that the next tenth needs, and one point more, then a frame of play.
void LevelUp(PoolTestWorld& world) {
  // One point more, because reaching the need exactly is not enough. The need is asked for the
  // present level each time, so the helper can be called again after every rise.
  Game::score = Game::GetExpNeedLevelUp(Game::level + 0.1f) + 1;
  world.RunFrames(1);
}

// The flag is tested along with the key, so a key left behind by a dialog already closed doesn't
// count as an open ending.
bool EndingOpen() { return MUI::IsDialog && MUI::dialogKey == "Ending"; }

// The clear level 2.2 brings the dialog. Cancelling it must leave no trace in the flag or the
// store, so the screen of 2.3 asks again; confirming it there sets both and unlocks the song, and
// the screen of 2.4 comes without it.
TEST(GameScore, TheEndingOpensAtEveryLevelScreenUntilItIsConfirmed) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  ASSERT_FLOAT_EQ(Game::clearLevel, 2.2f);
  for (int i = 0; i < 5; ++i) Game::level += 0.1f;  // 2.1 in the float steps of the screens
  LevelUp(world);
  ASSERT_TRUE(EndingOpen()) << "the clear level reached";
  world.RunFrames(150);  // past the dialog's guard against a hasty tap beside it
  // The cancel is handed straight to the dialog's handler, as a touch beside the dialog would
  // report it.
  MUI::scrDialog->OnCLick("ScreenCancel");
  world.RunFrames(30);
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_FALSE(Game::flagClear);
  EXPECT_FALSE(SettingsStore::HasKey("Clear"));

  // Cancelling closes only the dialog. The level screen beneath it is still open and has to be
  // left before the level can rise again.
  world.PressNext();
  LevelUp(world);
  ASSERT_TRUE(EndingOpen()) << "asked again, not yet confirmed";
  world.RunFrames(40);
  world.Script("f1 tap Button_00");
  world.RunFrames(3);
  EXPECT_FALSE(MUI::IsDialog);
  EXPECT_TRUE(Game::flagClear);
  EXPECT_EQ(Game::nowBGM, Game::BGM::SONG) << "the song is unlocked";
  EXPECT_EQ(SettingsStore::GetInt("Clear", 0), 1);

  world.RunFrames(30);
  world.PressNext();
  EXPECT_EQ(Game::txtLevel->text, "Lv.2.3cm") << "no goal once the ending is seen";
  LevelUp(world);
  EXPECT_EQ(Game::scene, Game::SCENE::LEVEL);
  EXPECT_FALSE(MUI::IsDialog) << "the ending shows once";
}

// The first level screen does the saving, not the button that starts the game. The default -1
// tells a stored score of 0 from a key that was never written.
TEST(GameScore, StartingANewGameSavesItsLevelAndScoreAtOnce) {
  PoolTestWorld world{PoolTestWorld::AtGameStart{}};
  EXPECT_EQ(Game::scene, Game::SCENE::LEVEL);
  EXPECT_FLOAT_EQ(SettingsStore::GetFloat("Level", -1), Game::startLevel);
  EXPECT_EQ(SettingsStore::GetInt("Score", -1), 0);
  EXPECT_EQ(LevelScreenText("Text_Message"),
            "Start level 1.6cm\nBurst drops above the level to score!");
  EXPECT_EQ(LevelScreenLogo(), ContentPicture("Texture/Canvas/GameStart(Eng)"));
}

// The captions of the level screens follow the language in force.
TEST(GameScore, TheGameStartCaptionIsInThePlayersLanguage) {
  struct Case {
    const char* language;
    const char* logo;
    const char* message;
  } cases[] = {
      {"English", "Texture/Canvas/GameStart(Eng)",
       "Start level 1.6cm\nBurst drops above the level to score!"},
      {"Japanese", "Texture/Canvas/GameStart",
       "スタートレベル 1.6cm\nレベルより大きな粒を割ると得点！"},
  };
  for (const Case& c : cases) {
    TestWorldOptions options = PoolTestWorld::Phone();
    options.language = c.language;
    // The texts are shared by the whole process. Without unloading them first, the second world
    // could still show those of the first language.
    Localize::Unload();
    GameTestWorld world(options);
    // Starts the game without a tap on the title. The mode outlives the world, so it is cleared
    // again once the frames that read it have run.
    Application::startMode = "play";
    world.RunFrames(GameTestWorld::kWarmUpFrames + 1);
    Application::startMode.clear();
    EXPECT_EQ(LevelScreenLogo(), ContentPicture(c.logo)) << c.language;
    EXPECT_EQ(LevelScreenText("Text_Message"), c.message) << c.language;
  }
  Localize::Unload();
}

}  // namespace
}  // namespace oil::test
