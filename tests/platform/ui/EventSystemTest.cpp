// Pointer routing through the running engine with scripted input: clicks, drags that turn
// into scrolls, and whether a pointer or finger is over the interface.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// A 480x800 screen with a 100x100 button at (100..200, 100..200) and, inside a group that
// lets the pointer through, an image at (300..400, 100..200).
class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Canvas* canvas = test::MakeCanvas(world.scene());
    // With anchors and pivot all at zero, the position is the button's lower left corner measured
    // from that of the canvas.
    const test::Placement bottomLeft{{0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 100}};
    RectTransform* b = test::MakeElement(canvas->transform(), "Button", bottomLeft);
    b->gameObject().AddComponent<Image>();
    button = b->gameObject().AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    // A label in the middle of the button passes presses up to it.
    RectTransform* label = test::MakeElement(*b, "Label", {.size = {40, 20}});
    label->gameObject().AddComponent<Text>()->text = "Go";

    RectTransform* group = test::MakeElement(canvas->transform(), "PassThrough",
                                             {{0, 0}, {0, 0}, {0, 0}, {300, 100}, {100, 100}});
    group->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
    // Anchored from corner to corner with no extra size, the picture fills its group, which puts
    // it at (300..400, 100..200).
    test::MakeElement(*group, "Picture", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
        ->gameObject()
        .AddComponent<Image>();
  }

  test::TestWorld world;
  Button* button = nullptr;
  int clicks = 0;
};

// Each script line starts with the frame in which its event arrives, and several events may share
// a frame.
struct ClickCase {
  const char* name;
  const char* script;
  int clicks;
};

class ButtonClicks : public EventSystemTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, ClickOnlyWhenReleasedOverTheButtonThatWasPressed) {
  world.Script(GetParam().script);
  // The longest script ends in frame 4, so six frames take in every event.
  world.RunFrames(6);
  EXPECT_EQ(clicks, GetParam().clicks) << GetParam().name;
}

// What counts is where the pointer goes down and where it comes up, not the path between: leaving
// the button and coming back still clicks. The label covers (130..170, 140..160), so the second
// case both presses and releases on it. The points at 400 600, 300 300 and 50 50 all lie outside
// the button.
INSTANTIATE_TEST_SUITE_P(
    Presses, ButtonClicks,
    ::testing::Values(
        ClickCase{"press and release over it", "f1 press 150 150\nf2 release 150 150", 1},
        ClickCase{"on its label", "f1 press 150 150\nf2 move 152 148\nf3 release 152 148", 1},
        ClickCase{"release elsewhere", "f1 press 150 150\nf2 move 400 600\nf3 release 400 600", 0},
        ClickCase{"press elsewhere, release over it",
                  "f1 press 400 600\nf2 move 150 150\nf3 release 150 150", 0},
        ClickCase{"out and back in",
                  "f1 press 150 150\nf2 move 300 300\nf3 move 150 150\nf4 release 150 150", 1},
        ClickCase{"a finger", "f1 touch 3 down 150 150\nf2 touch 3 up 150 150", 1},
        // A quick tap on a slow frame: down and up arrive together.
        ClickCase{"a click within one frame", "f1 press 150 150\nf1 release 150 150", 1},
        ClickCase{"a tap within one frame", "f1 touch 3 down 150 150\nf1 touch 3 up 150 150", 1},
        ClickCase{"a finger lifted elsewhere",
                  "f1 touch 3 down 150 150\nf2 touch 3 move 50 50\nf3 touch 3 up 50 50", 0}));

// The same press and release gives one click in the cases above, so only the interactable switch
// can make the difference here.
TEST_F(EventSystemTest, NoClickWhileNotInteractable) {
  button->interactable = false;
  world.Script("f1 press 150 150\nf2 release 150 150");
  world.RunFrames(3);
  EXPECT_EQ(clicks, 0);
}

struct OverCase {
  const char* name;
  Vector2 at;
  bool over;
};

class PointerOver : public EventSystemTest, public ::testing::WithParamInterface<OverCase> {};

// The mouse and the finger are asked about separately. The mouse moves to the place in frame 1 and
// finger 7 lands there in frame 2, so after the first frame the finger must report false even when
// the mouse is over the button.
TEST_P(PointerOver, TrueOnlyOverARaycastTargetThatBlocks) {
  const OverCase& c = GetParam();
  world.Script("f1 move " + std::to_string(c.at.x) + " " + std::to_string(c.at.y) +
               "\nf2 touch 7 down " + std::to_string(c.at.x) + " " + std::to_string(c.at.y));
  world.RunFrames(1);
  EXPECT_EQ(EventSystem::IsPointerOverGameObject(), c.over) << c.name;
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7)) << c.name << ": no such finger yet";
  world.RunFrames(1);
  EXPECT_EQ(EventSystem::IsPointerOverGameObject(7), c.over) << c.name;
}

// The point 105 105 is on the button but clear of its label, while 150 150 is on both. The last
// place does have an image under it, and only the group's blocksRaycasts setting makes the answer
// false.
INSTANTIATE_TEST_SUITE_P(
    Places, PointerOver,
    ::testing::Values(OverCase{"the button", {105, 105}, true},
                      OverCase{"its label", {150, 150}, true},
                      OverCase{"empty canvas", {240, 600}, false},
                      OverCase{"image in a pass-through group", {350, 150}, false}));

TEST_F(EventSystemTest, PressSelectsTheButtonAndCodeCanClearIt) {
  world.Script("f1 press 150 150\nf2 release 150 150");
  world.RunFrames(2);
  // The selection made by the press outlasts the release, which came in the second frame.
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), &button->gameObject());
  EventSystem::SetSelectedGameObject(nullptr);
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace oil
