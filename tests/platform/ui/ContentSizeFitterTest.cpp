// A fitted panel takes the height of what its column holds, within its limit, frame by frame.
#include <gtest/gtest.h>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// A 300x500 panel holding a column with 20 of padding above and below and 10 between rows, fitted
// to its content.
class ContentSizeFitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Canvas* canvas = test::MakeCanvas(world.scene());
    panel = test::MakeElement(canvas->transform(), "Panel", {.size = {300, 500}});
    auto* column = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    column->paddingTop = column->paddingBottom = 20;
    column->spacing = 10;
    // Keeps rows at their preferred height instead of stretching them over spare room.
    column->childForceExpandHeight = false;
    fitter = panel->gameObject().AddComponent<ContentSizeFitter>();
  }
  LayoutElement* Row(float height) {
    auto* e = test::MakeElement(*panel, "Row")->gameObject().AddComponent<LayoutElement>();
    e->preferredHeight = height;
    return e;
  }
  // Runs a frame first, because a change to the rows reaches the panel's rectangle only when the
  // layout runs.
  float Height() {
    world.RunFrames(1);
    return panel->rect().height;
  }

  test::TestWorld world;
  RectTransform* panel = nullptr;
  ContentSizeFitter* fitter = nullptr;
};

TEST_F(ContentSizeFitterTest, TakesTheHeightOfItsRowsAndFollowsThem) {
  Row(80);
  LayoutElement* second = Row(120);
  EXPECT_FLOAT_EQ(Height(), 20 + 80 + 10 + 120 + 20);
  second->gameObject().SetActive(false);
  // The inactive row takes its spacing with it: 120, not 130.
  EXPECT_FLOAT_EQ(Height(), 20 + 80 + 20) << "a row taken away";
  second->gameObject().SetActive(true);
  second->preferredHeight = 40;
  EXPECT_FLOAT_EQ(Height(), 20 + 80 + 10 + 40 + 20);
}

TEST_F(ContentSizeFitterTest, StopsAtItsLimitAndStaysCentredOnItsAnchor) {
  fitter->maxHeight = 200;
  // The row and its padding ask for 340, so the limit of 200 decides.
  Row(300);
  EXPECT_FLOAT_EQ(Height(), 200);
  EXPECT_FLOAT_EQ(panel->rect().center().y, 0) << "grown about its pivot";
  // With fitting off, the next frame must leave the height set here alone, even though it exceeds
  // maxHeight.
  fitter->fitHeight = false;
  panel->SetSizeDelta({300, 500});
  EXPECT_FLOAT_EQ(Height(), 500) << "not fitted: as set";
}

}  // namespace
}  // namespace oil
