// A quad that ignores its rotation draws as its unturned self however its body spins, and the
// same through its kept scaled picture as without it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

struct UprightCase {
  const char* name;
  float spin;  // degrees about the up axis
  Vector3 scale;
  bool cached;
};

std::shared_ptr<Texture> LitDrop() {
  auto t = std::make_shared<Texture>(48, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      float dx = (x - 23.5f) / 24, dy = (y - 23.5f) / 24, r = std::hypot(dx, dy);
      float light = std::max(0.0f, 1 - std::hypot(dx + 0.4f, dy - 0.4f) * 2);
      t->SetPixel(x, y, {0.5f + 0.5f * light, 0.6f, 0.8f, std::clamp((1 - r) * 5, 0.0f, 1.0f)});
    }
  t->Apply();
  return t;
}

std::vector<uint8_t> DrawDrop(float spin, Vector3 scale, bool ignoreRotation, bool cached) {
  test::TestWorld world({.width = 160, .height = 160});
  GameObject* cam = world.scene().CreateObject("cam");
  cam->tag = "MainCamera";
  cam->transform().SetLocalPosition({0, 10, 0});
  cam->transform().SetLocalEulerAngles({90, 0, 0});
  cam->AddComponent<Camera>()->orthographicSize = 1;
  auto material = std::make_shared<Material>();
  material->mainTexture = LitDrop();
  material->SetColor({1, 0.85f, 1, 1});
  // Laid as drops lie, (-90, 0, 0) in the XY plane, spun about the up axis by physics.
  GameObject* drop = world.scene().CreateObject("drop");
  drop->transform().SetLocalPosition({0.13f, 0.5f, -0.21f});
  drop->transform().SetLocalEulerAngles({-90, spin, 0});
  drop->transform().SetLocalScale(scale);
  auto* renderer = drop->AddComponent<MeshRenderer>();
  renderer->plane = MeshPlane::XY;
  renderer->uvRect = {0, 1, 1, -1};
  renderer->ignoreRotation = ignoreRotation;
  renderer->cachePicture = cached;
  renderer->SetSharedMaterial(material);
  world.RunFrames(2);  // the second frame draws from the kept picture
  auto shot = world.engine().ReadScreen();
  EXPECT_TRUE(shot.ok()) << shot.error();
  return shot.ok() ? shot.value()->rgba() : std::vector<uint8_t>{};
}

class MeshRendererUprightTest : public ::testing::TestWithParam<UprightCase> {};

TEST_P(MeshRendererUprightTest, DrawsAsTheUnturnedQuad) {
  const UprightCase& c = GetParam();
  std::vector<uint8_t> unturned = DrawDrop(0, c.scale, false, false);
  std::vector<uint8_t> spun = DrawDrop(c.spin, c.scale, true, c.cached);
  ASSERT_FALSE(unturned.empty());
  EXPECT_EQ(spun, unturned);
}

INSTANTIATE_TEST_SUITE_P(
    Spins, MeshRendererUprightTest,
    ::testing::Values(UprightCase{"Still", 0, {0.7f, 0.7f, 0.7f}, true},
                      UprightCase{"SpunALittle", 17, {0.7f, 0.7f, 0.7f}, true},
                      UprightCase{"SpunAQuarter", 90, {0.93f, 0.93f, 0.93f}, true},
                      UprightCase{"SpunBackwards", -143, {1.21f, 1.21f, 1}, true},
                      UprightCase{"Wobbling", 61, {0.8f, 0.86f, 0.8f}, true},
                      UprightCase{"WithoutKeptPicture", 200, {0.55f, 0.55f, 0.55f}, false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace oil
