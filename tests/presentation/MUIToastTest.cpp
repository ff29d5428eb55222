// Toasts from the shipped template: one at a time, their fade and stay, and their placement
// over a point of the pool.
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "presentation/MessageTestWorld.h"
#include "presentation/MyToast.h"

namespace oil::test {
namespace {

class MUIToast : public MessageTestWorld {
 protected:
  // Every toast in the scene, active or not.
  std::vector<MyToast*> Toasts() {
    std::vector<MyToast*> out;
    for (Transform* root : scene().roots())
      for (MyToast* t : root->gameObject().GetComponentsInChildren<MyToast>(true)) out.push_back(t);
    return out;
  }
  static RectTransform& Box(const MyToast& toast) {
    return static_cast<RectTransform&>(*toast.objPanel->transform().GetChild(0));
  }
  static Text& TextOf(const MyToast& toast) {
    return *Box(toast).GetChild(0)->gameObject().GetComponent<Text>();
  }
};

TEST_F(MUIToast, ASecondToastReplacesTheFirstAtOnce) {
  MUI::ShowToast("Sound on");
  GameObject* first = scene().Find("Toast");
  ASSERT_NE(first, nullptr);
  MUI::ShowToast("Sound off");
  EXPECT_FALSE(first->activeSelf());  // off the screen in the same frame
  MUI::ShowToast("Music off");
  world_->RunFrames(1);
  std::vector<MyToast*> toasts = Toasts();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->gameObject().name, "Toast");
  EXPECT_EQ(toasts[0]->message, "Music off");
  EXPECT_EQ(TextOf(*toasts[0]).text, "Music off");
}

TEST_F(MUIToast, FullyShownFromHalfASecondToThreeSecondsAndGoneAfterThreeAndAHalf) {
  MUI::ShowToast("Sound on");
  MyToast* toast = scene().Find("Toast")->GetComponent<MyToast>();
  EXPECT_EQ(toast->canGrp->alpha, 0);  // nothing shows before its first frame
  EXPECT_EQ(toast->mode, MyToast::MODE::STANDBY);
  Ref<MyToast> alive = toast;
  // Frames that land within a frame of a boundary are left out: either side is right.
  float t = 0;
  while (alive) {
    world_->RunFrames(1);
    t += kDt;
    if (!alive) break;
    float alpha = alive->canGrp->alpha;
    if (t < 0.5f - kDt) {
      EXPECT_EQ(alive->mode, MyToast::MODE::FADE_IN) << t;
      EXPECT_NEAR(alpha, 2 * t, 1e-4f) << t;
    } else if (t > 0.5f + kDt && t < 3 - kDt) {
      EXPECT_EQ(alive->mode, MyToast::MODE::STAY) << t;
      EXPECT_EQ(alpha, 1) << t;
    } else if (t > 3 + kDt && t < 3.5f - kDt) {
      EXPECT_EQ(alive->mode, MyToast::MODE::FADE_OUT) << t;
      EXPECT_NEAR(alpha, 1 - 2 * (t - 3), 2 * kDt + 1e-3f) << t;  // the clock restarts a frame late
    }
    ASSERT_LT(t, 4);
  }
  EXPECT_NEAR(t, 3.5f, 2 * kDt);
  EXPECT_EQ(scene().Find("Toast"), nullptr);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(MUIToast, PlacedOverAPointOfThePool) {
  struct Case {
    int width, height;
    Vector3 pos;
  };
  for (Case c : {Case{1080, 1920, {0, 0, 0}}, Case{1080, 1920, {2.5f, 0, -4}},
                 Case{720, 1280, {-3, 0, 6}}}) {
    SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.pos.x));
    Make(c.width, c.height);
    MUI::ShowToast("Copied", c.pos);
    MyToast* toast = scene().Find("Toast")->GetComponent<MyToast>();
    world_->RunFrames(1);
    Vector3 screen = camera_->WorldToScreenPoint(c.pos);
    Vector3 at = Box(*toast).position();
    EXPECT_NEAR(at.x, screen.x, 0.01f);
    EXPECT_NEAR(at.y, screen.y, 0.01f);
    EXPECT_EQ(at.z, 0);
    EXPECT_EQ(Box(*toast).sizeDelta(), Vector2(160, 50));
    // The box's middle is the point on the screen as drawn.
    Rect drawn = Box(*toast).WorldBounds();
    EXPECT_NEAR(drawn.x + drawn.width / 2, screen.x, 0.5f);
    EXPECT_NEAR(drawn.y + drawn.height / 2, screen.y, 0.5f);
  }
}

// The toast's own canvas scales with the screen: a box on screen when the screen settles at
// another size keeps its share of the screen and its place over the pool.
TEST_F(MUIToast, AToastOnScreenFollowsTheScreenToANewSize) {
  auto drawn = [this] {
    world_->RunFrames(1);
    return Box(*scene().Find("Toast")->GetComponent<MyToast>()).WorldBounds();
  };
  Make(337, 600);
  MUI::ShowToast("Copied", {2.5f, 0, -4});
  drawn();
  Screen::SetSize(607, 1080, nullptr);
  ++Screen::sizeVersion;
  Rect carried = drawn();
  Make(607, 1080);
  MUI::ShowToast("Copied", {2.5f, 0, -4});
  Rect fresh = drawn();
  EXPECT_NEAR(carried.x, fresh.x, 1);
  EXPECT_NEAR(carried.y, fresh.y, 1);
  EXPECT_NEAR(carried.width, fresh.width, 1);
  EXPECT_NEAR(carried.height, fresh.height, 1);
}

TEST_F(MUIToast, TheShippedToastLetsThePoolBeTappedThroughIt) {
  MUI::ShowToast("Sound on");
  world_->RunFrames(40);
  MyToast* toast = scene().Find("Toast")->GetComponent<MyToast>();
  EXPECT_FALSE(CanvasGroup::On(TextOf(*toast).gameObject()).blocksRaycasts);
}

}  // namespace
}  // namespace oil::test
