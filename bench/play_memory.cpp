// Resident memory on every screen of the real game scene on a 1080x1920 phone at 432 dpi,
// headless: the title, the game-start screen, the first game's help, play with a busy pool
// and a burst chain, pause, level up, new record and the ending. Each screen runs in a
// process of its own (this program started again with the screen's name), so that its peak
// (VmHWM, since a load that is freed again still has to fit) is its own; the resident set at
// the end is printed too, against an empty SDL program's measured in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "ChildProcess.h"
#include "Figures.h"
#include "GamePool.h"

namespace {

constexpr int kScreenFrames = 600;  // ten seconds at 60 frames a second
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr const char* kOneScreen = "--one-screen=";

struct Shown {
  bench::Screen screen;
  int drops;
  const char* name;
};
constexpr Shown kScreens[] = {{bench::Screen::Title, 0, "title"},
                              {bench::Screen::GameStart, 0, "game start"},
                              {bench::Screen::Help, 0, "first game's help"},
                              {bench::Screen::Play, 300, "play"},
                              {bench::Screen::Pause, 100, "pause"},
                              {bench::Screen::LevelUp, 100, "level up"},
                              {bench::Screen::Record, 100, "new record"},
                              {bench::Screen::Ending, 100, "ending"}};

double ResidentBytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE));
}

double PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;  // in kB
  return 0;
}

// In the child: the screen for its frames; prints the resident set and the peak, in bytes.
int RunOneScreen(int index) {
  const Shown& s = kScreens[index];
  bench::PlayingPool pool({.screen = s.screen, .drops = s.drops});
  for (int i = 0; i < kScreenFrames; ++i) pool.Frame();
  if (!pool.OnScreen()) {
    std::fprintf(stderr, "the game left the %s screen\n", s.name);
    return 1;
  }
  std::printf("%.0f %.0f\n", ResidentBytes(), PeakResidentBytes());
  return 0;
}

void PeakResidentOnScreen(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  double resident = 0, peak = 0;
  for (auto _ : state) {
    bench::ChildRun run =
        bench::RunChild({"/proc/self/exe", std::string(kOneScreen) + std::to_string(index)});
    std::istringstream(run.out) >> resident >> peak;
  }
  const double floor = std::stod(bench::RunFloor().out);
  state.SetLabel(kScreens[index].name);
  state.counters["resident_mb"] = resident / kMegabyte;
  state.counters["peak_mb"] = peak / kMegabyte;
  state.counters["empty_sdl_mb"] = floor / kMegabyte;
  bench::PrintFigure(std::string("peak resident memory: ") + kScreens[index].name, peak / kMegabyte,
                     "MB", "64 MB a phone can spare", 64, "1.0");
}
BENCHMARK(PeakResidentOnScreen)
    ->DenseRange(0, static_cast<int>(std::size(kScreens)) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strncmp(argv[1], kOneScreen, std::strlen(kOneScreen)) == 0)
    return RunOneScreen(std::atoi(argv[1] + std::strlen(kOneScreen)));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
