// Textured quads land on screen the right way round, however they are turned or flipped.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// Draws a picture of four differently coloured pixels on a quad and checks which colours reach two
// opposite quarters of the screen. Each QuadCase combines a plane, rotation, scale and uvRect with
// the colours expected there. The camera shows exactly 2 by 2 units, the size of the scaled quad,
// so each picture pixel fills one quarter of the 200 by 200 window.
struct QuadCase {
  const char* name;
  MeshPlane plane;
  Vector3 rotation;
  Vector3 scale;
  Rect uvRect;
  Color topLeft, bottomRight;
};

// Channels of only 0 or 1 survive 8-bit storage unchanged, which lets the test compare colours
// exactly.
const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kWhite(1, 1, 1, 1);

class MeshRendererTest : public ::testing::TestWithParam<QuadCase> {};

TEST_P(MeshRendererTest, PictureCornersLandWhereExpected) {
  const QuadCase& c = GetParam();
  test::TestWorld world({.width = 200, .height = 200});
  GameObject* cam = world.scene().CreateObject("cam");
  cam->tag = "MainCamera";
  cam->transform().SetLocalPosition({0, 10, 0});
  cam->transform().SetLocalEulerAngles({90, 0, 0});
  cam->AddComponent<Camera>()->orthographicSize = 1;

  // Picture rows from the bottom: red, green / blue, white on top.
  auto picture = std::make_shared<Texture>(2, 2);
  picture->SetPixel(0, 0, kRed);
  picture->SetPixel(1, 0, kGreen);
  picture->SetPixel(0, 1, kBlue);
  picture->SetPixel(1, 1, kWhite);
  // Bilinear filtering would mix neighbouring colours at the sampled spots and break the exact
  // comparison.
  picture->filterMode = FilterMode::Point;
  picture->Apply();
  auto material = std::make_shared<Material>();
  material->mainTexture = picture;

  GameObject* quad = world.scene().CreateObject("quad");
  quad->transform().SetLocalEulerAngles(c.rotation);
  quad->transform().SetLocalScale(c.scale);
  auto* renderer = quad->AddComponent<MeshRenderer>();
  renderer->plane = c.plane;
  renderer->uvRect = c.uvRect;
  renderer->SetSharedMaterial(material);

  world.RunFrames(1);
  auto shot = world.engine().ReadScreen();
  ASSERT_TRUE(shot.ok()) << shot.error();
  // Pixel rows count from the bottom, so (60, 140) is in the top left quarter and (140, 60) in the
  // bottom right.
  EXPECT_EQ(shot.value()->GetPixel(60, 140), c.topLeft);
  EXPECT_EQ(shot.value()->GetPixel(140, 60), c.bottomRight);
}

// A uvRect of {0, 1, 1, -1} starts at the picture's top and runs down, swapping its rows: the top
// left turns from blue to red. A turn of 90 about y is clockwise from above, bringing the bottom
// left red to the top left.
INSTANTIATE_TEST_SUITE_P(
    Quads, MeshRendererTest,
    ::testing::Values(
        QuadCase{"Flat", MeshPlane::XZ, {0, 0, 0}, {2, 1, 2}, {0, 0, 1, 1}, kBlue, kGreen},
        QuadCase{
            "FlatFlippedByUv", MeshPlane::XZ, {0, 0, 0}, {2, 1, 2}, {0, 1, 1, -1}, kRed, kWhite},
        QuadCase{
            "MirroredByScale", MeshPlane::XZ, {0, 0, 0}, {-2, 1, 2}, {0, 0, 1, 1}, kWhite, kRed},
        QuadCase{"QuarterTurned", MeshPlane::XZ, {0, 90, 0}, {2, 1, 2}, {0, 0, 1, 1}, kRed, kWhite},
        // A drop lies turned (-90, 0, 0) in the XY plane and flips its picture back.
        QuadCase{"DropPose", MeshPlane::XY, {-90, 0, 0}, {2, 2, 1}, {0, 1, 1, -1}, kBlue, kGreen}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace oil
