// Start-up of the whole program to its first title frame (headless, so that no display is
// needed), against an empty SDL program's start-up in the same run. Both are run as child
// processes and measured by the CPU time they used; the wall time is printed alongside. A start
// that changes nothing writes nothing to the settings store before its first title frame: the
// benchmark refuses to report when the store's file changed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "Figures.h"
#include "support/TemporaryDirectory.h"

namespace {

// The title is laid out on the game's fifth frame and first drawn on the sixth.
constexpr const char* kFramesToTitle = "6";

// Every file of the data folder with its bytes, in name order.
std::string FolderBytes(const std::string& folder) {
  std::ostringstream all;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry);
  std::sort(files.begin(), files.end());
  for (const auto& file : files)
    all << file.filename().string() << '\n' << std::ifstream(file, std::ios::binary).rdbuf();
  return all.str();
}

void StartUpToTitle(benchmark::State& state) {
  oil::test::TemporaryDirectory data;  // the player's own data folder is never touched
  const std::vector<std::string> game = {OILPOOL_BINARY, "--headless", "--frames",
                                         kFramesToTitle, "--data-dir", data.Path()};
  bench::RunChild(game);  // first start: makes the data folder; files come into the cache
  bench::RunFloor();
  const std::string stored = FolderBytes(data.Path());
  double gameCpu = 0, gameWall = 0, floorCpu = 0, floorWall = 0;
  for (auto _ : state) {
    bench::ChildRun floor = bench::RunFloor();
    bench::ChildRun run = bench::RunChild(game);
    floorCpu += floor.cpuSeconds;
    floorWall += floor.wallSeconds;
    gameCpu += run.cpuSeconds;
    gameWall += run.wallSeconds;
    state.SetIterationTime(run.cpuSeconds);
    if (FolderBytes(data.Path()) != stored) {
      state.SkipWithError("the settings store was written before the first title frame");
      return;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["title_cpu_s"] = gameCpu / n;
  state.counters["title_wall_s"] = gameWall / n;
  state.counters["empty_sdl_cpu_s"] = floorCpu / n;
  state.counters["empty_sdl_wall_s"] = floorWall / n;
  state.counters["title_per_empty_sdl"] = gameCpu / floorCpu;
  bench::PrintFigure("start-up to the first title frame, CPU", gameCpu / n * 1e3, "ms",
                     "empty SDL program", floorCpu / n * 1e3, "10");
  bench::PrintFigure("start-up to the first title frame, wall", gameWall / n * 1e3, "ms",
                     "empty SDL program", floorWall / n * 1e3, "");
}
BENCHMARK(StartUpToTitle)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
