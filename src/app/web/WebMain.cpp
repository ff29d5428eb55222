// oilpool in the browser. The page (dist/web) mounts the persistent folder and the content
// before this runs; main starts the engine and hands its frames to the browser's animation
// frame, and a few functions let the page reach the game (state dump, page hidden).
#include <emscripten.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/web/PageLeft.h"
#include "platform/io/SettingsStore.h"
#include "platform/scene/StateDump.h"

namespace {

struct WebGame {
  std::unique_ptr<oil::Engine> engine;
  std::string dataDir;
  std::filesystem::file_time_type persisted{};  // the newest data file written through
  std::string dump;                             // the last dump handed to the page
};
WebGame* game = nullptr;  // lives as long as the page

// clang-format off
// The page's safe-area insets (CSS env(safe-area-inset-*)) in drawing pixels, with the
// viewport's size: left, top, right, bottom, width, height.
EM_JS(void, oil_web_safe_area, (double* out), {
  var probe = document.getElementById("safe-area");
  var style = probe ? getComputedStyle(probe) : null;
  var inset = function(side) { return style ? parseFloat(style.getPropertyValue("padding-" + side)) || 0 : 0; };
  var ratio = window.devicePixelRatio || 1;
  var values = [inset("left"), inset("top"), inset("right"), inset("bottom"),
                window.innerWidth, window.innerHeight];
  for (var i = 0; i < 6; ++i) HEAPF64[(out >> 3) + i] = values[i] * ratio;
});
EM_JS(void, oil_web_persist, (), { if (typeof oilpoolPersist === "function") oilpoolPersist(); });
EM_JS(void, oil_web_ended, (), { if (typeof oilpoolEnded === "function") oilpoolEnded(); });
// clang-format on

// The screen's safe area from the page's insets: a phone held upright with a notch or a
// rounded corner. A landscape page shows the portrait screen between bars, clear of them.
std::optional<oil::Rect> PageSafeArea() {
  double v[6];
  oil_web_safe_area(v);
  const double left = v[0], top = v[1], right = v[2], bottom = v[3], width = v[4], height = v[5];
  if (left + top + right + bottom <= 0 || height < width) return std::nullopt;
  return oil::Rect(static_cast<float>(left), static_cast<float>(bottom),
                   static_cast<float>(width - left - right),
                   static_cast<float>(height - top - bottom));
}

// The newest change among the data files: the store, the saved screenshot.
std::filesystem::file_time_type NewestDataFile(const std::string& dir) {
  std::filesystem::file_time_type newest{};
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    newest = std::max(newest, it->last_write_time(ec));
  }
  return newest;
}

// The browser keeps the data folder in its own database, written when the page asks: after
// each frame in which a data file changed (a save), so a closed tab loses nothing.
void PersistChangedData() {
  std::filesystem::file_time_type newest = NewestDataFile(game->dataDir);
  if (newest == game->persisted) return;
  game->persisted = newest;
  oil_web_persist();
}

// A page hidden or left may be gone before it shows again, and the page copies the store's
// file out then: with the log folded in, the file alone is the store, and small.
void Frame(bool pageLeaving) {
  game->engine->RunFrame();
  if (pageLeaving)
    if (oil::Status s = oil::SettingsStore::FoldLog(); !s) oil::Log::Warning(s.error());
  PersistChangedData();
  if (game->engine->quitRequested()) {
    emscripten_cancel_main_loop();
    oil_web_ended();
  }
}

}  // namespace

extern "C" {

// The state dump of --dump-state, as JSON text, for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* oilpool_dump_state() {
  if (!game) return "null";
  game->dump = oil::StateDump::Make(game->engine->scene()).dump();
  return game->dump.c_str();
}

// The page is being hidden or left: no animation frame comes until it shows again, so one
// frame runs now, in which the game sees the window hidden (it pauses and saves), and what it
// wrote goes to the browser's database. A page that shows again tells the window so itself.
EMSCRIPTEN_KEEPALIVE void oilpool_page_hidden() {
  if (!game || game->engine->quitRequested()) return;
  oil::TellWindowPageLeft();
  Frame(true);
}

EMSCRIPTEN_KEEPALIVE int oilpool_frame_count() { return static_cast<int>(oil::Time::frameCount); }

}  // extern "C"

int main(int argc, char** argv) {
  auto cmd = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!cmd) {
    std::fprintf(stderr, "oilpool: %s\n", cmd.error().c_str());
    return 2;
  }
  oil::EngineConfig config;
  config.assetRoot = "/assets";
  config.dataDir = cmd->dataDir.empty() ? oil::Application::DefaultDataPath() : cmd->dataDir;
  config.language = cmd->language;
  config.fixedDt = cmd->fixedDt;
  if (cmd->seed) config.seed = *cmd->seed;
  config.noAds = cmd->noAds;
  config.safeArea = PageSafeArea();
  auto engine = oil::Engine::Create(std::move(config));
  if (!engine) {
    std::fprintf(stderr, "oilpool: %s\n", engine.error().c_str());
    return 1;
  }
  oil::Application::startMode = cmd->start;
  oil::Application::showHints = cmd->hints;
  if (oil::Status s = engine.value()->LoadScene(cmd->scene); !s) {
    std::fprintf(stderr, "oilpool: %s\n", s.error().c_str());
    return 1;
  }
  game = new WebGame{std::move(engine.value()), oil::Application::persistentDataPath, {}, {}};
  game->persisted = NewestDataFile(game->dataDir);
  // The browser's animation frame drives the loop; main returns and the page lives on.
  emscripten_set_main_loop([] { Frame(false); }, 0, 0);
  return 0;
}
