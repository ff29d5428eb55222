// A game controller's buttons and stick in Input, from script lines, and the stick's dead zone.
#include <gtest/gtest.h>

#include "platform/device/Gamepads.h"
#include "platform/device/Input.h"
#include "platform/device/InputScript.h"

namespace oil {
namespace {

// Input is global, so it is cleared before the test and again at scope end, which is reached even
// when a failed ASSERT leaves the test early.
struct Reset {
  Reset() { Input::Reset(); }
  ~Reset() { Input::Reset(); }
};

// One frame of input: the script's events due in frame `f`.
void Frame(InputScript& script, int f) {
  // The new frame must begin before the script is applied, so that its events count as this
  // frame's.
  Input::BeginFrame();
  // Points pass through unchanged and the name lookup finds nothing; the pad and stick lines used
  // here need neither.
  Status fed = script.Apply(
      f, 0, [](Vector2 p) { return p; },
      [](const std::string&) -> std::optional<Vector2> { return {}; });
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_TRUE(fed) << fed.error();
}

// "pad Start" without down or up is a tap: it goes down in frame 1 and up in frame 2, though the
// script has no line for frame 2. "pad A down" holds until its own up line, so A is down in frames
// 3 and 4 and no longer in 5.
TEST(InputPad, AButtonIsDownInItsFrameAndUpInTheNextAndTheStickStays) {
  Reset reset;
  auto script =
      InputScript::Parse("f1 pad Start\nf1 stick 0.5 -1\nf3 pad A down\nf5 pad A up\n", "pad.txt");
  ASSERT_TRUE(script) << script.error();
  EXPECT_TRUE(script->HasPadEvents());
  Frame(*script, 1);
  EXPECT_TRUE(Input::GetPadButtonDown(PadButton::Start));
  EXPECT_EQ(Input::padStick(), Vector2(0.5f, -1));
  Frame(*script, 2);
  EXPECT_TRUE(Input::GetPadButtonUp(PadButton::Start));
  EXPECT_EQ(Input::padStick(), Vector2(0.5f, -1)) << "held until the next stick line";
  for (int f = 3; f <= 5; ++f) {
    Frame(*script, f);
    EXPECT_EQ(Input::GetPadButton(PadButton::A), f < 5) << "frame " << f;
  }
}

TEST(InputPad, BadPadLinesNameTheirFault) {
  struct Case {
    const char* line;
    const char* says;
  } cases[] = {
      {"f1 pad Z", "unknown pad button \"Z\""}, {"f1 pad A sideways", "expected down or up"},
      {"f1 stick 2 0", "from -1 to 1"},         {"f1 stick 0", "expected stick X Y"},
      {"f1 stick nan 0", "expected stick X Y"},
  };
  for (const Case& c : cases) {
    auto script = InputScript::Parse(c.line, "pad.txt");
    ASSERT_FALSE(script) << c.line;
    EXPECT_NE(script.error().find(c.says), std::string::npos) << script.error();
  }
  auto keys = InputScript::Parse("f1 key Escape\n", "keys.txt");
  ASSERT_TRUE(keys);
  EXPECT_FALSE(keys->HasPadEvents());
}

// The values fit a dead zone of a quarter, with the rest stretched to reach 1. 8000 / 32767 is
// 0.244 and gives 0; 16384 is half way and gives (0.5 - 0.25) / 0.75 = 0.333. The negative end has
// one step more than the positive one, yet reads as -1.
TEST(InputPad, TheStickHasADeadZoneAndReachesOneAtItsEdge) {
  struct Case {
    int raw;
    float value;
  } cases[] = {{0, 0},       {8000, 0},        {-8000, 0},        {32767, 1},
               {-32768, -1}, {16384, 0.3333f}, {-16384, -0.3333f}};
  for (const Case& c : cases) EXPECT_NEAR(Gamepads::AxisValue(c.raw), c.value, 1e-3f) << c.raw;
}

}  // namespace
}  // namespace oil
