// The data folder as a player's system treats it, in the built program: a second game on the
// same folder, the store taken away while the game runs, a folder that takes no writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/io/SettingsStore.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A missing file reads as an empty string, so the polling below can call this before a log exists.
// Binary mode keeps each byte, which the before-and-after comparison of the store relies on.
std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Starts with a space because one test appends it straight to the program's path.
const std::string kHeadless =
    " --headless --screen 540x960 --dpi 216 --fixed-dt 0.0166667 --seed 1 --start play "
    "--hints off";

// The program running in the background, its output in a file; killed when it goes.
class Background {
 public:
  // The shell is there for the redirection; its "exec" then replaces it with the game, so pid_ is
  // the game's own and a signal reaches the game, not a shell around it. _exit(127) is reached
  // only when the shell itself can't be started, and it leaves without running the forked test
  // program's exit handlers. The arguments are not quoted, so a path with a space would be split.
  Background(const std::string& args, const std::string& log) {
    pid_ = fork();
    if (pid_ == 0) {
      std::string cmd = std::string("exec ") + OILPOOL_BINARY + " " + args + " >" + log + " 2>&1";
      execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  // A failed ASSERT returns early from a test with the game still running; this ends it. After
  // Wait() pid_ is -1 and nothing is signalled.
  ~Background() {
    if (pid_ > 0) Kill(SIGKILL);
  }
  // The exit code, or -1 for a signal.
  int Wait() {
    // Blocks without a time limit, so the game must end by itself or have been signalled. Clearing
    // pid_ marks the process as collected.
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Kill(int signal) {
    // Waiting here means the process is gone on return, and its locks with it.
    kill(pid_, signal);
    Wait();
  }

 private:
  pid_t pid_ = -1;
};

// Polls every 20 ms against the steady clock, which changes to the system time don't move. False
// means the time ran out.
bool WaitFor(const std::function<bool()>& done, double seconds = 20) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// True while some process holds the folder's lock.
bool LockIsHeld(const std::string& dir) {
  // Asks by trying: a non-blocking exclusive flock fails with EWOULDBLOCK while another open of
  // the file holds it. No lock file yet counts as not held, and closing the descriptor gives back
  // a lock the try did get.
  int fd = open((dir + "/oilpool.lock").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(fd);
  return held;
}

// Closes the store before returning, so the game started next finds a finished file. It returns
// void because ASSERT needs that.
void SeedGame(const std::string& file, float level, int score) {
  fs::create_directories(fs::path(file).parent_path());
  ASSERT_TRUE(oil::SettingsStore::Open(file));
  oil::SettingsStore::SetFloat("Level", level);
  oil::SettingsStore::SetInt("Score", score);
  oil::SettingsStore::SetFloat("RecordSize", 2.5f);
  ASSERT_TRUE(oil::SettingsStore::Close());
}

TEST(DataFolderTest, ASecondGameOnTheSameFolderSaysItIsRunningAndExits2) {
  oil::test::TemporaryDirectory dir;
  const std::string data = dir.File("data");
  SeedGame(data + "/settings.db", 3.0f, 5000);
  const std::string args = kHeadless + " --data-dir " + data;
  Background first(args + " --seconds 30 --frames 100000", dir.File("first.log"));
  // Without this wait the two games would race for the folder and either could be the one turned
  // away.
  ASSERT_TRUE(WaitFor([&] { return LockIsHeld(data); })) << ReadAll(dir.File("first.log"));

  oil::test::ProgramRun second = oil::test::RunProgram(
      OILPOOL_BINARY, args + " --frames 30 --dump-state " + dir.File("second.json"));
  EXPECT_EQ(second.exitCode, 2) << second.output;
  EXPECT_NE(second.output.find("already running with the data folder '" + data + "'"),
            std::string::npos)
      << second.output;
  EXPECT_FALSE(fs::exists(dir.File("second.json"))) << "it never started";

  // A crash lets go of the folder: the kernel drops the lock with the process.
  first.Kill(SIGKILL);
  oil::test::ProgramRun after = oil::test::RunProgram(
      OILPOOL_BINARY, args + " --frames 30 --dump-state " + dir.File("after.json"));
  ASSERT_EQ(after.exitCode, 0) << after.output;
  Json state = Json::parse(ReadAll(dir.File("after.json")));
  EXPECT_FLOAT_EQ(state["Game"]["level"].get<float>(), 3.0f) << "the saved game, not a new one";
  EXPECT_EQ(after.output.find("[error]"), std::string::npos) << after.output;
}

struct TakenAway {
  // Also the test's name suffix; "Replaced" turns on the extra check for the file kept aside.
  const char* name;
  // A plain function pointer, so the lambdas below can't capture and get the data folder as an
  // argument.
  void (*take)(const std::string& data);
  const char* warning;
};

void PrintTo(const TakenAway& c, std::ostream* os) { *os << c.name; }

class StoreTakenAway : public testing::TestWithParam<TakenAway> {};

// Whatever happened to the file, the game at exit is in a store at the path.
TEST_P(StoreTakenAway, TheWholeGameIsWrittenToAFreshStoreWithAWarning) {
  oil::test::TemporaryDirectory dir;
  const std::string data = dir.File("data");
  SeedGame(data + "/settings.db", 3.0f, 5000);
  // The game has to leave by itself, within its --seconds, because the whole store is expected
  // from a normal exit.
  Background game(kHeadless + " --verbose --data-dir " + data + " --seconds 4 --frames 100000",
                  dir.File("game.log"));
  // The game-start screen reports the welcome achievement: the saved game has been read.
  ASSERT_TRUE(WaitFor([&] {
    return ReadAll(dir.File("game.log")).find("welcome") != std::string::npos;
  })) << ReadAll(dir.File("game.log"));
  GetParam().take(data);
  ASSERT_EQ(game.Wait(), 0) << ReadAll(dir.File("game.log"));

  const std::string log = ReadAll(dir.File("game.log"));
  EXPECT_NE(log.find("[warning] settings store '" + data + "/settings.db' " + GetParam().warning),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
  ASSERT_TRUE(oil::SettingsStore::Open(data + "/settings.db"));
  // The defaults (-1 and 0) differ from the seeded values, so a key missing from the fresh store
  // fails the test.
  EXPECT_FLOAT_EQ(oil::SettingsStore::GetFloat("Level", -1), 3.0f);
  EXPECT_EQ(oil::SettingsStore::GetInt("Score", 0), 5000);
  EXPECT_FLOAT_EQ(oil::SettingsStore::GetFloat("RecordSize", 0), 2.5f);
  ASSERT_TRUE(oil::SettingsStore::Close());
  if (std::string(GetParam().name) == "Replaced") {
    // Skips the -wal and -shm companions that SQLite puts beside a database, which would match the
    // prefix too.
    auto kept = std::find_if(fs::directory_iterator(data), fs::directory_iterator(), [](auto& e) {
      std::string name = e.path().filename().string();
      return name.rfind("settings.db.replaced-", 0) == 0 &&
             name.find("-wal") == std::string::npos && name.find("-shm") == std::string::npos;
    });
    ASSERT_NE(kept, fs::directory_iterator()) << "the replacing file is kept aside";
    ASSERT_TRUE(oil::SettingsStore::Open(kept->path().string()));
    // 1.6 is the level seeded into the replacing store; the player's own was 3.0, so this tells
    // the two files apart.
    EXPECT_FLOAT_EQ(oil::SettingsStore::GetFloat("Level", -1), 1.6f);
    ASSERT_TRUE(oil::SettingsStore::Close());
  }
}

// On Linux a file deleted or renamed over stays usable through descriptors already open, so the
// game's writes need not fail in these cases. Removing the folder takes the lock file along as
// well.
INSTANTIATE_TEST_SUITE_P(
    Ways, StoreTakenAway,
    testing::Values(TakenAway{"Deleted",
                              [](const std::string& data) { fs::remove(data + "/settings.db"); },
                              "was removed while the game ran"},
                    TakenAway{"FolderRemoved",
                              [](const std::string& data) { fs::remove_all(data); },
                              "was removed while the game ran"},
                    TakenAway{"Replaced",
                              [](const std::string& data) {  // another store moved over it
                                // Built in a sibling folder, so the rename stays on one file
                                // system and swaps the file in a single step.
                                SeedGame(data + "-other/settings.db", 1.6f, 0);
                                fs::rename(data + "-other/settings.db", data + "/settings.db");
                              },
                              "was replaced by another file while the game ran"}),
    [](const auto& p) { return std::string(p.param.name); });

// A folder that takes no writes: as root (who may write anywhere) a read-only mount or a full
// disk of its own in a mount namespace; as anyone else a folder without write permission.
struct Unwritable {
  const char* name;
  // Skips the case for other users; one that is false still runs for them, by way of chmod.
  bool needsRoot;
  // Used only as root. It must hold no single quote, since the test wraps it in a pair.
  const char* setup;  // shell commands run first, with $D the data folder
  // Compared only as root; for other users the log must give "Permission" instead.
  const char* why;    // in the log
};

void PrintTo(const Unwritable& c, std::ostream* os) { *os << c.name; }

class UnwritableFolder : public testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableFolder, TheSavedGamePlaysAndThePlayerIsToldProgressCannotBeKept) {
  const Unwritable& c = GetParam();
  const bool root = geteuid() == 0;
  if (c.needsRoot && !root) GTEST_SKIP() << "needs a mount namespace of its own";
  oil::test::TemporaryDirectory dir;
  const std::string data = dir.File("data");
  SeedGame(data + "/settings.db", 3.25f, 12345);
  const std::string before = ReadAll(data + "/settings.db");
  for (const char* lang : {"English", "Japanese"}) {
    // Beside the data folder, not in it, so the dump can be written while the store can't.
    const std::string state = dir.File(std::string("state-") + lang + ".json");
    // 260 frames at 0.0166667 s are about 4.3 s on the game's clock, and the toast must still be
    // in the dump taken then.
    std::string run = std::string(OILPOOL_BINARY) + kHeadless + " --frames 260 --lang " + lang +
                      " --data-dir " + data + " --dump-state " + state;
    std::string script = "D=" + data + "; " + c.setup + " && " + run;
    // As root, unshare keeps the mounts in a namespace that ends with the command, so the next
    // language starts from the untouched folder. Otherwise the write permission is taken away and
    // given back afterwards, so the folder can be deleted; s carries the game's exit code past the
    // second chmod. The single quotes leave $D, $$ and $? to the inner shell.
    std::string command = root ? "unshare -m sh -c '" + script + "'"
                               : "sh -c 'chmod 555 " + data + " && " + run + "; s=$?; chmod 755 " +
                                     data + "; exit $s'";
    oil::test::ProgramRun r = oil::test::RunProgram(command, "");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[warning] progress cannot be kept: settings store '" + data +
                            "/settings.db' cannot be written (" + (root ? c.why : "Permission")),
              std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;

    Json s = Json::parse(ReadAll(state));
    EXPECT_FLOAT_EQ(s["Game"]["level"].get<float>(), 3.25f) << "the saved game, not a new one";
    EXPECT_EQ(s["Game"]["score"].get<int>(), 12345);
    // Stays empty when no canvas is named Toast, and the prefix check below then fails.
    std::string toast;
    for (const Json& canvas : s["canvases"])
      if (canvas["name"] == "Toast") toast = canvas["texts"][0]["text"];
    std::string expected = std::string(lang) == "English" ? "Your progress cannot be kept: "
                                                          : "進行状況を保存できません：";
    // rfind from position 0 can only match at the start, so this is a "starts with" test.
    EXPECT_EQ(toast.rfind(expected, 0), 0u) << lang << ": " << toast;
    EXPECT_GT(toast.size(), expected.size()) << "and why";
  }
  EXPECT_EQ(ReadAll(data + "/settings.db"), before) << "nothing was written";
}

// A bind mount turns read-only only on a remount, hence two steps. For the full disk the store is
// first copied to /tmp, because mounting over $D hides it, then copied back into a 256 KiB tmpfs,
// room for 64 blocks of 4 KiB. dd fills what is left and stops with an error, so "true" lets the
// "&&" before the game go on.
INSTANTIATE_TEST_SUITE_P(
    Folders, UnwritableFolder,
    testing::Values(Unwritable{"ReadOnly", false,
                               "mount --bind $D $D && mount -o remount,bind,ro $D",
                               "Read-only file system"},
                    Unwritable{"FullDisk", true,
                               "cp $D/settings.db /tmp/seed-$$ && mount -t tmpfs -o size=256k "
                               "tmpfs $D && cp /tmp/seed-$$ $D/settings.db && rm /tmp/seed-$$ && "
                               "(dd if=/dev/zero of=$D/fill bs=4k 2>/dev/null; true)",
                               "No space left on device"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
