// Scroll views driven by scripted drags: normalized positions, elastic ends, clamping,
// inertia, and the drag events content binds to.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// A 200x200 view at the screen's centre (140..340, 300..500) over a 200x600 content that
// starts with its top at the view's top; a button in the content covers 390..450.
class ScrollRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Canvas* canvas = test::MakeCanvas(world.scene());
    RectTransform* view = test::MakeElement(canvas->transform(), "View", {.size = {200, 200}});
    view->gameObject().AddComponent<Image>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    // As wide as the view and hung from its top edge. An anchored y of 0 shows the top, and 600 -
    // 200 = 400 shows the bottom.
    content = test::MakeElement(*view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600}});
    scroll->content = content;
    scroll->horizontal = false;
    // Without gliding, the final position depends on the drag alone; the inertia test turns it
    // back on.
    scroll->inertia = false;
    // Its top is 50 below the content's top at 500, so it spans 450 down to 390.
    RectTransform* b = test::MakeElement(*content, "Button",
                                         {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -50}, {100, 60}});
    b->gameObject().AddComponent<Image>();
    b->gameObject().AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    // One letter per event, so a test can check order and number from a single string.
    scroll->onBeginDrag.AddListener([this] { events += "b"; });
    scroll->onDrag.AddListener([this] { events += "d"; });
    scroll->onEndDrag.AddListener([this] { events += "e"; });
  }

  test::TestWorld world;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks = 0;
  std::string events;
};

TEST_F(ScrollRectTest, StartsAtTheTop) {
  world.RunFrames(1);
  // 1 is the top and 0 the bottom, so dragging the content upwards lowers the value.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

struct DragCase {
  const char* name;
  const char* script;
  float normalized;
};

class ScrollDrags : public ScrollRectTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollDrags, NormalizedPositionAfterADrag) {
  // The content can move 400 pixels: each 100 pixels of drag is a quarter.
  world.Script(GetParam().script);
  world.RunFrames(90);  // the drag, then time for elastic ends to settle
  // Dragging from 420 to 620 moves 200 of the 400 pixels, which gives 1 - 0.5 = 0.5.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), GetParam().normalized, 0.01f)
      << GetParam().name;
  EXPECT_EQ(clicks, 0) << GetParam().name << ": a drag that started on the button clicks nothing";
}

// The first drag in each case starts at y = 420, on the button, which is what gives the click
// check its meaning.
INSTANTIATE_TEST_SUITE_P(
    Drags, ScrollDrags,
    ::testing::Values(DragCase{"up by half the room", "f1 drag 240 420 240 620 10", 0.5f},
                      DragCase{"up a quarter in two drags",
                               "f1 drag 240 420 240 470 5\nf10 drag 240 400 240 450 5", 0.75f},
                      DragCase{"past the end springs back", "f1 drag 240 420 240 1000 20", 0.0f},
                      DragCase{"past the start springs back", "f1 drag 240 420 240 300 10", 1.0f}));

TEST_F(ScrollRectTest, ElasticContentMovesLessThanThePointerPastAnEnd) {
  // There is no release, because letting go would start the spring back and hide the pull.
  world.Script(
      "f1 press 240 400\nf2 move 240 250\nf3 move 240 100");  // held, 300 px down at the top end
  world.RunFrames(3);
  float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -300);
  // While held past the end, the value is not limited to 1.
  EXPECT_GT(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEnds) {
  scroll->movementType = MovementType::Clamped;
  // The same pull as in the elastic test, so only the movement type differs.
  world.Script("f1 press 240 400\nf2 move 240 250\nf3 move 240 100");
  world.RunFrames(3);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterTheRelease) {
  scroll->inertia = true;
  world.Script("f1 drag 240 400 240 500 4");
  world.RunFrames(6);
  float atRelease = scroll->verticalNormalizedPosition();
  world.RunFrames(30);
  // The content must travel at least 0.02 of 400, or 8 pixels, further after the release.
  EXPECT_LT(scroll->verticalNormalizedPosition(), atRelease - 0.02f);
}

TEST_F(ScrollRectTest, DragEventsComeInOrderAndATapStillClicks) {
  // The drag starts at 460, just above the button, and lifts it to 440..500. The tap at 470 would
  // have missed it before the move.
  world.Script("f1 drag 240 460 240 510 5\nf20 press 240 470\nf21 release 240 470");
  world.RunFrames(25);
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front(), 'b');
  EXPECT_EQ(events.back(), 'e');
  // From the second letter on, the first that is not 'd' must be the last one, so there is one
  // begin, then only drags, then one end. The later tap adds no events.
  EXPECT_EQ(events.find_first_not_of('d', 1), events.size() - 1);
  EXPECT_EQ(clicks, 1) << "the button moved up 50 px with the content and is tapped there";
}

TEST_F(ScrollRectTest, SettingTheNormalizedPositionMovesTheContent) {
  world.RunFrames(1);
  scroll->SetVerticalNormalizedPosition(0.25f);
  // A quarter from the bottom is three quarters from the top: 0.75 * 400 = 300.
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-5);
}

}  // namespace
}  // namespace oil
