// `cmake --install` into a prefix of its own, then the installed program run from there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/Texture.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// Installs the build into a temporary prefix, checks that key files arrived, then starts the
// installed program twice. The first run must produce a screenshot of the requested size; the
// second asks for a scene that does not exist, because the error names the assets folder that was
// searched. Run data and the screenshot go to a second directory, apart from the prefix.
TEST(InstallTest, TheInstalledProgramRunsOnItsInstalledAssets) {
  oil::test::TemporaryDirectory prefix, data;
  oil::test::ProgramRun install =
      oil::test::RunProgram("cmake", "--install " OILPOOL_BUILD_DIR " --prefix " + prefix.Path());
  ASSERT_EQ(install.exitCode, 0) << install.output;
  for (const char* file :
       {"bin/oilpool", "share/oilpool/assets/Scene/Game.json", "share/applications/oilpool.desktop",
        "share/icons/hicolor/256x256/apps/oilpool.png"})
    EXPECT_TRUE(fs::is_regular_file(prefix.File(file))) << file;

  std::string program = prefix.File("bin/oilpool");
  std::string shot = data.File("shot.png");
  oil::test::ProgramRun run = oil::test::RunProgram(
      program, "--headless --screen 540x960 --start play --hints off --frames 30 --data-dir " +
                   data.Path() + " --screenshot " + shot);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto png = oil::Texture::LoadFile(shot);
  ASSERT_TRUE(png.ok()) << png.error();
  EXPECT_EQ(png.value()->width(), 540);
  EXPECT_EQ(png.value()->height(), 960);

  // The assets it reads are the installed ones, not the source tree's.
  oil::test::ProgramRun missing =
      oil::test::RunProgram(program, "--headless --scene Scene/Nowhere --data-dir " + data.Path());
  EXPECT_EQ(missing.exitCode, 1);
  // Resolves symbolic links first, since a temporary folder reached through a link would otherwise
  // be spelled differently from the path in the message.
  std::string installedAssets = fs::weakly_canonical(prefix.File("share/oilpool/assets")).string();
  // The closing bracket ties the match to the end of the folder's path.
  EXPECT_NE(missing.output.find(" in " + installedAssets + ")"), std::string::npos)
      << missing.output;
}

}  // namespace
