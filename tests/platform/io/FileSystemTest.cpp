/*
 * Drives the file helper against real files and checks what lands on disk, what comes back and how
 * failures read. The fixture gives every test its own temporary directory, so a listing of it
 * shows exactly what the calls under test left behind. Byte reads must return the stored bytes
 * untouched, while text reads drop one leading byte order mark and refuse invalid UTF-8. Failures
 * come back as values whose message is searched for the path and the reason.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/FileSystem.h"
#include "support/TemporaryDirectory.h"

namespace oil {
namespace {

class FileSystemTest : public ::testing::Test {
 protected:
  // Lists the bare names directly inside the directory, without descending. The iteration order is
  // unspecified, so callers compare a count or a single name.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.Path()))
      names.push_back(entry.path().filename().string());
    return names;
  }
  test::TemporaryDirectory directory;
};

TEST_F(FileSystemTest, BytesComeBackExactly) {
  const std::string path = directory.File("data.bin");
  // The first case holds a NUL, a CR LF pair and the bytes of a byte order mark: a read in text
  // mode, or one that drops the mark, would change it. The others are an empty file and one of
  // 200000 bytes.
  for (const std::vector<std::uint8_t>& bytes :
       {std::vector<std::uint8_t>{0x00, 0xFF, 0x0D, 0x0A, 0xEF, 0xBB, 0xBF},
        std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(200000, 0x5A)}) {
    ASSERT_TRUE(FileSystem::WriteBytes(path, bytes));
    Result<std::vector<std::uint8_t>> read = FileSystem::ReadBytes(path);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value(), bytes);
  }
}

TEST_F(FileSystemTest, ReadsStopAtTheCallersBound) {
  const std::string path = directory.File("ten.txt");
  ASSERT_TRUE(FileSystem::WriteText(path, "0123456789"));
  // The bound is inclusive: ten bytes pass with a bound of 10 and fail with 9.
  EXPECT_TRUE(FileSystem::ReadText(path, 10)) << "a file of exactly the bound is read";
  // The device never reports an end, so the read has to give up by counting the bytes it receives.
  // Waiting for the end of the file would hang the test.
  for (const std::string& file : {path, std::string("/dev/zero")}) {
    Result<std::string> read = FileSystem::ReadText(file, 9);
    ASSERT_FALSE(read) << file;
    EXPECT_EQ(read.error(),
              "cannot read '" + file + "': larger than 9 bytes, the most this file may hold");
  }
  // No bound is passed here, so the default applies: 67108864 is 64 * 1024 * 1024.
  Result<std::vector<std::uint8_t>> endless = FileSystem::ReadBytes("/dev/zero");
  ASSERT_FALSE(endless) << "an endless file ends at the default bound";
  EXPECT_NE(endless.error().find("larger than 67108864 bytes"), std::string::npos);
}

// The bytes put into the file and the text expected back from it.
struct TextCase {
  std::string stored;
  std::string read;
};

class FileSystemText : public FileSystemTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(FileSystemText, LeadingByteOrderMarkIsDropped) {
  const std::string path = directory.File("text.txt");
  ASSERT_TRUE(FileSystem::WriteText(path, GetParam().stored));
  Result<std::string> text = FileSystem::ReadText(path);
  ASSERT_TRUE(text) << text.error();
  EXPECT_EQ(text.value(), GetParam().read);
}

// Only one mark, and only at the very start, is dropped: a second one or one in the middle is
// content and stays. Literals are split after \xBF because a hex escape swallows every hex digit
// that follows, and "abc" consists of them.
INSTANTIATE_TEST_SUITE_P(Texts, FileSystemText,
                         ::testing::Values(TextCase{"\xEF\xBB\xBF"
                                                    "abc",
                                                    "abc"},
                                           TextCase{"abc", "abc"}, TextCase{"", ""},
                                           TextCase{"\xEF\xBB\xBF", ""},
                                           TextCase{"a\xEF\xBB\xBF"
                                                    "b",
                                                    "a\xEF\xBB\xBF"
                                                    "b"},
                                           TextCase{"\xEF\xBB\xBF\xEF\xBB\xBF"
                                                    "x",
                                                    "\xEF\xBB\xBF"
                                                    "x"},
                                           TextCase{"日本語\r\n", "日本語\r\n"}));

TEST_F(FileSystemTest, TextThatIsNotUtf8IsAnErrorNamingTheByte) {
  struct Bad {
    std::string bytes;
    // Where the first bad sequence starts, counted in stored bytes.
    size_t offset;
  };
  const std::string path = directory.File("bad.txt");
  // In order: a byte UTF-8 never uses, an overlong NUL, a surrogate, a sequence cut short and a
  // value above U+10FFFF. The surrogate is expected at 3, so the dropped mark still counts towards
  // the offset. The cut sequence is reported at its first byte, 3, and not at the end of the file.
  for (const Bad& bad : {Bad{"ab\xFF", 2}, Bad{"\xC0\x80", 0},
                         Bad{"\xEF\xBB\xBF"
                             "\xED\xA0\x80",
                             3},
                         Bad{"ok \xE3\x81", 3}, Bad{"\xF4\x90\x80\x80", 0}}) {
    ASSERT_TRUE(FileSystem::WriteText(path, bad.bytes));
    Result<std::string> text = FileSystem::ReadText(path);
    ASSERT_FALSE(text);
    EXPECT_NE(text.error().find(path), std::string::npos) << text.error();
    EXPECT_NE(text.error().find("offset " + std::to_string(bad.offset)), std::string::npos)
        << text.error();
  }
}

TEST_F(FileSystemTest, FailuresNameThePathAndTheReason) {
  const std::string missing = directory.File("missing.txt");
  const std::string inMissingFolder = directory.File("no/such/folder/file.txt");
  struct Failure {
    Status status;
    std::string path;
    std::string reason;
  };
  // Reads and writes return different types, so each outcome is turned into a Status and one loop
  // can check them all.
  std::vector<Failure> failures;
  Result<std::vector<std::uint8_t>> bytes = FileSystem::ReadBytes(missing);
  failures.push_back(
      {bytes ? Status::Ok() : Status(Error{bytes.error()}), missing, "No such file"});
  Result<std::string> text = FileSystem::ReadText(missing);
  failures.push_back({text ? Status::Ok() : Status(Error{text.error()}), missing, "No such file"});
  failures.push_back(
      {FileSystem::WriteText(inMissingFolder, "x"), inMissingFolder, "No such file"});
  // A directory exists but has no bytes to read, so the reason must differ from that of a missing
  // file.
  Result<std::vector<std::uint8_t>> folder = FileSystem::ReadBytes(directory.Path());
  failures.push_back(
      {folder ? Status::Ok() : Status(Error{folder.error()}), directory.Path(), "Is a directory"});
  for (const Failure& failure : failures) {
    ASSERT_FALSE(failure.status) << failure.path;
    EXPECT_NE(failure.status.error().find("'" + failure.path + "'"), std::string::npos)
        << failure.status.error();
    EXPECT_NE(failure.status.error().find(failure.reason), std::string::npos)
        << failure.status.error();
  }
}

TEST_F(FileSystemTest, WriteReplacesTheFileByRenameAndLeavesNoTemporaryFile) {
  const std::string path = directory.File("save.txt");
  const std::string alias = directory.File("alias.txt");
  ASSERT_TRUE(FileSystem::WriteText(path, "old"));
  // A hard link gives the old file a second name. A rename over the first name leaves the second
  // on the old contents, which tells replacing apart from rewriting.
  ASSERT_EQ(::link(path.c_str(), alias.c_str()), 0);
  ASSERT_TRUE(FileSystem::WriteText(path, "new"));
  EXPECT_EQ(FileSystem::ReadText(path).value(), "new");
  // Rewriting in place would have changed the other name of the old file too.
  EXPECT_EQ(FileSystem::ReadText(alias).value(), "old");
  // Just the file and its alias: a leftover temporary file would make three.
  EXPECT_EQ(Names().size(), 2u);
}

TEST_F(FileSystemTest, FailedWriteLeavesTheTargetAndNoTemporaryFile) {
  const std::string target = directory.File("occupied");
  // A file cannot be renamed over a directory, so the write has to fail, and the folder inside
  // shows that the target was not cleared first.
  ASSERT_TRUE(FileSystem::CreateDirectories(target + "/inside"));
  Status written = FileSystem::WriteText(target, "x");
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find(target), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(target + "/inside"));
  EXPECT_EQ(Names(), std::vector<std::string>{"occupied"});
}

TEST_F(FileSystemTest, ExistsDeleteAndCreateDirectories) {
  const std::string nested = directory.File("a/b/c");
  ASSERT_TRUE(FileSystem::CreateDirectories(nested));
  // Creating folders that already exist counts as success.
  EXPECT_TRUE(FileSystem::CreateDirectories(nested));
  const std::string file = nested + "/f.bin";
  EXPECT_FALSE(FileSystem::Exists(file));
  ASSERT_TRUE(FileSystem::WriteText(file, "1"));
  EXPECT_TRUE(FileSystem::Exists(file));
  EXPECT_TRUE(FileSystem::Delete(file));
  EXPECT_FALSE(FileSystem::Exists(file));
  EXPECT_TRUE(FileSystem::Delete(file));  // already gone

  // Delete does not recurse: "a" still holds b/c, so it is refused.
  Status notEmpty = FileSystem::Delete(directory.File("a"));
  EXPECT_FALSE(notEmpty);
  ASSERT_TRUE(FileSystem::WriteText(directory.File("plain"), "x"));
  // A plain file stands where a parent folder is needed, so the path cannot be created.
  Status blocked = FileSystem::CreateDirectories(directory.File("plain/sub"));
  ASSERT_FALSE(blocked);
  EXPECT_NE(blocked.error().find("plain/sub"), std::string::npos);
}

}  // namespace
}  // namespace oil
