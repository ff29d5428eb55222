// Speech balloons: the language tag of their pictures, the half of the screen away from the
// target, a tail that reaches the target (or follows it), a pop and an endless breath.
#include <gtest/gtest.h>

#include "SignboardTestWorld.h"
#include "platform/render/LineRenderer.h"
#include "services/Localize.h"

namespace oil::test {
namespace {

// Checks how a balloon picks its picture, place and tail, and how its scale moves over time. The
// language list and Localize::footerMulti are static and outlive a test, so the tests that change
// the footer restore or clear it afterwards. Placement tests set up a board, let time run, then
// compare its viewport position and the first point of its tail line.
TEST(MUIBalloon, LanguageFooterFallsBackToEnglishPictures) {
  struct Case {
    const char* languages;
    const char* footerMulti;
    const char* expected;
  };
  // An empty footer stays empty, a footer found in the list is used as it is, and one that is not
  // found becomes (Eng), even with an empty list: (DE) against (Eng),(ID) gives (Eng).
  const Case cases[] = {
      {"(Eng)", "(ID)", "(Eng)"},      {"(Eng)", "", ""},
      {"(Eng)", "(Eng)", "(Eng)"},     {"(Eng),(ID)", "(ID)", "(ID)"},
      {"(Eng),(ID)", "(DE)", "(Eng)"}, {"", "(ES)", "(Eng)"},
  };
  std::string savedFooter = Localize::footerMulti;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.languages) + " / " + c.footerMulti);
    MUI::BalloonSetLanguage(c.languages);
    Localize::footerMulti = c.footerMulti;
    EXPECT_EQ(MUI::BalloonGetLanguageFooter(), c.expected);
  }
  Localize::footerMulti = savedFooter;
  MUI::BalloonSetLanguage("(Eng)");
}

TEST(MUIBalloon, LanguagesSplitAtCommas) {
  MUI::BalloonSetLanguage("(Eng),(ID),(DE)");
  EXPECT_EQ(MUI::balloonLanguage, (std::vector<std::string>{"(Eng)", "(ID)", "(DE)"}));
  // An empty string gives an empty list, not a list of one empty string.
  MUI::BalloonSetLanguage("");
  EXPECT_TRUE(MUI::balloonLanguage.empty());
  MUI::BalloonSetLanguage("(Eng)");
}

// The camera sees world z from -8 (viewport 0) to 8 (viewport 1).
Vector2 ViewportOf(const Signboard& board, const Camera& cam) {
  // The board's position is handled as a screen point, so only the step to viewport units is
  // needed.
  return cam.ScreenToViewportPoint(board.transform().position()).xy();
}

TEST(MUIBalloon, SitsInTheHalfAwayFromItsTargetAndItsTailReachesIt) {
  // Target z gives the viewport height: -4 is (-4 + 8) / 16 = 0.25, in the lower half, so the
  // balloon sits at 0.75; -0.1 is about 0.494 and still counts as lower. Looking down, the tip has
  // y 3 in place of the target's 0.5. With the level camera it is z that changes, from 0 to -3,
  // towards the camera.
  struct Case {
    const char* name;
    Vector3 target;
    bool lookingDown;
    float balloonY;
    Vector3 tip;
  } cases[] = {
      {"LowerHalf", {1, 0.5f, -4}, true, 0.75f, {1, 3, -4}},
      {"UpperHalf", {-1, 0.5f, 4}, true, 0.25f, {-1, 3, 4}},
      {"JustBelowTheMiddle", {0, 0.5f, -0.1f}, true, 0.75f, {0, 3, -0.1f}},
      {"PitchedCamera", {1, -4, 0}, false, 0.75f, {1, -4, -3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignboardTestWorld world;
    if (!c.lookingDown) {
      world.camera->transform().SetLocalPosition({0, 0, -20});
      world.camera->transform().SetLocalEulerAngles({0, 0, 0});
    }
    Signboard& board = world.MakeBoard();
    MUI::BalloonSetup(board, "Hint_Burst", c.target, 6);
    world.RunSeconds(0.35f);
    Vector2 at = ViewportOf(board, *world.camera);
    EXPECT_NEAR(at.x, 0.5f, 1e-4f);
    EXPECT_NEAR(at.y, c.balloonY, 1e-4f);
    ASSERT_TRUE(board.objTail);
    EXPECT_EQ(board.objTail->GetPosition(0), c.tip);
    EXPECT_EQ(board.objTail->transform().position(), c.tip)
        << "the line sorts at its tip, over what it points at";
  }
}

TEST(MUIBalloon, AGivenPlaceKeepsTheBalloonThereAndATargetObjectLeadsTheTail) {
  SignboardTestWorld world;
  GameObject* drop = world.scene().CreateObject("Drop");
  drop->transform().SetPosition({2, 0.5f, 5});
  struct Case {
    const char* name;
    bool withPlace, withObject;
    Vector2 balloon;
  } cases[] = {
      {"Object", false, true, {0.5f, 0.25f}},
      {"PlaceAndPoint", true, false, {0.3f, 0.6f}},
      {"PlaceAndObject", true, true, {0.3f, 0.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Signboard& board = world.MakeBoard();
    Vector3 point{-1, 0.5f, -2};
    // The arguments pick the overload. Without a place, the half is chosen from the object: z 5 is
    // viewport height (5 + 8) / 16 = 0.81, so the balloon goes down to 0.25.
    if (c.withPlace && c.withObject) MUI::BalloonSetup(board, "Hint_Combo", c.balloon, *drop, 6);
    else if (c.withPlace) MUI::BalloonSetup(board, "Hint_Combo", c.balloon, point, 6);
    else MUI::BalloonSetup(board, "Hint_Combo", *drop, 6);
    world.RunSeconds(0.35f);
    Vector2 at = ViewportOf(board, *world.camera);
    EXPECT_NEAR(at.x, c.balloon.x, 1e-4f);
    EXPECT_NEAR(at.y, c.balloon.y, 1e-4f);
    ASSERT_TRUE(board.objTail);
    if (c.withObject) {
      drop->transform().SetPosition({1.5f, 0.5f, 4});
      // One frame is enough for the tail to catch up, and its tip is the object's exact position,
      // not raised to y 3 as for a fixed point.
      world.RunFrames(1);
      EXPECT_EQ(board.objTail->GetPosition(0), drop->transform().position());
    } else {
      EXPECT_EQ(board.objTail->GetPosition(0), Vector3(-1, 3, -2)) << "above the pool";
    }
    board.Init();
  }
}

TEST(MUIBalloon, ThePictureFollowsTheLanguageWithEnglishForLanguagesNotDrawn) {
  struct Case {
    const char* footer;
    const char* name;
  } cases[] = {
      {"", "Signboard_Balloon/Hint_Point"},
      {"(Eng)", "Signboard_Balloon(Eng)/Hint_Point"},
      {"(ID)", "Signboard_Balloon(Eng)/Hint_Point"},
  };
  SignboardTestWorld world;
  MUI::BalloonSetLanguage("(Eng)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.footer);
    // Set before the setup call, which builds the name from it; (ID) is not in the list set above
    // and becomes (Eng).
    Localize::footerMulti = c.footer;
    Signboard& board = world.MakeBoard();
    MUI::BalloonSetup(board, "Hint_Point", Vector3(0, 0.5f, 4), 6);
    EXPECT_EQ(board.gameObject().name, c.name);
    ASSERT_TRUE(board.texture) << "the shipped picture loads";
    EXPECT_EQ(board.texture->width(), 960);
  }
  Localize::footerMulti.clear();
}

TEST(MUIBalloon, ShowsAtOncePopsAFifthLargerAndBreathesEveryTwoSeconds) {
  SignboardTestWorld world;
  Signboard& board = world.MakeBoard();
  MUI::BalloonSetup(board, "Hint_Level", Vector3(0, 0.5f, -4), 6);
  world.RunFrames(1);
  // Full white after a single frame means the picture is not faded in.
  EXPECT_EQ(SignboardTestWorld::ImageColor(board), Color::white());
  // Added up, the marks fall at about 0.5, 1, 2, 3, 4, 5 and 6 seconds: one pop to 1.2 and back,
  // then a scale of 1.1 at the even seconds and 1 at the odd ones.
  struct Mark {
    float seconds;  // since the previous mark
    float scale;
  } marks[] = {{0.5f, 1.2f}, {0.5f, 1}, {1, 1.1f}, {1, 1}, {1, 1.1f}, {1, 1}, {1, 1.1f}};
  for (const Mark& m : marks) {
    world.RunSeconds(m.seconds - SignboardTestWorld::kDt);
    Vector3 s = board.transform().localScale();
    EXPECT_NEAR(s.x, m.scale, 0.01f) << "at " << board.battiCount << " s";
    EXPECT_NEAR(s.y, m.scale, 0.01f);
    EXPECT_EQ(s.z, 1);
  }
  EXPECT_TRUE(board.IsPeriod);
  EXPECT_FALSE(board.IsBattiEnd) << "it breathes until it is put away";
}

}  // namespace
}  // namespace oil::test
