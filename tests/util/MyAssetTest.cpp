/*
 * Checks that loading and instantiating assets gives null on failure and logs the right error. The
 * fixture keeps an engine world alive and records the log during each test. The log builds up
 * within a test, so checks for an empty log have to come before the calls that are meant to fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "support/TemporaryDirectory.h"
#include "support/TestWorld.h"
#include "util/MyAsset.h"

namespace {

using oil::LogLevel;

class MyAssetTest : public ::testing::Test {
 protected:
  // The world member is built before SetUp runs, so messages from starting the engine are not
  // recorded.
  void SetUp() override { oil::Log::StartRecording(); }
  void TearDown() override { oil::Log::StopRecording(); }

  static bool Logged(const std::string& text) { return oil::Log::Contains(LogLevel::Error, text); }

  oil::test::TestWorld world;
};

TEST_F(MyAssetTest, LoadGivesTheAssetOrNoneWithNotFoundAndThePath) {
  EXPECT_NE(MyAsset::LoadOrLog<oil::Template>("PreFab/Wave"), nullptr);
  EXPECT_TRUE(oil::Log::Recorded().empty());

  EXPECT_EQ(MyAsset::LoadOrLog<oil::Template>("PreFab/Nowhere"), nullptr);
  EXPECT_TRUE(Logged("Not found PreFab/Nowhere"));
  // A path that holds another kind of asset is not found either.
  EXPECT_EQ(MyAsset::LoadOrLog<oil::Texture>("PreFab/Wave"), nullptr);
  EXPECT_TRUE(Logged("Not found PreFab/Wave"));
}

TEST_F(MyAssetTest, ADamagedTemplateIsLoggedWithTheReasonNotAsMissing) {
  oil::test::TemporaryDirectory assets;
  std::filesystem::create_directories(assets.File("PreFab"));
  // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
  // before it is loaded.
  std::ofstream(assets.File("PreFab/Broken.json")) << "{\"name\": ";
  const std::string savedRoot = oil::Assets::root();
  oil::Assets::SetRoot(assets.Path());
  EXPECT_EQ(MyAsset::LoadOrLog<oil::Template>("PreFab/Broken"), nullptr);
  // The asset root is global, so it is put back right after the load, before the checks.
  oil::Assets::SetRoot(savedRoot);
  EXPECT_TRUE(Logged("Cannot load PreFab/Broken: "));
  EXPECT_TRUE(Logged("not valid JSON"));
  EXPECT_FALSE(Logged("Not found"));
}

TEST_F(MyAssetTest, InstantiateMakesTheObjectWhereAsked) {
  oil::GameObject* wave = MyAsset::InstantiateOrLog(
      MyAsset::LoadOrLog<oil::Template>("PreFab/Wave"), {1, 2, 3}, oil::Quaternion::identity());
  // The next line dereferences wave, so a null must end the test here.
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->transform().position(), oil::Vector3(1, 2, 3));
  EXPECT_NE(MyAsset::InstantiateOrLog(std::string("PreFab/Wave")), nullptr);
  EXPECT_TRUE(oil::Log::Recorded().empty());
}

TEST_F(MyAssetTest, NoTemplateGivesNoneAndLogsOnlyAMissingPath) {
  // A null template is passed over in silence, while a path given as a string is loaded by the
  // call itself and logs its own failure.
  EXPECT_EQ(MyAsset::InstantiateOrLog(std::shared_ptr<oil::Template>()), nullptr);
  EXPECT_TRUE(oil::Log::Recorded().empty()) << "a missing template was logged when it was loaded";
  EXPECT_EQ(MyAsset::InstantiateOrLog(std::string("PreFab/Nowhere")), nullptr);
  EXPECT_TRUE(Logged("Not found PreFab/Nowhere"));
}

}  // namespace
