// The asset cache: shared loads, unloading what nothing holds, and clear errors.
#include <gtest/gtest.h>

#include "platform/core/EndOfFrame.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Template.h"
#include "platform/scene/TextAsset.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// Assets are loaded by path and the cache is watched through its count, then materials,
// end-of-frame callbacks and texture uploads are tried in small worlds. The cache is static and
// outlives a test, so this one empties it first; otherwise earlier loads would spoil the counts.
// An asset stays cached while someone outside still holds it, so the test steers unloading by the
// lifetime of its results.
TEST(AssetsTest, LoadsAreSharedAndUnusedOnesUnload) {
  Assets::UnloadAll();
  auto a = Assets::Load<Texture>("Texture/Demo/Checker");
  auto b = Assets::Load<Texture>("Texture/Demo/Checker");
  ASSERT_TRUE(a.ok()) << a.error();
  EXPECT_EQ(a.value().get(), b.value().get());
  EXPECT_EQ(a.value()->path(), "Texture/Demo/Checker");
  {
    auto m = Assets::Load<Material>("Material/EngineDemo/Drop");
    ASSERT_TRUE(m.ok()) << m.error();
    EXPECT_TRUE(m.value()->mainTexture);
  }
  // The checker, the material and the texture the material brought in; loading the checker twice
  // added one entry.
  EXPECT_EQ(Assets::cachedCount(), 3u);
  Assets::UnloadUnused();  // the material goes, and with it its texture; the checker is held
  EXPECT_EQ(Assets::cachedCount(), 1u);
  // Overwriting a result with an error drops the pointer it held; both must go before the checker
  // counts as unused.
  a = Error{"released"};
  b = Error{"released"};
  Assets::UnloadUnused();
  EXPECT_EQ(Assets::cachedCount(), 0u);
}

TEST(AssetsTest, MissingAssetsAndBadPathsAreErrors) {
  auto missing = Assets::Load<Texture>("Texture/Nothing/Here");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("asset not found: \"Texture/Nothing/Here\""), std::string::npos)
      << missing.error();
  EXPECT_FALSE(Assets::Load<TextAsset>("../etc/passwd").ok())
      << "paths stay inside the asset folder";
}

TEST(AssetsTest, MaterialsKeepTheirSharedAssetUntilARendererAsksForItsOwnCopy) {
  test::TestWorld world;
  auto shared = Assets::Load<Material>("Material/EngineDemo/Drop");
  ASSERT_TRUE(shared.ok());
  auto* first = world.scene().CreateObject("a")->AddComponent<MeshRenderer>();
  auto* second = world.scene().CreateObject("b")->AddComponent<MeshRenderer>();
  first->SetSharedMaterial(shared.value());
  second->SetSharedMaterial(shared.value());
  // Asking for material() gives the first renderer its own copy, so the tint reaches neither the
  // shared asset nor the second renderer.
  first->material().SetColor("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.25f));
  EXPECT_FALSE(shared.value()->HasColor("_TintColor"));
  EXPECT_EQ(second->activeMaterial(), shared.value().get());
  // Twice the tint's alpha of 0.25 is 0.5, times the 0.95 of the material's own colour: 0.475.
  EXPECT_FLOAT_EQ(first->activeMaterial()->DrawColor().a, 0.95f * 0.5f)
      << "_Color times twice the tint";
}

TEST(EndOfFrameTest, RunsAfterDrawingAndBeforeDestruction) {
  test::TestWorld world;
  GameObject* o = world.scene().CreateObject("doomed");
  Ref<GameObject> ref = o;
  bool sawObject = false;
  bool ran = false;
  // Only marks the object. It is removed at the end of the frame, so the callback scheduled next
  // can still see it through ref.
  Destroy(o);
  EndOfFrame::Schedule([&] {
    ran = true;
    sawObject = static_cast<bool>(ref);
    EXPECT_TRUE(world.engine().ReadScreen().ok());
  });
  world.RunFrames(1);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(sawObject);
  // Checked through ref, since the plain pointer o dangles once the frame has ended.
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace oil

namespace oil {
namespace {

TEST(TextureUploadTest, ATextureKeptAcrossTwoEnginesIsUploadedAgainForTheSecond) {
  auto texture = std::make_shared<Texture>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color(1, 0, 0, 1));
  texture->Apply();
  for (int run = 0; run < 2; ++run) {
    // Built anew in each pass and gone at its end with its device, while the texture lives on. The
    // second pass draws red only if the texture notices that its earlier upload belonged to
    // another device.
    test::TestWorld world;
    RenderDevice& device = world.engine().device();
    device.Clear(Color::black());
    // White leaves the texture's colour unchanged, so the pixel read back must be pure red.
    device.DrawRect({0, 0, 50, 50}, Color::white(), texture.get());
    auto shot = device.ReadPixels({0, 0, 50, 50});
    ASSERT_TRUE(shot.ok()) << shot.error();
    EXPECT_EQ(shot.value()->GetPixel(25, 25), Color(1, 0, 0, 1)) << "run " << run;
  }
}

}  // namespace
}  // namespace oil
