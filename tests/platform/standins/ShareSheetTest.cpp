/*
 * Runs ShareSheet against a throwaway home folder, data folder and shell script, and checks which
 * program is started, what arguments it gets and where the picture ends up. The fixture clears the
 * environment variables that could steer a share and puts them back afterwards. A test that calls
 * UseRecorder before Share has the command's arguments written to argvFile, and RecordedArguments
 * reads them back as a list. The other tests leave the command variable unset or give it their own
 * value, and judge by the returned status, the log and the files left behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/Assets.h"
#include "platform/standins/ShareSheet.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

// Writes its arguments, each ended by a NUL byte, to the file named by its first argument.
const char* const recorderScript = "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$1\"\n";

class ShareSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The two display variables are cleared as well, so that a desktop session on the machine
    // running the tests cannot change the outcome; one test expects the log to say there is no
    // clipboard.
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "OILPOOL_SHARE_COMMAND", "DISPLAY", "WAYLAND_DISPLAY"}) {
      const char* value = std::getenv(name);
      // The value is copied before unsetenv, which may invalidate the pointer from getenv. An
      // unset variable is kept as nullopt, so TearDown can tell it from one that was set to an
      // empty string.
      saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
      ::unsetenv(name);
    }
    ::setenv("HOME", home.Path().c_str(), 1);
    ShareSheet::SetDataDirectory(data.Path());
    recorder = scripts.File("record.sh");
    ASSERT_TRUE(FileSystem::WriteText(recorder, recorderScript));
    // A freshly written file has no execute permission, and without it the script could not be
    // started as a program.
    ASSERT_EQ(::chmod(recorder.c_str(), 0755), 0);
    picture = scripts.File("screenshot.png");
    // The explicit length of 13 is the eight-byte PNG signature plus the five characters of "
    // fake".
    ASSERT_TRUE(FileSystem::WriteText(picture, std::string("\x89PNG\r\n\x1A\n fake", 13)));
    assetRoot = Assets::root();
    // Recording starts after the rest of the setup, because one test expects exactly one recorded
    // line.
    Log::StartRecording();
  }

  void TearDown() override {
    Log::StopRecording();
    // TearDown also runs after a failed ASSERT, so the stored command is removed even when the
    // test that wrote it stopped early. HOME still names the temporary folder at this point.
    SettingsStore::DeleteKey(ShareSheet::ignoredSettingKey);
    Assets::SetRoot(assetRoot);
    for (const auto& [name, value] : saved) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }

  // The command is split at blanks, so this gives three words: the script, argvFile and
  // "fixed-arg". Share adds the message and picture after them. The temporary paths must therefore
  // contain no blanks.
  void UseRecorder() {
    ::setenv(ShareSheet::commandVariable, (recorder + " " + argvFile + " fixed-arg").c_str(), 1);
  }

  // The arguments the recorder received, its own output file first.
  std::vector<std::string> RecordedArguments() const {
    std::vector<std::string> arguments;
    Result<std::vector<std::uint8_t>> bytes = FileSystem::ReadBytes(argvFile);
    // If the command never ran there is no file, and the empty list then fails the caller's
    // comparison.
    if (!bytes) return arguments;
    std::string current;
    for (std::uint8_t byte : bytes.value()) {
      // Splitting at NUL keeps line breaks inside an argument and also keeps empty arguments: the
      // bytes "a", NUL, NUL give "a" and "". The exchange hands over the finished argument and
      // leaves current empty for the next.
      if (byte == 0) arguments.push_back(std::exchange(current, ""));
      else current += static_cast<char>(byte);
    }
    return arguments;
  }

  // A folder that does not exist sets the error code and yields an empty list instead of throwing.
  // The order of the entries is unspecified, so callers compare counts or use the single entry.
  std::vector<std::string> FilesIn(const std::string& directory) const {
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ignored))
      files.push_back(entry.path().string());
    return files;
  }

  std::map<std::string, std::optional<std::string>> saved;
  test::TemporaryDirectory home, data, scripts;
  std::string recorder, picture, assetRoot;
  // Must stay below scripts, since members are initialised in the order of their declaration and
  // this one calls scripts.File.
  std::string argvFile = scripts.File("argv");
};

class ShareSheetMessage : public ShareSheetTest,
                          public ::testing::WithParamInterface<std::string> {};

TEST_P(ShareSheetMessage, CommandGetsMessageAndPictureAsSeparateArguments) {
  UseRecorder();
  // Both forms of shell command substitution are appended. If the message ever passed through a
  // shell, touch would create the files whose absence is checked at the end.
  const std::string message = std::string(GetParam()) + " $(touch " + scripts.File("pwned") +
                              ") `touch " + scripts.File("pwned2") + "`";
  ASSERT_TRUE(ShareSheet::Share(message, picture));

  std::vector<std::string> dataFiles = FilesIn(data.Path());
  ASSERT_EQ(dataFiles.size(), 1u);
  // The last argument is the path of the copy in the data folder, not the path of the picture
  // given to Share.
  EXPECT_EQ(RecordedArguments(),
            (std::vector<std::string>{argvFile, "fixed-arg", message, dataFiles[0]}));
  EXPECT_FALSE(FileSystem::Exists(scripts.File("pwned")));
  EXPECT_FALSE(FileSystem::Exists(scripts.File("pwned2")));
}

// One text is empty, but the test appends its substitutions to each, so the message itself is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShareSheetMessage,
    ::testing::Values("He said \"hi\"; echo 'bye' && rm -rf nothing | cat > x < y",
                      "line one\nline two\tTAB https://example.com/?a=1&b=2", "",
                      "日本語のテキスト\t*?[a-z] ~ \\ \\\\ %s"));

TEST_F(ShareSheetTest, PictureGoesToThePicturesFolderWhenOneIsConfigured) {
  ASSERT_TRUE(FileSystem::CreateDirectories(home.File(".config")));
  // The folder starts with $HOME, has a space in its name and does not exist yet, so the share has
  // to expand the variable, keep the space and create the folder.
  ASSERT_TRUE(FileSystem::WriteText(home.File(".config/user-dirs.dirs"),
                                    "XDG_PICTURES_DIR=\"$HOME/My Pictures\"\n"));
  UseRecorder();
  ASSERT_TRUE(ShareSheet::Share("look", picture));

  std::vector<std::string> savedFiles = FilesIn(home.File("My Pictures"));
  ASSERT_EQ(savedFiles.size(), 1u);
  EXPECT_EQ(FileSystem::ReadBytes(savedFiles[0]).value(), FileSystem::ReadBytes(picture).value());
  EXPECT_EQ(RecordedArguments().back(), savedFiles[0]);
  EXPECT_TRUE(Log::Contains(LogLevel::Info, "picture saved to '" + savedFiles[0] + "'"));
  EXPECT_TRUE(FilesIn(data.Path()).empty());
}

TEST_F(ShareSheetTest, SharesInOneSecondKeepEveryPicture) {
  // Nothing waits between the two calls, so they normally fall within the same second, where a
  // file name made from the time alone would be used twice. No command is set, yet both pictures
  // are still saved.
  ASSERT_TRUE(ShareSheet::Share("one", picture));
  ASSERT_TRUE(ShareSheet::Share("two", picture));
  EXPECT_EQ(FilesIn(data.Path()).size(), 2u);
}

TEST_F(ShareSheetTest, TextOnlyShareWithoutClipboardOrCommandIsNoted) {
  ASSERT_TRUE(ShareSheet::Share("just text", ""));
  ASSERT_EQ(Log::Recorded().size(), 1u);
  EXPECT_NE(Log::Recorded()[0].text.find("no clipboard"), std::string::npos)
      << Log::Recorded()[0].text;
  EXPECT_TRUE(FilesIn(data.Path()).empty());
}

TEST_F(ShareSheetTest, MissingPictureIsAnErrorButTheMessageIsStillShared) {
  UseRecorder();
  const std::string missing = scripts.File("gone.png");
  Status shared = ShareSheet::Share("text", missing);
  ASSERT_FALSE(shared);
  EXPECT_NE(shared.error().find(missing), std::string::npos) << shared.error();
  // The list ends at the message: a picture that cannot be read adds no argument at all, not an
  // empty one.
  EXPECT_EQ(RecordedArguments(), (std::vector<std::string>{argvFile, "fixed-arg", "text"}));
}

TEST_F(ShareSheetTest, CommandThatFailsOrCannotStartIsAnError) {
  const std::string failing = scripts.File("fail.sh");
  ASSERT_TRUE(FileSystem::WriteText(failing, "#!/bin/sh\nexit 3\n"));
  ASSERT_EQ(::chmod(failing.c_str(), 0755), 0);
  struct Case {
    std::string command;
    std::string reason;
  };
  // The first program starts and reports failure through its exit status; the second does not
  // exist, so it never starts. The two must give different reasons.
  for (const Case& c :
       {Case{failing, "exit status 3"}, Case{scripts.File("no-such-program"), "cannot run"}}) {
    ::setenv(ShareSheet::commandVariable, c.command.c_str(), 1);
    Status shared = ShareSheet::Share("text", "");
    ASSERT_FALSE(shared) << c.command;
    EXPECT_NE(shared.error().find(c.reason), std::string::npos) << shared.error();
  }
}

// A store (or the folder handed over with a recording) that names a program never runs it.
TEST_F(ShareSheetTest, AStoredCommandIsNeverRunOnlyNotedAsIgnored) {
  // This is a command that would work: had it run, the recorder would have created argvFile.
  SettingsStore::SetString(ShareSheet::ignoredSettingKey, recorder + " " + argvFile);
  EXPECT_TRUE(ShareSheet::ShareCommand().empty());
  ASSERT_TRUE(ShareSheet::Share("text", ""));
  EXPECT_FALSE(FileSystem::Exists(argvFile)) << "the stored program ran";
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "\"ShareCommand\" is ignored"));
}

// The installation's configuration names one; the environment of the person playing wins.
TEST_F(ShareSheetTest, TheInstallationsCommandAndTheEnvironmentsWinsOverIt) {
  test::TemporaryDirectory install;
  Assets::SetRoot(install.Path());
  ASSERT_TRUE(FileSystem::CreateDirectories(install.File("Config")));
  ASSERT_TRUE(FileSystem::WriteText(install.File(ShareSheet::configFile),
                                    "{\"command\": \"installed-tool --flag\"}"));
  EXPECT_EQ(ShareSheet::ShareCommand(), (std::vector<std::string>{"installed-tool", "--flag"}));
  ::setenv(ShareSheet::commandVariable, "  env-tool\t-a   -b ", 1);
  // A run of blanks or tabs counts as one separator, and blanks at either end add no empty words.
  // The variable replaces the configured command as a whole; "--flag" does not carry over.
  EXPECT_EQ(ShareSheet::ShareCommand(), (std::vector<std::string>{"env-tool", "-a", "-b"}));
  ::unsetenv(ShareSheet::commandVariable);

  // An array instead of an object, a number instead of a string, and text that is not JSON. Each
  // leaves the command empty and logs a warning that names the file.
  for (const char* bad : {"[\"installed-tool\"]", "{\"command\": 3}", "not json"}) {
    ASSERT_TRUE(FileSystem::WriteText(install.File(ShareSheet::configFile), bad));
    Log::StartRecording();
    EXPECT_TRUE(ShareSheet::ShareCommand().empty()) << bad;
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, install.File(ShareSheet::configFile))) << bad;
  }
}

}  // namespace
}  // namespace oil
