// Every include in src/ goes downwards: through the layers, through the engine's folders, and
// third-party headers stay inside the engine where no other folder sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace oil {
namespace {

namespace fs = std::filesystem;

// A layer includes only lower ranks. Of the three middle layers, the screen services
// (presentation) sit below the widgets: fades, toasts and the dialog state are what canvases,
// buttons and touches ask of them, while the dialog protocol, one file, is the only piece of
// them that builds on canvases and buttons (listed below).
const std::map<std::string, int> kLayerRank = {
    {"platform", 0}, {"util", 1}, {"services", 2}, {"presentation", 3},
    {"widgets", 4},  {"game", 5}, {"demo", 6},     {"app", 7},
};

// Inside the engine each folder includes only earlier ones; "" is src/platform itself, the
// engine's front door.
const std::vector<std::string> kPlatformOrder = {"core",    "io",    "scene", "device",   "render",
                                                 "physics", "audio", "ui",    "standins", ""};

// Has a rule of its own because the layer ranks alone would let every layer include it.
const std::string kEngineHeader = "platform/Engine.h";
// Who may make the engine: the program's start (files under these folders or these files).
const std::vector<std::string> kEngineUsers = {"app/", "platform/Engine.cpp"};

// Beginnings of the third-party headers that only the engine's own files may include.
const std::vector<std::string> kThirdParty = {"SDL",   "box2d/",      "AL/",     "sqlite3",
                                              "curl/", "fontconfig/", "sndfile", "libdeflate"};

// A pair of paths exempt from the layer order. Both are compared exactly with the records from
// ReadIncludes; reason is for readers, and no check uses it.
struct Exception {
  std::string file, include, reason;
};

// The ties upward that the design makes: the services show their menus as dialogs, the dialogs
// are canvases, and a few services and widgets act on the game (through game/GameHooks.h, which
// keeps the rest of the game out of their sight).
const std::vector<Exception> kExceptions = {
    {"services/Sound.cpp", "game/GameHooks.h",
     "the player's start-up asks the game to register its own sounds (Game::SetSound)"},
    {"services/Music.cpp", "game/GameHooks.h",
     "the player's start-up asks the game to register its tracks (Game::SetMusic)"},
    {"services/MIOLinks.cpp", "game/GameHooks.h",
     "store pages follow the store the game is published in (Game::publishSite)"},
    {"services/MIOMenus.cpp", "game/GameHooks.h",
     "the maker's menu shows the version (Game::version)"},
    {"services/MIOMenus.cpp", "presentation/MUI.h", "the quit and maker menus are dialogs"},
    {"services/MIOMenus.cpp", "widgets/MyButton.h",
     "the corner button that opened a menu stays down while it is open"},
    {"services/MIOReview.cpp", "presentation/MUI.h",
     "the review prompt is a dialog and its wording follows the screen's shape"},
    {"services/MIOReview.cpp", "widgets/MyCanvas.h", "the review prompt swells (MyCanvas::effect)"},
    {"services/MIOCapture.cpp", "presentation/Signboard.h",
     "the framed screenshot flies in on a signboard (DispScreenShot)"},
    {"presentation/MUIDialog.cpp", "widgets/MyCanvas.h",
     "dialogs are canvases built from definitions"},
    {"presentation/MUIDialog.cpp", "widgets/MyButton.h",
     "a dialog's centre button is a built-in button (DialogUpdate(cenBtn))"},
    {"widgets/MyButtonPress.cpp", "game/GameHooks.h",
     "built-in help and language buttons open the game's menus (ToHelp, ToLanguageChange)"},
    {"widgets/MyCanvas.cpp", "game/GameHooks.h",
     "a dialog's fade-out locks the game's touches (touchLock)"},
};

// One include directive, read from disk by ReadIncludes or written by hand in the test cases. The
// checks work on these records alone and open no files.
struct Include {
  std::string file;  // from src/, e.g. "services/Music.h"
  int line = 0;
  std::string path;  // as written between the quotes or angle brackets
  bool angled = false;
};

// The start of each breach message, such as src/game/Oil.cpp:7: #include "services/Sound.h":
// followed by the rule, so the place can be found from the test output.
std::string Where(const Include& inc) {
  char open = inc.angled ? '<' : '"', close = inc.angled ? '>' : '"';
  return "src/" + inc.file + ":" + std::to_string(inc.line) + ": #include " + open + inc.path +
         close + ": ";
}

std::string LayerOf(const std::string& path) { return path.substr(0, path.find('/')); }
std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }
// The engine folder of "platform/audio/AudioDevice.h" is "audio"; of "platform/Engine.h", "".
// A backend's folder (io/desktop, io/web) ranks as its subsystem's.
std::string PlatformFolderOf(const std::string& path) {
  std::string folder = FolderOf(path);
  if (folder == "platform") return "";
  folder = folder.substr(std::string("platform/").size());
  for (const char* backend : {"/desktop", "/web"})
    if (folder.ends_with(backend)) folder.resize(folder.size() - std::string(backend).size());
  return folder;
}
int PlatformRank(const std::string& path) {
  auto at = std::find(kPlatformOrder.begin(), kPlatformOrder.end(), PlatformFolderOf(path));
  return at == kPlatformOrder.end() ? -1 : static_cast<int>(at - kPlatformOrder.begin());
}
bool IsThirdParty(const std::string& path) {
  return std::any_of(kThirdParty.begin(), kThirdParty.end(),
                     [&](const std::string& p) { return path.starts_with(p); });
}
bool IsHeader(const std::string& path) { return path.ends_with(".h"); }
bool IsException(const Include& inc) {
  return std::any_of(kExceptions.begin(), kExceptions.end(), [&](const Exception& e) {
    return e.file == inc.file && e.include == inc.path;
  });
}

// The rule a quoted include breaks, if any.
std::optional<std::string> OrderBreach(const Include& inc) {
  std::string from = LayerOf(inc.file), to = LayerOf(inc.path);
  if (!kLayerRank.contains(to)) return "does not start at a layer folder";
  if (inc.path == kEngineHeader &&
      std::none_of(kEngineUsers.begin(), kEngineUsers.end(),
                   [&](const std::string& u) { return inc.file.starts_with(u); }))
    return "only src/app makes the engine";
  if (IsException(inc)) return std::nullopt;
  if (kLayerRank.at(to) > kLayerRank.at(from)) return from + " is below " + to;
  if (from != "platform") return std::nullopt;
  if (PlatformRank(inc.file) < 0 || PlatformRank(inc.path) < 0) return "not an engine folder";
  if (PlatformRank(inc.path) > PlatformRank(inc.file))
    return "engine folder " + PlatformFolderOf(inc.file) + " comes before " +
           (PlatformFolderOf(inc.path).empty() ? "the engine itself" : PlatformFolderOf(inc.path));
  return std::nullopt;
}

// Works in two stages: it first collects the headers that carry third-party headers, then tests
// each include. The collection has to be complete before the tests, since the include that makes a
// header a carrier may come later in the list. One quoted include can yield two messages, one for
// the order and one for what it brings in.
std::vector<std::string> Breaches(const std::vector<Include>& includes) {
  std::vector<std::string> found;
  // Headers that bring in a third-party header, themselves or through others.
  std::map<std::string, std::string> carries;
  // Starts with the headers that include a third-party header directly. try_emplace keeps the
  // first one found, so a header with several is reported with just one of them.
  for (const Include& inc : includes)
    if (inc.angled && IsThirdParty(inc.path) && IsHeader(inc.file))
      carries.try_emplace(inc.file, inc.path);
  // Repeats until a pass adds nothing, since a header listed early may include one that becomes a
  // carrier only later. It ends even when headers include each other in a circle, because
  // try_emplace reports true only for a new entry and each header can be entered once.
  for (bool grew = true; grew;) {
    grew = false;
    for (const Include& inc : includes)
      if (!inc.angled && IsHeader(inc.file) && carries.contains(inc.path))
        grew |= carries.try_emplace(inc.file, carries.at(inc.path)).second;
  }

  for (const Include& inc : includes) {
    // Angled includes are tested only for third-party names outside the engine; standard headers
    // pass without a message.
    if (inc.angled) {
      if (IsThirdParty(inc.path) && LayerOf(inc.file) != "platform")
        found.push_back(Where(inc) + "third-party headers belong to the engine (src/platform)");
      continue;
    }
    if (auto rule = OrderBreach(inc)) found.push_back(Where(inc) + *rule);
    // Carriers may be shared within one folder: platform/physics/World.cpp may include a header
    // that brings in box2d, but platform/ui/Gui.cpp may not.
    if (carries.contains(inc.path) && FolderOf(inc.file) != FolderOf(inc.path))
      found.push_back(Where(inc) + "brings in <" + carries.at(inc.path) +
                      ">; keep third-party types out of headers other folders include");
  }
  return found;
}

// Reads lines as text and runs no preprocessor, so includes in inactive #if branches count too. A
// line that starts with // does not match, as only spaces may precede the #.
std::vector<Include> ReadIncludes(const fs::path& src) {
  // Group 1 is the opening quote or bracket, which decides angled, and group 2 is the path. Being
  // static, the pattern is compiled once.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  std::vector<Include> includes;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch m;
      // The file is stored relative to src and with forward slashes on every system, the form that
      // LayerOf and the exception list compare.
      if (std::regex_search(text, m, kInclude))
        includes.push_back({fs::relative(entry.path(), src).generic_string(), line, m[2].str(),
                            m[1].str() == "<"});
    }
  }
  return includes;
}

// OILPOOL_SOURCE_DIR must be defined by the build. The sources are read from there at run time, so
// the result does not depend on the test's working folder.
const fs::path kSource = fs::path(OILPOOL_SOURCE_DIR) / "src";

TEST(LayerRulesTest, EveryIncludeInTheSourceTreeGoesDownwards) {
  std::vector<Include> includes = ReadIncludes(kSource);
  // An empty list has no breaches, so without this floor a folder holding no sources would pass.
  ASSERT_GT(includes.size(), 100u) << "no sources found under " << kSource;
  // ADD_FAILURE does not stop the test, so one run lists all breaches.
  for (const std::string& breach : Breaches(includes)) ADD_FAILURE() << breach;
}

TEST(LayerRulesTest, EveryExceptionIsStillUsed) {
  std::vector<Include> includes = ReadIncludes(kSource);
  for (const Exception& e : kExceptions) {
    bool used = std::any_of(includes.begin(), includes.end(), [&](const Include& inc) {
      return inc.file == e.file && inc.path == e.include;
    });
    EXPECT_TRUE(used) << "src/" << e.file << " no longer includes " << e.include
                      << "; drop it from the exceptions";
    EXPECT_FALSE(IsHeader(e.file)) << "src/" << e.file << " -> " << e.include
                                   << ": a tie upward in a header reaches every file that "
                                      "includes it; keep it in a .cpp";
  }
}

// A small invented set of includes handed straight to Breaches; the files named need not exist.
struct Case {
  std::vector<Include> includes;
  std::string breach;  // part of the one expected message; "" for none
};

TEST(LayerRulesTest, EachRuleCatchesItsBreach) {
  const Case cases[] = {
      {{{"game/Oil.cpp", 1, "services/Sound.h"}}, ""},
      {{{"util/Mathm.cpp", 1, "game/Game.h"}}, "util is below game"},
      {{{"widgets/MyPinch.cpp", 1, "services/MySys.h"}}, ""},
      {{{"services/MySys.cpp", 1, "widgets/MyPinch.h"}}, "services is below widgets"},
      {{{"presentation/Popup.cpp", 1, "widgets/MyCanvas.h"}}, "presentation is below widgets"},
      {{{"services/Music.h", 1, "game/Game.h"}}, "services is below game"},
      {{{"services/Music.cpp", 1, "game/GameHooks.h"}}, ""},
      {{{"platform/render/Camera.cpp", 1, "platform/scene/Scene.h"}}, ""},
      {{{"platform/core/Log.cpp", 1, "platform/io/FileSystem.h"}}, "core comes before io"},
      {{{"platform/ui/web/FontLibraryFind.cpp", 1, "platform/scene/Assets.h"}}, ""},
      {{{"platform/io/desktop/WebRequest.cpp", 1, "platform/ui/Text.h"}}, "io comes before ui"},
      {{{"platform/ui/Gui.cpp", 1, "platform/Engine.h"}}, "only src/app makes the engine"},
      {{{"game/GameLoop.cpp", 1, "platform/Engine.h"}}, "only src/app makes the engine"},
      {{{"app/Runner.cpp", 1, "platform/Engine.h"}}, ""},
      {{{"util/MyText.h", 1, "Oil.h"}}, "does not start at a layer folder"},
      {{{"platform/render/Sprite.cpp", 1, "SDL2/SDL.h", true}}, ""},
      {{{"services/Sound.cpp", 1, "AL/al.h", true}}, "belong to the engine"},
      {{{"platform/physics/Filter.h", 1, "box2d/b2_world.h", true},
        {"platform/physics/World.cpp", 1, "platform/physics/Filter.h"}},
       ""},
      {{{"platform/physics/Filter.h", 1, "box2d/b2_world.h", true},
        {"platform/physics/World.h", 1, "platform/physics/Filter.h"},
        {"platform/ui/Gui.cpp", 1, "platform/physics/World.h"}},
       "brings in <box2d/b2_world.h>"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found = Breaches(c.includes);
    std::string first = c.includes.front().file + " -> " + c.includes.back().path;
    if (c.breach.empty()) {
      EXPECT_TRUE(found.empty()) << first << ": " << found.front();
    } else {
      ASSERT_EQ(found.size(), 1u) << first;
      EXPECT_NE(found[0].find(c.breach), std::string::npos) << found[0];
    }
  }
}

}  // namespace
}  // namespace oil
