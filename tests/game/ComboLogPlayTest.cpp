// The shipped play canvas in a real game: the scripted demo's burst chain writes its lines
// and its total to the combo log, and the score text shows the points that landed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameTestWorld.h"
#include "platform/device/Application.h"
#include "platform/ui/Text.h"
#include "widgets/MyScroll.h"

namespace oil::test {
namespace {

std::string DemoScript() {
  std::ifstream in(std::string(OILPOOL_SOURCE_DIR) + "/assets/Demo/Play.txt");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct PlayWorld : GameTestWorld {
  static TestWorldOptions Phone() {
    TestWorldOptions o;
    o.width = 1080;
    o.height = 1920;
    o.dpi = 432;
    o.fixedDt = 0.0166667f;
    return o;
  }
  // As the runner's headless demo plays it: --start play --hints off.
  PlayWorld() : GameTestWorld(Phone()) {
    Application::startMode = "play";
    Application::showHints = false;
  }
  ~PlayWorld() { Application::startMode.clear(); }
};

TEST(ComboLogInPlay, TheDemoChainEndsWithItsTotalAtTheBottomOfTheLog) {
  PlayWorld world;
  world.Script(DemoScript());
  world.RunFrames(1260);  // past the record screen and the level-up it earned
  ASSERT_TRUE(Game::scrollCombo) << "the play canvas carries the combo log";
  std::vector<std::string> log = Game::scrollCombo->Texts();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.back(), "Total = " + std::to_string(Game::comboScore) + "p");
  for (size_t i = 0; i + 1 < log.size(); ++i)
    EXPECT_EQ(log[i].substr(log[i].size() - 2), "cm") << log[i];
  ASSERT_TRUE(Game::txtScore);
  EXPECT_EQ(Game::txtScore->text.substr(0, Game::txtScore->text.find('/')),
            std::to_string(Game::score))
      << "every token has landed";
  EXPECT_EQ(Game::score, Game::comboScore);
}

}  // namespace
}  // namespace oil::test
