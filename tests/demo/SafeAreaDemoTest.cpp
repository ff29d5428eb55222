// The safe-area demo: on a notched screen the panel leaves the notch and a banner band.
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace oil::test {
namespace {

TEST(SafeAreaDemo, ThePanelLeavesTheNotchAndABannerBand) {
  TestWorldOptions o;
  o.width = 1080;
  o.height = 2400;
  o.safeArea = Rect(0, 80, 1080, 2200);
  TestWorld world(o);
  world.LoadScene("Scene/SafeAreaDemo");
  world.RunFrames(2);
  GameObject* panel = GameObject::Find("SafePanel");
  ASSERT_NE(panel, nullptr);
  auto* rect = dynamic_cast<RectTransform*>(&panel->transform());
  EXPECT_NEAR(rect->anchorMin().y, 0.075f, 1e-6f);
  EXPECT_NEAR(rect->anchorMax().y, 0.95f, 1e-6f);
  EXPECT_EQ(GameObject::Find("Anchors")->GetComponent<Text>()->text,
            "(0.000, 0.075) - (1.000, 0.950)");
}

}  // namespace
}  // namespace oil::test
