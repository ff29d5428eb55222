// Input the program makes itself: queued in one frame, seen by everyone in the next, and
// told apart from a person's.
#include <gtest/gtest.h>

#include "platform/device/Input.h"
#include "platform/device/InputQueue.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

struct Seen {
  bool down, held, up, person;
  Vector3 position;
};

// Presses the pointer in its second frame (queued in its first) and lets go in its third.
class MadeTapper : public Behaviour {
 public:
  std::vector<Seen> frames;

 protected:
  void Update() override {
    frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                      Input::GetMouseButtonUp(0), InputQueue::personActed(),
                      Input::mousePosition()});
    ScriptEvent e;
    e.position = {50, 60};
    e.kind = frames.size() == 1 ? ScriptEvent::Kind::Press : ScriptEvent::Kind::Release;
    if (frames.size() <= 2) InputQueue::Push(e);
  }
};

TEST(InputQueueTest, MadeInputArrivesNextFrameAndIsNoPersonsInput) {
  test::TestWorld world;
  auto* tapper = world.scene().CreateObject("tapper")->AddComponent<MadeTapper>();
  world.RunFrames(4);
  ASSERT_EQ(tapper->frames.size(), 4u);
  EXPECT_FALSE(tapper->frames[0].held);
  EXPECT_TRUE(tapper->frames[1].down && tapper->frames[1].held);
  EXPECT_EQ(tapper->frames[1].position, Vector3(50, 60, 0));
  EXPECT_TRUE(tapper->frames[2].up && !tapper->frames[2].held);
  for (const Seen& s : tapper->frames) EXPECT_FALSE(s.person);
}

TEST(InputQueueTest, APersonsInputIsToldAndWhileHeldReachesNobody) {
  struct Case {
    const char* script;
    bool hold;
  } cases[] = {{"f2 press 10 10\n", false},
               {"f2 press 10 10\n", true},
               {"f2 key Space\n", true},
               {"f2 touch 1 down 10 10\n", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    test::TestWorld world;
    auto* tapper = world.scene().CreateObject("tapper")->AddComponent<MadeTapper>();
    world.Script(c.script);
    InputQueue::holdPersonInput = c.hold;
    world.RunFrames(3);
    ASSERT_EQ(tapper->frames.size(), 3u);
    EXPECT_FALSE(tapper->frames[0].person);
    EXPECT_TRUE(tapper->frames[1].person);
    // Held: neither the person's press nor the made one of the same frame is seen.
    EXPECT_EQ(tapper->frames[1].down, !c.hold);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    InputQueue::Clear();
  }
}

}  // namespace
}  // namespace oil
