// Alpha groups: alpha multiplies down the tree, the switches combine, a group can ignore the
// groups above it, and a switched-off group says nothing.
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiFixture.h"

namespace oil {
namespace {

struct Group {
  float alpha;
  bool blocks = true;
  bool ignoreParents = false;
  bool enabled = true;
};

struct Case {
  const char* name;
  std::vector<Group> chain;  // outermost first; the element sits in the innermost
  float alpha;
  bool blocks;
};

class CanvasGroupNesting : public ::testing::TestWithParam<Case> {};

TEST_P(CanvasGroupNesting, CombinesTheGroupsAbove) {
  const Case& c = GetParam();
  Scene scene;
  Scene::SetActive(&scene);
  Canvas* canvas = test::MakeCanvas(scene);
  Transform* at = &canvas->transform();
  for (const Group& g : c.chain) {
    at = test::MakeElement(*at, "Group");
    auto* group = at->gameObject().AddComponent<CanvasGroup>();
    group->alpha = g.alpha;
    group->blocksRaycasts = g.blocks;
    group->ignoreParentGroups = g.ignoreParents;
    group->SetEnabled(g.enabled);
  }
  RectTransform* leaf = test::MakeElement(*at, "Leaf");
  leaf->gameObject().AddComponent<Image>();

  CanvasGroup::Effect e = CanvasGroup::On(leaf->gameObject());
  EXPECT_FLOAT_EQ(e.alpha, c.alpha) << c.name;
  EXPECT_EQ(e.blocksRaycasts, c.blocks) << c.name;
  // The draw list walks the tree and must agree with the query.
  UiDrawList list;
  list.Build(scene);
  ASSERT_EQ(list.items().size(), 1u) << c.name;
  EXPECT_FLOAT_EQ(list.items()[0].alpha, c.alpha) << c.name;
  EXPECT_EQ(list.items()[0].blocksRaycasts, c.blocks) << c.name;
  Scene::SetActive(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CanvasGroupNesting,
    ::testing::Values(
        Case{"no group", {}, 1, true}, Case{"one", {{0.5f}}, 0.5f, true},
        Case{"two multiply", {{0.5f}, {0.5f}}, 0.25f, true},
        Case{"three with a transparent one", {{0.8f}, {0}, {1}}, 0, true},
        Case{"inner lets the pointer through", {{1}, {1, false}}, 1, false},
        Case{"outer lets the pointer through", {{0.5f, false}, {1, true}}, 0.5f, false},
        Case{"inner ignores the outer", {{0.5f, false}, {0.4f, true, true}}, 0.4f, true},
        Case{
            "switched-off group says nothing", {{0.5f}, {0.1f, false, false, false}}, 0.5f, true}));

}  // namespace
}  // namespace oil
