// F11 and Alt+Enter switch fullscreen; Enter alone stays the game's.
#include <gtest/gtest.h>

#include "platform/device/FullscreenKeys.h"
#include "platform/device/Input.h"

namespace oil {
namespace {

// Input is global, so it is reset on both sides of each test to keep held keys from leaking into
// the next.
class FullscreenKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Input::BeginFrame();
  }
  void TearDown() override { Input::Reset(); }
};

TEST_F(FullscreenKeysTest, TheKeysThatSwitchAndThoseThatDoNot) {
  struct Case {
    const char* name;
    std::vector<KeyCode> held;  // pressed in an earlier frame
    std::vector<KeyCode> pressed;
    bool toggles;
  } cases[] = {
      {"F11", {}, {KeyCode::F11}, true},
      {"Alt held, then Enter", {KeyCode::LeftAlt}, {KeyCode::Return}, true},
      {"right Alt and Enter together", {}, {KeyCode::RightAlt, KeyCode::Return}, true},
      {"Enter alone", {}, {KeyCode::Return}, false},
      {"Alt alone", {}, {KeyCode::LeftAlt}, false},
      {"F12", {}, {KeyCode::F12}, false},
      {"nothing", {}, {}, false},
  };
  for (const Case& c : cases) {
    Input::Reset();
    Input::BeginFrame();
    for (KeyCode k : c.held) Input::KeyDown(k);
    // The new frame turns the earlier presses into keys merely held, so Alt counts even when it
    // went down before Enter.
    Input::BeginFrame();
    for (KeyCode k : c.pressed) Input::KeyDown(k);
    EXPECT_EQ(TakeFullscreenToggle(), c.toggles) << c.name;
  }
}

TEST_F(FullscreenKeysTest, AltEnterIsTakenFromTheGameButEnterAloneIsNot) {
  Input::KeyDown(KeyCode::LeftAlt);
  Input::KeyDown(KeyCode::Return);
  ASSERT_TRUE(TakeFullscreenToggle());
  // The toggle uses up the Enter press, so a game asking later in the same frame does not also act
  // on it.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));

  // Alt goes up first and Enter a frame later, so the press below is a fresh Enter with no Alt
  // held. It must reach the game, which shows that the earlier taking does not last.
  Input::KeyUp(KeyCode::LeftAlt);
  Input::BeginFrame();
  Input::KeyUp(KeyCode::Return);
  Input::BeginFrame();
  Input::KeyDown(KeyCode::Return);
  EXPECT_FALSE(TakeFullscreenToggle());
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
}

// A quick Alt+Enter: Alt is let go within the frame in which Enter went down. What counts
// is Alt as it was when Enter went down, not at the end of the frame.
TEST_F(FullscreenKeysTest, AQuickAltEnterWhoseAltIsUpByTheFrameEndStillSwitches) {
  Input::KeyDown(KeyCode::LeftAlt);
  Input::KeyDown(KeyCode::Return);
  Input::KeyUp(KeyCode::LeftAlt);
  Input::KeyUp(KeyCode::Return);
  EXPECT_TRUE(TakeFullscreenToggle());

  Input::BeginFrame();
  Input::KeyDown(KeyCode::Return);
  Input::KeyDown(KeyCode::LeftAlt);  // after Enter: no Alt+Enter
  EXPECT_FALSE(TakeFullscreenToggle());
}

}  // namespace
}  // namespace oil
