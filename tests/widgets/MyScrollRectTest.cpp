// Paging scroll views: snap positions, the nearest page, the reports of a drag, the glide to
// a page after a drag or a jump, and the scale of the selected item.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"
#include "support/TestWorld.h"
#include "widgets/MyScrollRect.h"

namespace oil {
namespace {

// Stands in for the canvas on the root: it records the presses it is given.
class PressRecorder : public Behaviour {
 public:
  std::vector<std::string> presses;
  void OnCLick(const std::string& mes) { presses.push_back(mes); }
  static void Describe(TypeBuilder<PressRecorder>& t) {
    // Registers the operation under the name it can be found by at run time, so the string has to
    // match the spelling the sender uses, capital L included.
    t.Method("OnCLick", &PressRecorder::OnCLick);
  }
  long Count(const std::string& mes) const {
    return std::count(presses.begin(), presses.end(), mes);
  }
};
OIL_REGISTER_COMPONENT(PressRecorder)

TEST(MyScrollRectSnaps, PagesSpreadFromStartToEnd) {
  // With one page there is no gap to divide the range by, so the single position is 0. Otherwise
  // page i of n sits at i / (n - 1): for five pages the step is 1/4.
  EXPECT_EQ(MyScrollRect::SnapPositions(1), std::vector<float>{0});
  EXPECT_EQ(MyScrollRect::SnapPositions(2), (std::vector<float>{0, 1}));
  EXPECT_EQ(MyScrollRect::SnapPositions(5), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
}

struct NearestCase {
  float position;
  int32_t page;
};

class Nearest : public ::testing::TestWithParam<NearestCase> {};

// The position is added to the failure message because a bare page number would not tell which
// case broke.
TEST_P(Nearest, OfFivePages) {
  EXPECT_EQ(MyScrollRect::FindNearest(GetParam().position, MyScrollRect::SnapPositions(5)),
            GetParam().page)
      << GetParam().position;
}

INSTANTIATE_TEST_SUITE_P(Positions, Nearest,
                         ::testing::Values(NearestCase{-0.2f, 0}, NearestCase{0.1f, 0},
                                           NearestCase{0.125f, 0},  // a tie: the lower page
                                           NearestCase{0.15f, 1}, NearestCase{0.375f, 1},
                                           NearestCase{0.9f, 1 + 3}, NearestCase{1.3f, 4}));

// A 200x100 view at the screen's centre (140..340, 350..450) over five pages side by side,
// each page an item 200 wide.
class MyScrollRectTest : public ::testing::Test {
 protected:
  // Builds from the outside in: canvas, recorder, view, content, items, and the paging component
  // last, so that the content and its items are there when it first looks. The closing frame lets
  // it set itself up before a test body starts.
  void SetUp() override {
    Canvas* canvas = test::MakeCanvas(world.scene());
    // Made by its registered name, as content makes the canvas, so that its operations are known.
    recorder = static_cast<PressRecorder*>(
        canvas->gameObject().AddComponent(ComponentRegistry::Create("PressRecorder")));
    RectTransform* view = test::MakeElement(canvas->transform(), "View", {.size = {200, 100}});
    view->gameObject().AddComponent<Image>();
    scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->vertical = false;
    // The content is 1000 wide against a view of 200, which leaves 800 pixels of travel. One page
    // of 200 pixels is therefore 0.25 of the normalized position, and the drags below are worked
    // out from that.
    RectTransform* content =
        test::MakeElement(*view, "Content", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1000, 0}});
    scroll->content = content;
    for (int i = 0; i < 5; ++i) {
      std::string name = "Item_0" + std::to_string(i) + "_00";
      // Centres fall at 100, 300, 500, 700 and 900, the middles of the pages. A width of 180
      // leaves 10 free on each side.
      items.push_back(test::MakeElement(
          *content, name, {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {100.0f + 200 * i, 0}, {180, 80}}));
    }
    paging = view->gameObject().AddComponent<MyScrollRect>();
    // Set before the first frame runs, and equal to the number of items, so that page n and item n
    // belong together.
    paging->divideH = 5;
    world.RunFrames(1);
  }

  float position() const { return scroll->horizontalNormalizedPosition(); }

  test::TestWorld world;
  PressRecorder* recorder = nullptr;
  ScrollRect* scroll = nullptr;
  MyScrollRect* paging = nullptr;
  std::vector<RectTransform*> items;
};

// The scales are eased over several frames, so they are compared after 30 frames and with a
// tolerance.
TEST_F(MyScrollRectTest, SettingUpSwitchesInertiaOffAndFindsTheItems) {
  EXPECT_FALSE(scroll->inertia);
  EXPECT_EQ(paging->snapPositionsH().size(), 5u);
  world.RunFrames(30);
  EXPECT_NEAR(items[0]->localScale().x, 1.2f, 1e-3f) << "the selected item grows";
  EXPECT_NEAR(items[3]->localScale().x, 0.8f, 1e-3f) << "the others shrink";
}

TEST_F(MyScrollRectTest, ADragAcrossPagesReportsEachNewPageThenGlidesToTheNearest) {
  // 330 pixels to the left, leaving the view on the way: 0.41 of the way, past pages 1 and 2.
  world.Script("f1 drag 330 400 0 400 22");
  // The drag begins on frame 1 and takes 22 frames, so by frame 24 the finger is up and the glide
  // has just begun.
  world.RunFrames(24);
  // 330 of 800 pixels is 0.4125. On the way the nearest page changes at 0.125 and again at 0.375,
  // which makes two reports, and the drag ends nearer to 0.5 than to 0.25.
  EXPECT_EQ(recorder->Count("ScrollSnap"), 2);
  EXPECT_EQ(recorder->Count("ScrollStop"), 1);
  // Fatal on failure, because back() on an empty vector is undefined.
  ASSERT_FALSE(recorder->presses.empty());
  EXPECT_EQ(recorder->presses.back(), "ScrollStop");
  EXPECT_EQ(paging->selectedH, 2);
  EXPECT_TRUE(paging->NowScrolling());
  world.RunFrames(600);
  EXPECT_FALSE(paging->NowScrolling());
  EXPECT_FLOAT_EQ(position(), 0.5f);
  EXPECT_EQ(recorder->Count("ScrollSnap"), 2) << "gliding reports nothing";
  EXPECT_NEAR(items[2]->localScale().x, 1.2f, 1e-3f);
  EXPECT_NEAR(items[0]->localScale().x, 0.8f, 1e-3f);
}

// A view inside a dialog reports nothing: the dialog would take any press for its answer.
TEST_F(MyScrollRectTest, EmptyMessagesAreNotReported) {
  // Both are emptied before the drag starts; the same drag as above would otherwise give three
  // reports.
  paging->messageSnap = "";
  paging->messageStop = "";
  world.Script("f1 drag 330 400 0 400 22");
  world.RunFrames(24);
  EXPECT_TRUE(recorder->presses.empty());
  EXPECT_EQ(paging->selectedH, 2) << "the paging itself goes on";
}

struct FlickCase {
  const char* name;
  const char* script;
  int32_t page;
};

// Joins the fixture with a parameter, so each drag runs on a freshly built view that starts at
// page 0.
class Flicks : public MyScrollRectTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(Flicks, ASnapGoesToTheNearestPage) {
  world.Script(GetParam().script);
  // The longest script starts its last drag on frame 800, which leaves about 600 frames for the
  // final glide.
  world.RunFrames(1400);
  EXPECT_EQ(paging->selectedH, GetParam().page) << GetParam().name;
  EXPECT_FLOAT_EQ(position(), MyScrollRect::SnapPositions(5)[GetParam().page]) << GetParam().name;
}

// In shares of the 800 pixels of travel: 60 pixels is 0.075 and stays with page 0, while 120 is
// 0.15, beyond the middle at 0.125. Going back, 0.25 - 0.15 = 0.1 returns to page 0. Each long
// drag moves about 0.41: the first settles on 0.5, the second reaches 0.91 and settles on 1, and
// the third pulls beyond the end.
INSTANTIATE_TEST_SUITE_P(
    Drags, Flicks,
    ::testing::Values(FlickCase{"a short flick springs back", "f1 drag 300 400 240 400 3", 0},
                      FlickCase{"a flick past half a page turns it", "f1 drag 300 400 180 400 3",
                                1},
                      FlickCase{"back from the second page",
                                "f1 drag 300 400 180 400 3\nf400 drag 200 400 320 400 3", 0},
                      FlickCase{"past the last page",
                                "f1 drag 335 400 10 400 5\n"
                                "f400 drag 335 400 10 400 5\n"
                                "f800 drag 335 400 10 400 5",
                                4}),
    [](const auto& p) {
      std::string n = p.param.name;
      // Test names may hold only letters, digits and underscores, so the spaces of the readable
      // case name are replaced.
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

TEST_F(MyScrollRectTest, AJumpIsAtOnceUnlessItGlides) {
  paging->JumpH(2);
  EXPECT_FLOAT_EQ(position(), 0.5f);
  EXPECT_EQ(paging->selectedH, 2);
  world.RunFrames(1);
  EXPECT_FALSE(paging->NowScrolling());

  paging->JumpH(4, true);
  // A gliding jump moves nothing during the call itself; the position changes as frames run.
  EXPECT_FLOAT_EQ(position(), 0.5f);
  world.RunFrames(10);
  EXPECT_GT(position(), 0.5f);
  EXPECT_LT(position(), 1);
  EXPECT_TRUE(paging->NowScrolling());
  world.RunFrames(800);
  EXPECT_FLOAT_EQ(position(), 1);
  EXPECT_TRUE(recorder->presses.empty()) << "jumps report nothing";
}

// Page 9 of five is brought down to the last index, 4, so neither the selection nor the position
// leaves its range.
TEST_F(MyScrollRectTest, AJumpPastTheLastPageStopsAtIt) {
  paging->JumpH(9);
  EXPECT_EQ(paging->selectedH, 4);
  EXPECT_FLOAT_EQ(position(), 1);
}

}  // namespace
}  // namespace oil
