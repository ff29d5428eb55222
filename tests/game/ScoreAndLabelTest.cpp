// The score text and the floating labels over the pool.
#include <gtest/gtest.h>

#include "BurstTestWorld.h"
#include "game/FloatingLabel.h"
#include "services/Localize.h"

namespace oil::test {
namespace {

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

TEST(FloatingLabels, SameIdReplacesAndSwitchedOffShowsNothing) {
  BurstTestWorld world;
  Game::DispPopup({0, 0.5f, 0}, "1.00cm", 7);
  Game::DispPopup({1, 0.5f, 0}, "1.20cm", 7);
  Game::DispPopup({2, 0.5f, 0}, "0.80cm", 8);
  world.RunFrames(1);
  std::vector<FloatingLabel*> labels = world.scene().FindObjectsOfType<FloatingLabel>();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->cmpTxt->text, "1.20cm");
  EXPECT_EQ(labels[0]->gameObject().name, "Popup_7");

  world.RunFrames(65);  // a second of life and a frame
  EXPECT_TRUE(world.scene().FindObjectsOfType<FloatingLabel>().empty());
  Game::flagPopup = false;
  Game::DispPopup({0, 0.5f, 0}, "1.00cm", 7);
  EXPECT_EQ(world.scene().Find("Popup_7"), nullptr);
  Game::flagPopup = true;
}

TEST(FloatingLabels, ScoringBurstShowsItsPraiseRisingOverThePool) {
  BurstTestWorld world;
  Oil* drop = world.Drop(2.0f, 0, 0);
  world.RunFrames(1);
  drop->Burst(true, true);
  world.RunFrames(1);
  GameObject* popup = world.scene().Find("Popup");
  ASSERT_NE(popup, nullptr);
  FloatingLabel* label = popup->GetComponent<FloatingLabel>();
  EXPECT_EQ(label->cmpTxt->text, "good!\n0.40" + Localize::GetText("Unit") + "\n+9p");
  float y = popup->transform().position().y;
  world.RunFrames(100);  // the last fifth of two seconds
  EXPECT_GT(popup->transform().position().y, y) << "rises";
  EXPECT_LT(label->cmpTxt->color.a, 1) << "fades at the end";
}

}  // namespace
}  // namespace oil::test
