// Input phases as a script drives them through real frames.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device/Input.h"
#include "platform/device/InputScript.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

struct Seen {
  bool down, held, up;
  Vector3 position;
};

// Update appends one entry to each list per frame, so index i holds what a behaviour sees in frame
// i + 1: a script line timed f1 shows at index 0, f4 at index 3.
class PointerProbe : public Behaviour {
 public:
  std::vector<Seen> frames;
  std::vector<std::vector<TouchPhase>> touchPhases;
  std::vector<bool> escape;

 protected:
  void Update() override {
    frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                      Input::GetMouseButtonUp(0), Input::mousePosition()});
    std::vector<TouchPhase> phases;
    for (const Touch& t : Input::touches()) phases.push_back(t.phase);
    // An empty list is pushed too when no finger is present, which keeps the indices in step with
    // the frames.
    touchPhases.push_back(phases);
    escape.push_back(Input::GetKeyDown(KeyCode::Escape));
  }
};

TEST(InputScriptTest, PressMoveReleaseGiveDownHeldUpOnTheirFrames) {
  test::TestWorld world;
  auto* probe = world.scene().CreateObject("probe")->AddComponent<PointerProbe>();
  // The release carries no point and frame 5 has no line, so the position after a bare release and
  // the end of the key press can both be checked.
  world.Script("f1 press 100 200\nf2 move 110 210\nf3 release\nf4 key Escape\n");
  world.RunFrames(5);
  // An ASSERT, since the lines below index into the vector and would read past its end if frames
  // were missing.
  ASSERT_EQ(probe->frames.size(), 5u);
  // On its first frame a press is both down and held; on the release frame, up is set and held is
  // already false.
  EXPECT_TRUE(probe->frames[0].down && probe->frames[0].held && !probe->frames[0].up);
  EXPECT_TRUE(!probe->frames[1].down && probe->frames[1].held);
  EXPECT_EQ(probe->frames[1].position, Vector3(110, 210, 0));
  EXPECT_TRUE(probe->frames[2].up && !probe->frames[2].held);
  EXPECT_EQ(probe->frames[2].position, Vector3(110, 210, 0))
      << "release without a point stays where it was";
  // Key down lasts a single frame: true for f4 at index 3, false again at index 4.
  EXPECT_EQ(probe->escape, (std::vector<bool>{false, false, false, true, false}));
}

TEST(InputScriptTest, FirstFingerDrivesThePrimaryPointerAndTouchesGoThroughTheirPhases) {
  test::TestWorld world;
  auto* probe = world.scene().CreateObject("probe")->AddComponent<PointerProbe>();
  // Finger 7 lands first and is also lifted first, while finger 8 stays down one frame longer.
  // That tells apart a pointer tied to the first finger from one that takes any finger.
  world.Script(
      "f1 touch 7 down 50 60\nf1 touch 8 down 300 300\nf2 touch 7 move 55 65\n"
      "f3 touch 8 move 310 300\nf4 touch 7 up 55 65\nf5 touch 8 up 310 300\n");
  world.RunFrames(6);
  using P = TouchPhase;
  EXPECT_EQ(probe->touchPhases[0], (std::vector<P>{P::Began, P::Began}));
  // A finger without a line in a frame is still listed, as Stationary: here finger 8 while 7
  // moves.
  EXPECT_EQ(probe->touchPhases[1], (std::vector<P>{P::Moved, P::Stationary}));
  EXPECT_EQ(probe->touchPhases[3], (std::vector<P>{P::Ended, P::Stationary}));
  // Finger 7 was listed as Ended in frame 4 and is gone in frame 5, leaving just the Ended of
  // finger 8.
  EXPECT_EQ(probe->touchPhases[4], (std::vector<P>{P::Ended}));
  EXPECT_TRUE(probe->touchPhases[5].empty());
  EXPECT_TRUE(probe->frames[0].down);
  EXPECT_EQ(probe->frames[1].position, Vector3(55, 65, 0))
      << "the pointer follows the first finger";
  EXPECT_EQ(probe->frames[2].position, Vector3(55, 65, 0)) << "not the second";
  // Lifting finger 7 releases the primary button although finger 8 is still down.
  EXPECT_TRUE(probe->frames[3].up);
}

// A line timed in seconds comes down in the first frame at or past its time and up in the
// frame after, however far past its time that first frame lands: a device that reads the
// state once a frame (SDL's virtual pad) sees every press. Frames here step by 0.3 s.
TEST(InputScriptTest, SecondsTimedPressesComeUpInTheNextFrame) {
  // Lambdas without captures convert to plain function pointers, so each row carries its own three
  // queries.
  struct Case {
    const char* line;
    bool (*down)();
    bool (*held)();
    bool (*up)();
  } cases[] = {
      {"1s key Escape", [] { return Input::GetKeyDown(KeyCode::Escape); },
       [] { return Input::GetKey(KeyCode::Escape); },
       [] { return Input::GetKeyUp(KeyCode::Escape); }},
      {"1s pad A", [] { return Input::GetPadButtonDown(PadButton::A); },
       [] { return Input::GetPadButton(PadButton::A); },
       [] { return Input::GetPadButtonUp(PadButton::A); }},
      {"1s tap Next", [] { return Input::GetMouseButtonDown(0); },
       [] { return Input::GetMouseButton(0); }, [] { return Input::GetMouseButtonUp(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Input's state is static and the frame count restarts with each row, so nothing from the row
    // before may remain.
    Input::Reset();
    auto s = InputScript::Parse(std::string(c.line) + "\n", "t");
    ASSERT_TRUE(s.ok()) << s.error();
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 6; ++frame) {
      Input::BeginFrame();
      // The times run 0.3, 0.6, 0.9, 1.2, so a line at 1 s is first due in frame 4. The first
      // callable leaves points unchanged; the second answers the name in "tap Next" with a fixed
      // point, so no scene is needed.
      Status fed = s->Apply(
          frame, 0.3f * static_cast<float>(frame), [](Vector2 p) { return p; },
          [](const std::string&) -> std::optional<Vector2> { return Vector2(5, 5); });
      ASSERT_TRUE(fed) << fed.error();
      seen.push_back(std::string(c.down() ? "d" : "") + (c.held() ? "h" : "") +
                     (c.up() ? "u" : ""));
    }
    // Index 3 is frame 4, where the press lands; its release follows in frame 5 and frame 6 is
    // quiet.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "", "dh", "u", ""}));
    EXPECT_TRUE(s->finished());
  }
  Input::Reset();
}

TEST(InputScriptTest, DragExpandsIntoEvenMoves) {
  auto s = InputScript::Parse("f10 drag 0 0 100 50 4\n", "t");
  ASSERT_TRUE(s.ok()) << s.error();
  const auto& e = s->events();
  // Press at frame 10, four moves at 11 to 14 and the release at 15 make six events. Entry 2 is
  // the second of the four moves, so it lies halfway: (50, 25) at frame 12.
  ASSERT_EQ(e.size(), 6u);
  EXPECT_EQ(e.front().kind, ScriptEvent::Kind::Press);
  EXPECT_EQ(e[2].frame, 12);
  EXPECT_EQ(e[2].position, Vector2(50, 25));
  EXPECT_EQ(e.back().kind, ScriptEvent::Kind::Release);
  EXPECT_EQ(e.back().frame, 15);
}

TEST(InputScriptTest, DragsPastTheEventBoundAreRefusedNamingTheLine) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "f1 drag 0 0 1 1 3600\n";
  auto s = InputScript::Parse(text, "t");
  ASSERT_FALSE(s.ok());
  EXPECT_NE(s.error().find("t:28: a script holds at most 100000 events"), std::string::npos)
      << s.error();
}

TEST(InputScriptTest, AnEndlessFileIsRefusedAtTheSizeBound) {
  // This device never reports an end of file, so loading has to stop by the number of bytes read.
  auto s = InputScript::LoadFile("/dev/zero");
  ASSERT_FALSE(s.ok());
  EXPECT_NE(s.error().find("'/dev/zero': larger than 4194304 bytes"), std::string::npos)
      << s.error();
}

TEST(InputScriptTest, BadLinesNameTheLineAndTheProblem) {
  // The error is a fragment looked for anywhere in the message. Blank and comment lines count
  // towards the line number, as the t:3 row shows. The frame limit also covers frames a line
  // expands to: a drag of 5 from f999999999 would release at 1000000005.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"f1 press 10\n", "t:1: expected a point"},
      {"\n# note\nx1 press 1 2\n", "t:3: expected f<frame> or <seconds>s"},
      {"f0 press 1 2\n", "t:1: frames count from 1"},
      {"f2 key Banana\n", "t:1: unknown key \"Banana\""},
      {"1.5s drag 0 0 1 1 3\n", "t:1: drag needs frame timing"},
      {"f1 press 1 2 3\n", "t:1: unexpected \"3\""},
      {"f1 jump\n", "t:1: unknown action \"jump\""},
      {"f1 tap\n", "t:1: expected tap NAME"},
      {"f1 tap Next Back\n", "t:1: unexpected \"Back\""},
      {"f1 press 12abc 5\n", "t:1: expected a point: X Y or world X Z, got \"12abc\""},
      {"f1 press nan 5\n", "t:1: expected a point: X Y or world X Z, got \"nan\""},
      {"f1 move world 1 inf\n", "t:1: expected a point: X Y or world X Z, got \"inf\""},
      {"f1 touch 1x down 5 5\n", "t:1: expected touch ID down|move|up X Y, got \"1x\""},
      {"f1 release 3 nan\n", "t:1: expected nothing or a point"},
      {"f1 drag 0 0 1 1 4x\n", "t:1: expected drag X0 Y0 X1 Y1 FRAMES, got \"4x\""},
      {"f1 drag 0 0 1 1 2000000000\n", "t:1: a drag lasts at most 3600 frames"},
      {"f12abc press 1 2\n", "t:1: expected f<frame> or <seconds>s, got \"f12abc\""},
      {"nans press 1 2\n", "t:1: expected f<frame> or <seconds>s, got \"nans\""},
      {"f2147483647 key Escape\n", "t:1: frames go up to 1000000000"},
      {"f1000000000 key Escape\n", "t:1: frames go up to 1000000000"},
      {"f999999999 drag 0 0 1 1 5\n", "t:1: frames go up to 1000000000"},
      {"f99999999999999999999 press 1 2\n", "t:1: expected f<frame> or <seconds>s"},
      {"f99999999999 press 1 2\n", "t:1: frames go up to 1000000000"},
  };
  for (const Case& c : cases) {
    auto s = InputScript::Parse(c.text, "t");
    // Stops the test if a bad line parses, because the next line reads the error of a failed
    // result.
    ASSERT_FALSE(s.ok()) << c.text;
    EXPECT_NE(s.error().find(c.error), std::string::npos) << s.error();
  }
}

}  // namespace
}  // namespace oil
