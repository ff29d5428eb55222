// The asset cache: shared loads, unloading what nothing holds, and clear errors.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/audio/AudioStream.h"
#include "platform/core/EndOfFrame.h"
#include "platform/io/FileSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Template.h"
#include "platform/scene/TextAsset.h"
#include "support/TemporaryDirectory.h"
#include "support/TestWorld.h"
#include "support/Unprivileged.h"

namespace oil {
namespace {

// Exercises the static asset cache: two loads of one path share an object, unloading drops what
// nothing outside the cache holds, and failures come back as text in the result. Cache and root
// folder outlive a single test, so the test that counts entries empties the cache first, and the
// one that moves the root puts it back. Further tests cover a renderer's own copy of a shared
// material, the point in a frame where scheduled end-of-frame work runs, and one texture used by
// two engines in turn.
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
  // Three entries: the checker, counted once for its two loads, the material, and the texture the
  // material pulled in.
  EXPECT_EQ(Assets::cachedCount(), 3u);
  Assets::UnloadUnused();  // the material goes, and with it its texture; the checker is held
  EXPECT_EQ(Assets::cachedCount(), 1u);
  // Assigning an error drops the pointer the result held. Both results have to let go, since
  // either one alone would keep the checker cached.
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

// Content that is there but cannot be read says so, with the system's reason, never that it
// is missing.
TEST(AssetsTest, UnreadableContentIsReportedAsUnreadableNotAsMissing) {
  test::TemporaryDirectory content;
  // Opens the folder itself to all users, so that the refusals below come from the entries locked
  // on purpose and not from their parent.
  ASSERT_EQ(::chmod(content.Path().c_str(), 0755), 0);
  for (const char* folder : {"/Scene", "/Locked", "/Config/Services.json", "/Music"})
    std::filesystem::create_directories(content.Path() + folder);
  ASSERT_TRUE(FileSystem::WriteText(content.File("Locked/Game.json"), "{}"));
  ASSERT_TRUE(FileSystem::WriteText(content.File("Scene/Game.json"), "{}"));
  ASSERT_TRUE(FileSystem::WriteText(content.File("Music/Inst.wav"), "RIFF"));
  // Locked only after the files are written. Mode 0 on a folder stops lookups inside it, so that
  // case names the folder; the other two files sit in open folders and fail themselves.
  ASSERT_EQ(::chmod(content.File("Locked").c_str(), 0), 0);
  ASSERT_EQ(::chmod(content.File("Scene/Game.json").c_str(), 0), 0);
  ASSERT_EQ(::chmod(content.File("Music/Inst.wav").c_str(), 0), 0);
  const std::string root = Assets::root();
  Assets::SetRoot(content.Path());
  Assets::UnloadAll();
  struct Case {
    std::function<std::string()> error;
    std::string expected;
  };
  const Case cases[] = {
      {[] { return Assets::Load<TextAsset>("Locked/Game").error(); },
       "cannot read " + content.File("Locked") + ": Permission denied"},
      {[] { return Assets::Load<TextAsset>("Scene/Game").error(); },
       "cannot read " + content.File("Scene/Game.json") + ": Permission denied"},
      {[] { return Assets::Load<TextAsset>("Config/Services").error(); },
       "cannot read " + content.File("Config/Services.json") + ": it is a folder, not a file"},
      {[&] { return AudioStream::OpenFile(content.File("Music/Inst.wav")).error(); },
       "Audio file " + content.File("Music/Inst.wav") + " cannot be read: Permission denied"},
  };
  // A superuser passes the mode checks, so each load runs without those rights; otherwise the
  // locked entries would simply open.
  for (const Case& c : cases) EXPECT_EQ(test::RunUnprivileged(c.error), c.expected);
  EXPECT_FALSE(Assets::Absent("Locked/Game", typeid(TextAsset)));
  EXPECT_TRUE(Assets::Absent("Locked/Other", typeid(TextAsset)));
  ::chmod(content.File("Locked").c_str(), 0755);
  Assets::SetRoot(root);
}

TEST(AssetsTest, MaterialsKeepTheirSharedAssetUntilARendererAsksForItsOwnCopy) {
  test::TestWorld world;
  auto shared = Assets::Load<Material>("Material/EngineDemo/Drop");
  ASSERT_TRUE(shared.ok());
  auto* first = world.scene().CreateObject("a")->AddComponent<MeshRenderer>();
  auto* second = world.scene().CreateObject("b")->AddComponent<MeshRenderer>();
  first->SetSharedMaterial(shared.value());
  second->SetSharedMaterial(shared.value());
  // Calling material() gives this renderer its own copy, and the tint lands there. The shared
  // asset and the second renderer stay as they were.
  first->material().SetColor("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.25f));
  EXPECT_FALSE(shared.value()->HasColor("_TintColor"));
  EXPECT_EQ(second->activeMaterial(), shared.value().get());
  // The material's own alpha of 0.95 times twice the tint's 0.25 gives 0.475.
  EXPECT_FLOAT_EQ(first->activeMaterial()->DrawColor().a, 0.95f * 0.5f)
      << "_Color times twice the tint";
}

TEST(EndOfFrameTest, RunsAfterDrawingAndBeforeDestruction) {
  test::TestWorld world;
  GameObject* o = world.scene().CreateObject("doomed");
  Ref<GameObject> ref = o;
  bool sawObject = false;
  bool ran = false;
  // Destruction waits for the end of the frame, so work scheduled after this call still finds the
  // object. The reference turns null once the frame is over.
  Destroy(o);
  EndOfFrame::Schedule([&] {
    ran = true;
    sawObject = static_cast<bool>(ref);
    EXPECT_TRUE(world.engine().ReadScreen().ok());
  });
  world.RunFrames(1);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(sawObject);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace oil

namespace oil {
namespace {

TEST(TextureUploadTest, ATextureKeptAcrossTwoEnginesIsUploadedAgainForTheSecond) {
  // Made outside the loop, so it enters the second run having already been uploaded to a device
  // that is gone by then.
  auto texture = std::make_shared<Texture>(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color(1, 0, 0, 1));
  texture->Apply();
  for (int run = 0; run < 2; ++run) {
    test::TestWorld world;
    RenderDevice& device = world.engine().device();
    // With black behind and a white tint, red at the centre can come only from the texture.
    device.Clear(Color::black());
    device.DrawRect({0, 0, 50, 50}, Color::white(), texture.get());
    auto shot = device.ReadPixels({0, 0, 50, 50});
    ASSERT_TRUE(shot.ok()) << shot.error();
    EXPECT_EQ(shot.value()->GetPixel(25, 25), Color(1, 0, 0, 1)) << "run " << run;
  }
}

}  // namespace
}  // namespace oil
