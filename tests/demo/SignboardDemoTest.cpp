// The shipped demo scene: its caption settles at the top and pulses, and its balloon's tail
// stays on the circling drop.
#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/MUI.h"
#include "presentation/Signboard.h"
#include "support/TestWorld.h"

namespace oil::test {
namespace {

TEST(SignboardDemo, TheCaptionSlidesInAndTheTailFollowsTheDrop) {
  MUI::IsFade = MUI::IsFlash = false;
  TestWorldOptions o;
  o.width = 1080;
  o.height = 1920;
  TestWorld world(o);
  world.LoadScene("Scene/SignboardDemo");
  world.RunFrames(200);

  std::vector<Signboard*> boards = world.scene().FindObjectsOfType<Signboard>();
  ASSERT_EQ(boards.size(), 2u);
  Signboard& caption = *boards[0];
  Signboard& balloon = *boards[1];
  EXPECT_FLOAT_EQ(caption.transform().localPosition().y, (0.84f - 0.5f) * 1920);
  EXPECT_TRUE(caption.IsColor || caption.zoom.running);  // pulsing in its loop
  EXPECT_FALSE(MUI::IsFade);                             // the white screen has cleared

  ASSERT_TRUE(balloon.objTail);
  GameObject* drop = GameObject::Find("Drop");
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(balloon.objTail->GetPosition(0), drop->transform().position());
  MUI::planeMode = MUI::PLANE::FREE;
}

}  // namespace
}  // namespace oil::test
