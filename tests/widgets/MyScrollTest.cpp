// The combo log: lines slide in at the bottom, rise a row per new line or by themselves,
// squash at the top and leave; slots are reused as a ring; Reset clears everything.
#include <gtest/gtest.h>

#include "platform/scene/Assets.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "support/TestWorld.h"
#include "widgets/MyScroll.h"

namespace oil {
namespace {

constexpr int kFps = 60;

// A log box 300 wide and 120 high (five rows of the shipped 24-unit line) with ten slots.
class MyScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Canvas* canvas = test::MakeCanvas(world.scene());
    RectTransform* box = test::MakeElement(canvas->transform(), "ScrollView", {.size = {300, 120}});
    box->gameObject().SetActive(false);  // fields first, as content sets them
    log = box->gameObject().AddComponent<MyScroll>();
    log->PfLin = Assets::Load<Template>("PreFab/ComboLog/Line").value();
    box->gameObject().SetActive(true);
  }

  // Heights of the present lines, from the top down, after time to settle.
  std::vector<float> SettledHeights(int frames = 3 * kFps) {
    world.RunFrames(frames);
    std::vector<std::pair<int, float>> rows;
    for (const MyScroll::Line& l : log->lines())
      if (l.obj) rows.push_back({l.row, l.rct->anchoredPosition().y});
    std::sort(rows.begin(), rows.end());
    std::vector<float> out;
    for (auto& [row, y] : rows) out.push_back(y);
    return out;
  }

  int LinesUnderTheBox() const {
    int n = 0;
    for (Transform* c : log->transform().children())
      if (!c->gameObject().IsMarkedForDestroy()) ++n;
    return n;
  }

  test::TestWorld world;
  MyScroll* log = nullptr;
};

TEST_F(MyScrollTest, TheTemplateGivesTheRowHeight) {
  log->AddLine("9p (+0.4cm) 2.0cm");
  EXPECT_FLOAT_EQ(log->rowHeight(), 24);
  EXPECT_EQ(log->transform().GetChild(0)->gameObject().name, "Line_00");
}

TEST_F(MyScrollTest, TwoPartsMakeTwoLinesTheFirstOneRowAbove) {
  log->AddLine("68p (+1.4cm) 1.0cm x 3 = 3.0cm\nTotal = 77p");
  EXPECT_EQ(log->Texts(),
            (std::vector<std::string>{"68p (+1.4cm) 1.0cm x 3 = 3.0cm", "Total = 77p"}));
  std::vector<float> y = SettledHeights();
  ASSERT_EQ(y.size(), 2u);
  EXPECT_NEAR(y[0], 24, 0.01f);
  EXPECT_NEAR(y[1], 0, 0.01f) << "the newest line rests at the bottom";
}

TEST_F(MyScrollTest, ANewLineSlidesInFromBelowTheBox) {
  log->AddLine("a");
  world.RunFrames(1);
  float first = log->lines()[0].rct->anchoredPosition().y;
  EXPECT_LT(first, 0);
  EXPECT_GT(first, -24);
  EXPECT_NEAR(SettledHeights()[0], 0, 0.01f);
}

// A chain writes several lines in one frame, or a frame apart: on every frame each line
// stands a whole row above the next newer one, and the newest never more than a row below.
TEST_F(MyScrollTest, LinesWrittenTogetherNeverShareARow) {
  struct Case {
    const char* name;
    std::vector<int> gaps;  // frames before each further line
  } cases[] = {{"in one frame", {0, 0, 0, 0}},
               {"a frame apart", {1, 1, 1, 1}},
               {"as a chain bursts", {6, 3, 9, 2}}};
  for (const Case& c : cases) {
    log->Reset();
    log->AddLine("first");
    for (int gap : c.gaps) {
      world.RunFrames(gap);
      log->AddLine("next");
    }
    for (int f = 0; f < 2 * kFps; ++f) {
      std::vector<std::pair<int, float>> rows;
      for (const MyScroll::Line& l : log->lines())
        if (l.obj && !l.obj->IsMarkedForDestroy())
          rows.push_back({l.row, l.rct->anchoredPosition().y});
      std::sort(rows.begin(), rows.end());
      for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_NEAR(rows[i - 1].second - rows[i].second, 24, 1e-3f) << c.name << " frame " << f;
      ASSERT_FALSE(rows.empty());
      EXPECT_GE(rows.back().second, -24 - 1e-3f) << c.name;
      world.RunFrames(1);
    }
  }
}

TEST_F(MyScrollTest, AnEmptyMessageOnlyScrollsUp) {
  log->AddLine("a");
  log->AddLine("");
  EXPECT_EQ(log->Texts(), std::vector<std::string>{"a"});
  EXPECT_NEAR(SettledHeights()[0], 24, 0.01f);
}

TEST_F(MyScrollTest, LinesSquashAtTheTopAndLeaveAboveIt) {
  for (const char* s : {"1", "2", "3", "4", "5"}) log->AddLine(s);
  // Five rows: the oldest rests at 96, its top at the box's top.
  std::vector<float> y = SettledHeights();
  EXPECT_NEAR(y.front(), 96, 0.01f);
  EXPECT_FLOAT_EQ(log->lines()[0].rct->localScale().y, 1);
  // One row more lifts it into the top row, where it squashes away as it rises.
  log->AddLine("6");
  const MyScroll::Line& oldest = log->lines()[0];
  float halfWay = 0;
  for (int f = 0; f < 3 * kFps; ++f) {
    world.RunFrames(1);
    float at = oldest.rct->anchoredPosition().y;
    if (halfWay == 0 && at > 108) halfWay = oldest.rct->localScale().y;
    EXPECT_NEAR(oldest.rct->localScale().y, std::min(1.0f, (120 - at) / 24), 1e-4f);
  }
  EXPECT_GT(halfWay, 0);
  EXPECT_LE(halfWay, 0.5f);
  EXPECT_LT(oldest.rct->localScale().y, 0.01f);
  log->AddLine("7");
  world.RunFrames(kFps);
  EXPECT_EQ(log->Texts(), (std::vector<std::string>{"2", "3", "4", "5", "6", "7"}))
      << "the oldest rose above the box and was removed";
}

TEST_F(MyScrollTest, TheEleventhLineTakesTheOldestSlot) {
  log->maxLine = 10;
  // Ten rows high, so that all ten lines stay in the box.
  dynamic_cast<RectTransform&>(log->transform()).SetSizeDelta({300, 240});
  for (int i = 0; i < 10; ++i) log->AddLine(std::to_string(i));
  GameObject* oldest = log->lines()[0].obj.Get();
  ASSERT_NE(oldest, nullptr) << "all ten still in their slots: none has risen away yet";
  log->AddLine("10");
  EXPECT_TRUE(oldest->IsMarkedForDestroy());
  EXPECT_EQ(log->lines()[0].obj->name, "Line_00");
  world.RunFrames(1);
  EXPECT_EQ(LinesUnderTheBox(), 10);
}

TEST_F(MyScrollTest, ResetLeavesNoLineEvenWhileTheyMove) {
  log->AddLine("a\nb\nc");
  world.RunFrames(5);
  log->Reset();
  world.RunFrames(1);
  EXPECT_EQ(LinesUnderTheBox(), 0);
  EXPECT_TRUE(log->Texts().empty());
  log->AddLine("d");  // the ring goes on from where it was
  EXPECT_EQ(log->lines()[3].obj->name, "Line_03");
}

TEST_F(MyScrollTest, AutoScrollRestsFiveSecondsThenRisesARowEveryTwo) {
  log->autoScroll = true;
  log->AddLine("a");
  auto y = [this] { return log->lines()[0].rct->anchoredPosition().y; };
  world.RunFrames(5 * kFps - 5);
  EXPECT_NEAR(y(), 0, 0.01f) << "resting: stopTime + scrollTerm";
  world.RunFrames(kFps + 10);
  EXPECT_GT(y(), 20) << "one row up after 5 s";
  world.RunFrames(kFps - 20);
  EXPECT_NEAR(y(), 24, 0.5f) << "and no further before 7 s";
  world.RunFrames(2 * kFps);
  EXPECT_NEAR(y(), 48, 0.5f);
  world.RunFrames(8 * kFps);
  EXPECT_FALSE(log->lines()[0].obj) << "risen out of the box";
}

TEST_F(MyScrollTest, WithoutATemplateLinesAreSkippedAndTheLogGoesOn) {
  log->PfLin.reset();
  log->AddLine("a");
  world.RunFrames(1);
  EXPECT_TRUE(log->Texts().empty());
}

}  // namespace
}  // namespace oil
