// Resident memory in play: the real game scene on a 1080x1920 phone at 432 dpi, run headless
// from "--start play" past its game-start screen ("Next") for ten seconds of play, read from
// /proc/self/statm, against an empty SDL program's resident set measured in the same run. The
// peak (VmHWM) is printed too, since a load that is freed again still has to fit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "ChildProcess.h"
#include "game/Game.h"
#include "platform/device/Application.h"
#include "support/TestWorld.h"

namespace {

constexpr int kPlayFrames = 600;  // ten seconds at 60 frames a second
// A new game stops on its game-start screen until Next is pressed.
constexpr const char* kPastGameStart = "f60 tap Next\n";
constexpr int kGameStartFrames = 62;  // the tap's press and release
constexpr double kMegabyte = 1024.0 * 1024.0;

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

void ResidentInPlay(benchmark::State& state) {
  double inPlay = 0;
  for (auto _ : state) {
    oil::Application::startMode = "play";
    oil::Application::showHints = false;
    oil::test::TestWorld world({.width = 1080, .height = 1920, .dpi = 432});
    world.LoadScene("Scene/Game");
    world.Script(kPastGameStart);
    world.RunFrames(kGameStartFrames + kPlayFrames);
    if (Game::scene != Game::SCENE::PLAY) {
      state.SkipWithError("the game did not reach play");
      return;
    }
    inPlay = ResidentBytes();
  }
  const double floor = std::stod(bench::RunFloor().out);
  state.counters["play_mb"] = inPlay / kMegabyte;
  state.counters["play_peak_mb"] = PeakResidentBytes() / kMegabyte;
  state.counters["empty_sdl_mb"] = floor / kMegabyte;
  state.counters["play_per_empty_sdl"] = inPlay / floor;
}
BENCHMARK(ResidentInPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
