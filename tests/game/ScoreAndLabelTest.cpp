// The score text and the popups over the pool.
#include <gtest/gtest.h>

#include "BurstTestWorld.h"
#include "PoolTestWorld.h"
#include "platform/render/Camera.h"
#include "presentation/Popup.h"
#include "services/Localize.h"
#include "util/Mathm.h"

namespace oil::test {
namespace {

// Each row sets score and level first, because AddScore rebuilds the text from both. 5 - 9 would
// be -4 and is held at 0. 990 + 10 reaches the need exactly and still reads 1000/1000, so the call
// itself does not move on to the next need. At MAX_LEVEL there is no next need and a dash takes
// its place.
TEST(Score, NeverDropsBelowZeroAndShowsTheNextTenthsNeed) {
  BurstTestWorld world;
  struct Case {
    int start, added;
    float level;
    const char* text;
  } cases[] = {{5, -9, 1.6f, "0/1000"},
               {990, 10, 1.6f, "1000/1000"},
               {0, 2500, 1.7f, "2500/3000"},
               {70, 0, Game::MAX_LEVEL, "70/-"}};
  for (const Case& c : cases) {
    Game::score = c.start;
    Game::level = c.level;
    Game::AddScore(c.added);
    EXPECT_EQ(Game::txtScore->text, c.text);
  }
}

// The id goes into the object's name. Two calls with id 7 leave one label, Popup_7, with the later
// text, while id 8 gets its own.
TEST(Popups, SizeLabelsAreUniqueByIdAndTheSwitchShowsNone) {
  BurstTestWorld world;
  Game::DispPopup({0, 0.5f, 0}, "1.00cm", 7);
  Game::DispPopup({1, 0.5f, 0}, "1.20cm", 7);
  Game::DispPopup({2, 0.5f, 0}, "0.80cm", 8);
  world.RunFrames(1);
  std::vector<Popup*> labels = world.scene().FindObjectsOfType<Popup>();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->cmpTxt->text, "1.20cm");
  EXPECT_EQ(labels[0]->gameObject().name, "Popup_7");
  EXPECT_EQ(labels[1]->gameObject().name, "Popup_8");
  EXPECT_FLOAT_EQ(labels[0]->limitTime, 1);
  EXPECT_FLOAT_EQ(labels[0]->holdTime, 0.5f);

  world.RunFrames(61);  // a second of life and a frame
  EXPECT_TRUE(world.scene().FindObjectsOfType<Popup>().empty());
  // The list was just seen empty, so an empty list after this call is the switch's doing. The
  // switch is static and outlives the world, so it is turned on again at the end.
  Game::flagPopup = false;
  Game::DispPopup({0, 0.5f, 0}, "1.00cm", 7);
  world.RunFrames(1);
  EXPECT_TRUE(world.scene().FindObjectsOfType<Popup>().empty());
  Game::flagPopup = true;
}

TEST(Popups, AMergeShowsTheMergedSizeOverTheTarget) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  Oil* target = world.Place(1.0f, -0.55f, 0);
  world.Place(1.0f, 0.55f, 0);
  // The drops' centres are at -0.55 and 0.55, so the tap at -0.02 lies 0.53 from the left one and
  // 0.57 from the right one. That makes the left drop the target.
  world.Tap(-0.02f, 0);
  GameObject* label = world.scene().Find("Popup_0");
  ASSERT_NE(label, nullptr) << "no size label for the merge";
  Popup* popup = label->GetComponent<Popup>();
  // Areas add up in a merge, not widths: the square root of 1.0² + 1.0² is 1.41.
  EXPECT_EQ(popup->cmpTxt->text, "1.41" + Localize::GetText("Unit"));
  EXPECT_EQ(label->transform().parent(), &world.scene().Find("CanvasGUI")->transform());
  Vector3 v = Camera::main()->WorldToViewportPoint(target->transform().position());
  Vector2 over = Mathm::GetNewGuiPos({v.x, v.y});  // the drop has barely moved since
  EXPECT_NEAR(popup->startPos.x, over.x, 1);
  EXPECT_NEAR(popup->startPos.y, over.y, 1);
  // The label climbs a twentieth of the screen's height, which is 40 of the 800 pixels set in
  // Phone().
  EXPECT_NEAR(popup->finalPos.y - popup->startPos.y, 0.05f * 800, 1e-3f);
  world.RunFrames(61);
  EXPECT_EQ(world.scene().Find("Popup_0"), nullptr) << "a size label lives one second";
}

TEST(Popups, ATappedBurstShowsItsPraiseWordSwellingInOverThePool) {
  PoolTestWorld world{PoolTestWorld::Empty{}};
  world.Place(Game::level * 1.25f, 0, 0);  // a quarter above the level: "good!"
  world.Tap(0, 0);
  GameObject* praise = world.scene().Find("Popup");
  ASSERT_NE(praise, nullptr) << "the burst showed no praise";
  Popup* popup = praise->GetComponent<Popup>();
  // rfind from position 0 is a starts-with test. The lines after the praise word vary with the
  // level, so they are left open.
  EXPECT_EQ(popup->cmpTxt->text.rfind("good!\n", 0), 0u) << popup->cmpTxt->text;
  EXPECT_EQ(popup->effectStart, Popup::EFFECT::FADE_SWELL);
  EXPECT_EQ(popup->effectMove, Popup::EFFECT::BUBBLE);
  EXPECT_EQ(popup->effectFinal, Popup::EFFECT::FADE);
  // It rises along its path; the whole path may step aside, clear of the record sign and
  // telop that this first record brings up.
  auto alongPath = [&] { return praise->transform().localPosition().y - popup->shift().y; };
  float y = alongPath();
  world.RunFrames(120);
  EXPECT_GT(alongPath(), y) << "rises";
  EXPECT_FLOAT_EQ(popup->cmpTxt->color.a, 1) << "fully shown in the middle of its life";
  // With the 120 frames above this makes 320, past the 300 that five seconds take at 60 a second.
  world.RunFrames(200);
  EXPECT_EQ(world.scene().Find("Popup"), nullptr) << "gone after five seconds";
}

TEST(Popups, ScoringBurstShowsItsPointsRisingOverThePool) {
  BurstTestWorld world;
  Oil* drop = world.Drop(2.0f, 0, 0);
  // A drop is set up by its first frame, so that frame has to run before Burst is called directly.
  world.RunFrames(1);
  drop->Burst(true, true);
  world.RunFrames(1);
  GameObject* object = world.scene().Find("Popup");
  ASSERT_NE(object, nullptr);
  Popup* popup = object->GetComponent<Popup>();
  EXPECT_EQ(popup->cmpTxt->text, "good!\n0.40" + Localize::GetText("Unit") + "\n+9p");
  EXPECT_EQ(popup->cmpTxt->color.a, 0) << "fades in";
  auto alongPath = [&] { return object->transform().localPosition().y - popup->shift().y; };
  float y = alongPath();
  // 281 frames are about 4.68 s: after 4.5 s, where the last tenth begins, but before 5 s, when
  // the popup goes and `object` and `popup` would dangle.
  world.RunFrames(280);  // into the last tenth of five seconds
  EXPECT_GT(alongPath(), y) << "rises";
  EXPECT_LT(popup->cmpTxt->color.a, 1) << "fades at the end";
}

}  // namespace
}  // namespace oil::test
