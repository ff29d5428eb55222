// Toggle groups keep exactly one switch on (or at most one with allowSwitchOff), and report
// every change.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFixture.h"

namespace oil {
namespace {

// Runs each table row through a fresh scene: toggles get their starting values, join a group, wake
// together, and are then switched in the given order before both isOn and the check mark are
// compared. A second test adds toggles straight to a scene that is not in a build and records what
// their listeners hear. Both tests make their local scene the active one and clear that pointer at
// the end, before the scene goes out of scope.
struct Case {
  const char* name;
  bool allowSwitchOff;
  std::vector<bool> initial;
  std::vector<std::pair<int, bool>> sets;  // toggle index, SetIsOn value, in order
  std::vector<bool> expected;
};

class ToggleGroupCases : public ::testing::TestWithParam<Case> {};

TEST_P(ToggleGroupCases, KeepsTheRightOnesOn) {
  const Case& c = GetParam();
  Scene scene;
  Scene::SetActive(&scene);
  Canvas* canvas = test::MakeCanvas(scene);
  scene.BeginBuild();  // as a template builds: fields first, then everything wakes together
  auto* group = canvas->gameObject().AddComponent<ToggleGroup>();
  group->allowSwitchOff = c.allowSwitchOff;
  std::vector<Toggle*> toggles;
  std::vector<int> changes(c.initial.size(), 0);
  for (size_t i = 0; i < c.initial.size(); ++i) {
    RectTransform* rt = test::MakeElement(canvas->transform(), "Toggle");
    Image* check = rt->gameObject().AddComponent<Image>();
    auto* t = rt->gameObject().AddComponent<Toggle>();
    t->graphic = check;
    t->SetIsOnWithoutNotify(c.initial[i]);  // as content gives it, before the group is known
    t->group = group;
    t->onValueChanged.AddListener([&changes, i](bool) { ++changes[i]; });
    toggles.push_back(t);
  }
  // The group settles the starting values as everything wakes. The row with {false, true, true}
  // makes no SetIsOn call, yet must end as {false, true, false}, so these three calls alone have
  // to bring that about.
  scene.EndBuild();
  scene.ActivateTree(canvas->gameObject());
  scene.StartPending();
  // With {true, false, false} and the single set {2, true}, toggle 0 is not touched here; the
  // group has to turn it off.
  for (auto [index, value] : c.sets) toggles[static_cast<size_t>(index)]->SetIsOn(value);
  for (size_t i = 0; i < toggles.size(); ++i) {
    EXPECT_EQ(toggles[i]->isOn(), c.expected[i]) << c.name << ", toggle " << i;
    // The check mark shows exactly while on.
    EXPECT_EQ(toggles[i]->graphic->enabled(), c.expected[i]) << c.name << ", toggle " << i;
  }
  Scene::SetActive(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ToggleGroupCases,
    ::testing::Values(
        Case{"none on: the first goes on", false, {false, false, false}, {}, {true, false, false}},
        Case{"two on: the first stays", false, {false, true, true}, {}, {false, true, false}},
        Case{"switching one on turns the other off",
             false,
             {true, false, false},
             {{2, true}},
             {false, false, true}},
        Case{"the only one on cannot go off",
             false,
             {true, false, false},
             {{0, false}},
             {true, false, false}},
        Case{"allowed off: none on stays none", true, {false, false}, {}, {false, false}},
        Case{"allowed off: the one on goes off", true, {false, true}, {{1, false}}, {false, false}},
        Case{"allowed off: still only one on", true, {true, false}, {{1, true}}, {false, true}}));

TEST(ToggleTest, ReportsEachChangeOnceWithItsValue) {
  Scene scene;
  Scene::SetActive(&scene);
  Canvas* canvas = test::MakeCanvas(scene);
  auto* group = canvas->gameObject().AddComponent<ToggleGroup>();
  std::vector<std::pair<int, bool>> heard;
  Toggle* t[2];
  for (int i = 0; i < 2; ++i) {
    t[i] = test::MakeElement(canvas->transform(), "T")->gameObject().AddComponent<Toggle>();
    t[i]->group = group;
    // The listener is added after the toggle joins the group, so heard holds nothing from the
    // joining itself.
    t[i]->onValueChanged.AddListener([&heard, i](bool v) { heard.emplace_back(i, v); });
  }
  t[0]->SetIsOn(true);
  t[1]->SetIsOn(true);
  t[1]->SetIsOn(true);  // no change, no report
  // Switching toggle 1 on reports toggle 0 going off first, then toggle 1 going on; the order is
  // part of what is checked.
  std::vector<std::pair<int, bool>> expected = {{0, true}, {0, false}, {1, true}};
  EXPECT_EQ(heard, expected);
  Scene::SetActive(nullptr);
}

}  // namespace
}  // namespace oil
