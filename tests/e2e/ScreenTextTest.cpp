// Every text the built program shows reads whole: over long automatic games on two phone
// screens in both languages, and on the dialogs a player opens, the state kept along the run
// says that no popup leaves the screen or covers another, that no dialog text leaves the
// screen or runs out of its rectangle, and that no text anywhere is cut.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/SettingsStore.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

using Json = nlohmann::json;

struct Box {
  float x, y, w, h;
  explicit Box(const Json& j)
      : x(j[0].get<float>()), y(j[1].get<float>()), w(j[2].get<float>()), h(j[3].get<float>()) {}
  bool Inside(float width, float height) const {
    constexpr float slack = 0.5f;
    return x >= -slack && y >= -slack && x + w <= width + slack && y + h <= height + slack;
  }
  bool Overlaps(const Box& o) const {
    constexpr float slack = 0.5f;
    return std::min(x + w, o.x + o.w) - std::max(x, o.x) > slack &&
           std::min(y + h, o.y + o.h) - std::max(y, o.y) > slack;
  }
};

std::string Describe(const Json& text) {
  return "\"" + text["text"].get<std::string>() + "\" " + text["box"].dump();
}

// A popup counts once it is fully shown: its first half second grows it out of nothing with
// a wobble, its last half second fades it away.
bool IsShownPopup(const Json& canvas, const Json& text) {
  return canvas["name"] == "CanvasGUI" && text["name"].get<std::string>().rfind("Popup", 0) == 0 &&
         text["alpha"].get<float>() >= 0.9f;
}

bool IsDialog(const Json& canvas) {
  const std::string name = canvas["name"];
  return name.rfind("Dialog_", 0) == 0 || name == "LevelCanvas" || name == "PauseCanvas";
}

// What is wrong with the texts of one snapshot, one line each.
std::vector<std::string> Faults(const Json& snapshot, float width, float height) {
  std::vector<std::string> faults;
  const std::string at = "frame " + std::to_string(snapshot["frame"].get<int>()) + ": ";
  std::vector<const Json*> popups;
  for (const Json& canvas : snapshot["canvases"])
    for (const Json& text : canvas["texts"]) {
      if (text["cut"].get<bool>())
        faults.push_back(at + "cut " + canvas["name"].get<std::string>() + " " + Describe(text));
      if (IsShownPopup(canvas, text)) {
        popups.push_back(&text);
        if (!Box(text["box"]).Inside(width, height))
          faults.push_back(at + "popup off the screen " + Describe(text));
      }
      if (IsDialog(canvas) && text["alpha"].get<float>() > 0) {
        if (!Box(text["box"]).Inside(width, height))
          faults.push_back(at + "dialog text off the screen " + Describe(text));
        if (!text["fits"].get<bool>())
          faults.push_back(at + "dialog text out of its rectangle " + Describe(text));
      }
    }
  for (size_t i = 0; i < popups.size(); ++i)
    for (size_t j = i + 1; j < popups.size(); ++j)
      if (Box((*popups[i])["box"]).Overlaps(Box((*popups[j])["box"])))
        faults.push_back(at + "popups overlap " + Describe(*popups[i]) + " " +
                         Describe(*popups[j]));
  return faults;
}

struct Screen {
  const char* name;
  int width, height, dpi;
  const char* language;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

struct Checked {
  int snapshots = 0, popups = 0, mostPopupsAtOnce = 0;
  std::set<std::string> dialogs;  // the dialogs that showed
  std::vector<std::string> faults;
};

// Runs the program with `args` on the screen, keeping the state every 10 frames.
Checked RunAndCheck(const Screen& s, const std::string& args, oil::test::TemporaryDirectory& dir) {
  const std::string state = dir.File("state.json");
  std::ostringstream cmd;
  cmd << args << " --headless --fixed-dt 0.0166667 --seed 1 --screen " << s.width << "x" << s.height
      << " --dpi " << s.dpi << " --lang " << s.language << " --data-dir " << dir.File("data")
      << " --dump-state " << state << " --dump-every 10";
  oil::test::ProgramRun r = oil::test::RunProgram(OILPOOL_BINARY, cmd.str());
  Checked c;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
  std::ifstream in(state);
  Json dump = Json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
  if (dump.is_discarded()) {
    ADD_FAILURE() << "no state written: " << r.output;
    return c;
  }
  Json snapshots = dump["every"];
  snapshots.push_back(dump);
  for (const Json& snap : snapshots) {
    ++c.snapshots;
    int popups = 0;
    for (const Json& canvas : snap["canvases"]) {
      if (IsDialog(canvas)) c.dialogs.insert(canvas["name"].get<std::string>());
      for (const Json& text : canvas["texts"]) popups += IsShownPopup(canvas, text) ? 1 : 0;
    }
    c.popups += popups;
    c.mostPopupsAtOnce = std::max(c.mostPopupsAtOnce, popups);
    for (std::string& f : Faults(snap, static_cast<float>(s.width), static_cast<float>(s.height)))
      c.faults.push_back(std::move(f));
  }
  return c;
}

std::string FirstFew(const std::vector<std::string>& faults) {
  std::string out;
  for (size_t i = 0; i < faults.size() && i < 12; ++i) out += faults[i] + "\n";
  return out;
}

const Screen kScreens[] = {{"Phone720English", 720, 1280, 320, "English"},
                           {"Phone720Japanese", 720, 1280, 320, "Japanese"},
                           {"Phone1080English", 1080, 1920, 432, "English"},
                           {"Phone1080Japanese", 1080, 1920, 432, "Japanese"}};

// Many times slower under the sanitizers, the runs there take each language once, on the
// smaller screen in Japanese and on the larger one in English: the code paths of the other two
// as well, whose layouts the build without sanitizers checks.
class ScreenTextTest : public testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
#ifdef OILPOOL_SANITIZED
    const std::string screen = GetParam().name;
    if (screen == "Phone720English" || screen == "Phone1080Japanese")
      GTEST_SKIP() << "run in the build without sanitizers";
#endif
  }
};

// 100 seconds of play from a first start: the help pages, hints, chains of bursts with their
// popups, a new record under its sign and telop, and level-ups.
TEST_P(ScreenTextTest, ALongAutomaticGameShowsEveryTextWhole) {
  oil::test::TemporaryDirectory dir;
  Checked c = RunAndCheck(GetParam(), "--autoplay --frames 6000", dir);
  EXPECT_GT(c.snapshots, 500);
  EXPECT_GT(c.popups, 100) << "the game burst too little to say anything about popups";
  EXPECT_GE(c.mostPopupsAtOnce, 3) << "no chain showed several popups at once";
  EXPECT_TRUE(c.faults.empty()) << c.faults.size() << " faults, the first:\n" << FirstFew(c.faults);
}

// The review prompt (a long message) and the maker's menu (three rows of buttons), opened as
// a player opens them.
TEST_P(ScreenTextTest, TheReviewPromptAndTheMakersMenuShowTheirTextsWhole) {
  {
    oil::test::TemporaryDirectory dir;
    std::filesystem::create_directories(dir.File("data"));
    ASSERT_TRUE(oil::SettingsStore::Open(dir.File("data") + "/settings.db").ok());
    oil::SettingsStore::SetInt("CountForReview", 1);  // due on this title screen
    ASSERT_TRUE(oil::SettingsStore::Close().ok());
    Checked c = RunAndCheck(GetParam(), "--frames 700", dir);
    EXPECT_TRUE(c.dialogs.contains("Dialog_Review"));
    EXPECT_TRUE(c.faults.empty()) << FirstFew(c.faults);
  }
  {
    oil::test::TemporaryDirectory dir;
    std::ofstream(dir.File("maker.txt")) << "f35 tap Next\nf100 tap MenuDL\nf200 tap VelkarisUL\n";
    Checked c = RunAndCheck(
        GetParam(), "--start play --hints off --frames 300 --script " + dir.File("maker.txt"), dir);
    EXPECT_TRUE(c.dialogs.contains("Dialog_VelkarisMenu"));
    EXPECT_TRUE(c.faults.empty()) << FirstFew(c.faults);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenTextTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
