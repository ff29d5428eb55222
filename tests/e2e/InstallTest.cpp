// `make install` into a prefix of its own, as a packager runs it: what it puts there passes
// the desktop's own checks, and the installed program runs on its installed assets alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/io/FileSystem.h"
#include "platform/render/Texture.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using oil::test::ProgramRun;
using oil::test::RunProgram;

// One id ties the desktop entry, the metainfo file and the icons together by file name. The Icon=
// line checked further down spells it out again, so a change of id has to be made in both places.
const char* kId = "org.oilpool.Oilpool";

// A file that cannot be read comes back as an empty string. A search for text that must be there
// then fails as it should, but a search for text that must not be there would pass, so such a
// caller first has to know that the file exists.
std::string ReadAll(const std::string& file) {
  auto bytes = oil::FileSystem::ReadBytes(file);
  return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

// The prefix `make install` wrote into.
class Installed {
 public:
  std::string File(const std::string& path) const { return prefix_.File(path); }
  // The result is kept, not judged, because gtest's ASSERT macros cannot return from a
  // constructor. The test asserts the exit code before it uses the prefix.
  const ProgramRun& install() const { return install_; }

 private:
  // Must stay declared above install_: members are initialized in the order of their declaration,
  // and the make command line below reads prefix_.Path().
  oil::test::TemporaryDirectory prefix_;
  // One install for all the checks below: the build folder is not built by two at once.
  ProgramRun install_ = RunProgram(
      "make", "-C " OILPOOL_SOURCE_DIR " install BUILD_DIR=" OILPOOL_BUILD_DIR " JOBS=2 PREFIX=" +
                  prefix_.Path());
};

void ExpectEveryFileIsInPlaceUnderTheOneId(const Installed& installed) {
  auto File = [&](const std::string& path) { return installed.File(path); };
  std::string id = kId;
  const std::string files[] = {"bin/oilpool",
                               "share/oilpool/assets/Scene/Game.json",
                               "share/man/man6/oilpool.6",
                               "share/doc/oilpool/LICENSE",
                               "share/applications/" + id + ".desktop",
                               "share/metainfo/" + id + ".metainfo.xml",
                               "share/icons/hicolor/scalable/apps/" + id + ".svg"};
  for (const std::string& file : files) EXPECT_TRUE(fs::is_regular_file(File(file))) << file;
  // Each size has a folder of its own, so 48 is looked up under 48x48. Decoding the picture also
  // catches an icon filed under the wrong size, which a check for the file's existence would miss.
  for (int size : {16, 32, 48, 64, 128, 256}) {
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    auto icon =
        oil::Texture::LoadFile(File("share/icons/hicolor/" + name + "/apps/" + id + ".png"));
    // A fatal check, since value() is used right after it. It leaves only this helper; the test
    // goes on with its next block.
    ASSERT_TRUE(icon.ok()) << name << ": " << icon.error();
    EXPECT_EQ(icon.value()->width(), size);
    EXPECT_EQ(icon.value()->height(), size);
  }
}

void ExpectTheDesktopEntryTheDescriptionAndTheManualPassTheirCheckers(const Installed& installed) {
  auto File = [&](const std::string& path) { return installed.File(path); };
  ProgramRun desktop = RunProgram("desktop-file-validate",
                                  File("share/applications/" + std::string(kId) + ".desktop"));
  EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
  EXPECT_EQ(desktop.output, "") << "not even a hint";
  std::string entry = ReadAll(File("share/applications/" + std::string(kId) + ".desktop"));
  // The leading newline lets a key match only at the start of a line. The newline after the icon's
  // value also rules out a longer one, such as a name with .png added.
  for (const char* key : {"\nName[ja]=", "\nComment[ja]=", "\nIcon=org.oilpool.Oilpool\n"})
    EXPECT_NE(entry.find(key), std::string::npos) << key;

  ProgramRun metainfo =
      RunProgram("appstreamcli", "validate --no-net " +
                                     File("share/metainfo/" + std::string(kId) + ".metainfo.xml"));
  EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output;

  // groff's own warnings, then the page as a reader sees it.
  const std::string page = File("share/man/man6/oilpool.6");
  // The rendered page is sent to /dev/null, as it would otherwise fill the output that has to be
  // empty.
  ProgramRun warnings = RunProgram("man", "--warnings -l " + page + " >/dev/null", "LC_ALL=C");
  EXPECT_EQ(warnings.exitCode, 0) << warnings.output;
  EXPECT_EQ(warnings.output, "");
  // The C locale and the fixed width keep the text the same on every machine, and cat as the pager
  // keeps man from waiting for a key.
  ProgramRun manual =
      RunProgram("man", "-l " + page + " 2>&1", "LC_ALL=C MANWIDTH=80 MANPAGER=cat");
  ASSERT_EQ(manual.exitCode, 0) << manual.output;
  // Every flag --help lists, the manual lists too: both come from the one table.
  ProgramRun help = RunProgram(File("bin/oilpool"), "--help");
  ASSERT_EQ(help.exitCode, 0) << help.output;
  std::istringstream lines(help.output);
  int flags = 0;
  for (std::string line; std::getline(lines, line);) {
    // From "  --seed N", dashes is 2 and the next space is at 8, so the flag is the 6 characters
    // "--seed". With no space after the flag, the rest of the line is taken. Lines of help that do
    // not start with an option, or give no long name, are skipped.
    size_t dashes = line.find("--");
    if (!line.starts_with("  -") || dashes == std::string::npos) continue;
    std::string flag = line.substr(dashes, line.find(' ', dashes) - dashes);
    EXPECT_NE(manual.output.find(flag), std::string::npos) << flag << "\n" << manual.output;
    ++flags;
  }
  // Guards the loop above against passing without checking anything: if the layout of --help
  // changed and no line matched, no flag would be compared at all.
  EXPECT_GT(flags, 20) << help.output;
  // A newline on both sides asks for the heading alone on its line from the first column, so the
  // same word inside a paragraph does not count.
  for (const char* section : {"NAME", "SYNOPSIS", "OPTIONS", "FILES", "ENVIRONMENT", "EXIT STATUS"})
    EXPECT_NE(manual.output.find(std::string("\n") + section + "\n"), std::string::npos) << section;
}

// Stripped, and with no folder of the machine it was built on inside it.
void ExpectTheProgramIsStrippedAndNamesNoFolderOfTheBuild(const Installed& installed) {
  auto File = [&](const std::string& path) { return installed.File(path); };
  ProgramRun sections = RunProgram("readelf", "-S -W " + File("bin/oilpool"));
  ASSERT_EQ(sections.exitCode, 0) << sections.output;
  EXPECT_EQ(sections.output.find(".debug_info"), std::string::npos);
  EXPECT_EQ(sections.output.find(".symtab"), std::string::npos);
// A sanitized program keeps the sanitizers' code and the names of the files they instrument.
#ifndef OILPOOL_SANITIZED
  EXPECT_LT(fs::file_size(File("bin/oilpool")), fs::file_size(OILPOOL_BINARY) / 4);
  // The string is built from the whole range of bytes, so the search runs on past the zero bytes
  // that a binary is full of.
  const std::string program = ReadAll(File("bin/oilpool"));
  EXPECT_EQ(program.find(OILPOOL_SOURCE_DIR), std::string::npos);
  EXPECT_EQ(program.find(OILPOOL_BUILD_DIR), std::string::npos);
#endif
}

void ExpectTheInstalledProgramRunsOnItsInstalledAssets(const Installed& installed) {
  auto File = [&](const std::string& path) { return installed.File(path); };
  // A data folder apart from the prefix keeps the run's store out of the installed tree and away
  // from the player's own.
  oil::test::TemporaryDirectory data;
  std::string program = File("bin/oilpool");
  std::string shot = data.File("shot.png");
  ProgramRun run = RunProgram(
      program, "--headless --screen 540x960 --start play --hints off --frames 30 --data-dir " +
                   data.Path() + " --screenshot " + shot);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto png = oil::Texture::LoadFile(shot);
  ASSERT_TRUE(png.ok()) << png.error();
  EXPECT_EQ(png.value()->width(), 540);
  EXPECT_EQ(png.value()->height(), 960);

  // The assets it reads are the installed ones, not the source tree's.
  ProgramRun missing =
      RunProgram(program, "--headless --scene Scene/Nowhere --data-dir " + data.Path());
  // A scene that does not exist is asked for on purpose: the error names the folder that was
  // searched, which shows from outside where the program looks for its assets.
  EXPECT_EQ(missing.exitCode, 1);
  // Symbolic links and dots are resolved first, so a temporary folder reached through a link still
  // compares equal to the path in the message.
  std::string installedAssets = fs::weakly_canonical(File("share/oilpool/assets")).string();
  EXPECT_NE(missing.output.find(" in " + installedAssets + ")"), std::string::npos)
      << missing.output;
}

// The install has to succeed before anything else is looked at. After that each helper runs even
// if an earlier one failed, and the braces end each trace with its block, so a failure carries the
// label of its own part only.
TEST(InstallTest, MakeInstallGivesWhatAPackagerNeeds) {
  Installed installed;
  ASSERT_EQ(installed.install().exitCode, 0) << installed.install().output;
  {
    SCOPED_TRACE("the files");
    ExpectEveryFileIsInPlaceUnderTheOneId(installed);
  }
  {
    SCOPED_TRACE("the checkers");
    ExpectTheDesktopEntryTheDescriptionAndTheManualPassTheirCheckers(installed);
  }
  {
    SCOPED_TRACE("the program");
    ExpectTheProgramIsStrippedAndNamesNoFolderOfTheBuild(installed);
  }
  {
    SCOPED_TRACE("a run");
    ExpectTheInstalledProgramRunsOnItsInstalledAssets(installed);
  }
}

}  // namespace
