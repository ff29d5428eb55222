// Start-up of the whole program to its first title frame (headless, so that no display is
// needed), against an empty SDL program's start-up in the same run. Both are run as child
// processes and measured by the CPU time they used; the wall time is printed alongside.
#include <benchmark/benchmark.h>

#include <string>

#include "ChildProcess.h"
#include "support/TemporaryDirectory.h"

namespace {

// The title is laid out on the game's fifth frame and first drawn on the sixth.
constexpr const char* kFramesToTitle = "6";

void StartUpToTitle(benchmark::State& state) {
  oil::test::TemporaryDirectory data;  // the player's own data folder is never touched
  const std::vector<std::string> game = {OILPOOL_BINARY, "--headless", "--frames",
                                         kFramesToTitle, "--data-dir", data.Path()};
  bench::RunChild(game);  // first start: makes the data folder; files come into the cache
  bench::RunFloor();
  double gameCpu = 0, gameWall = 0, floorCpu = 0, floorWall = 0;
  for (auto _ : state) {
    bench::ChildRun floor = bench::RunFloor();
    bench::ChildRun run = bench::RunChild(game);
    floorCpu += floor.cpuSeconds;
    floorWall += floor.wallSeconds;
    gameCpu += run.cpuSeconds;
    gameWall += run.wallSeconds;
    state.SetIterationTime(run.cpuSeconds);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["title_cpu_s"] = gameCpu / n;
  state.counters["title_wall_s"] = gameWall / n;
  state.counters["empty_sdl_cpu_s"] = floorCpu / n;
  state.counters["empty_sdl_wall_s"] = floorWall / n;
  state.counters["title_per_empty_sdl"] = gameCpu / floorCpu;
}
BENCHMARK(StartUpToTitle)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
