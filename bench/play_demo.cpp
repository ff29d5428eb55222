// The headless demo exactly as `make play` runs it without a display (1260 frames of 1/60 s,
// seeded, 1080x1920 at 432 dpi, a screenshot at the end), as a child process in a fresh data
// folder. Reports simulated seconds per CPU second: above 1 the demo runs faster than real
// time.
#include <benchmark/benchmark.h>

#include <string>

#include "ChildProcess.h"
#include "Figures.h"
#include "support/TemporaryDirectory.h"

namespace {

constexpr int kFrames = 1260;
constexpr double kFixedDt = 0.0166667;

std::vector<std::string> DemoCommand(const std::string& dataDir) {
  return {OILPOOL_BINARY, "--headless",
          "--start",      "play",
          "--hints",      "off",
          "--script",     std::string(OILPOOL_SOURCE_DIR) + "/assets/Demo/Play.txt",
          "--frames",     std::to_string(kFrames),
          "--fixed-dt",   "0.0166667",
          "--seed",       "1",
          "--screen",     "1080x1920",
          "--dpi",        "432",
          "--data-dir",   dataDir + "/demo-data",
          "--screenshot", dataDir + "/screenshot.png"};
}

void HeadlessDemo(benchmark::State& state) {
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    oil::test::TemporaryDirectory data;  // a fresh data folder each run, as `make play` makes
    bench::ChildRun run = bench::RunChild(DemoCommand(data.Path()));
    cpu += run.cpuSeconds;
    wall += run.wallSeconds;
    state.SetIterationTime(run.cpuSeconds);
  }
  const double n = static_cast<double>(state.iterations());
  const double simulated = kFrames * kFixedDt;
  state.counters["simulated_s"] = simulated;
  state.counters["cpu_s"] = cpu / n;
  state.counters["wall_s"] = wall / n;
  state.counters["simulated_per_cpu_s"] = simulated * n / cpu;
  bench::PrintFigure("headless demo, CPU", cpu / n, "s", "its simulated time", simulated, "1.0");
}
BENCHMARK(HeadlessDemo)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
