// The window path: the game in a real window (an X server in memory, Mesa's renderer) playing
// the scripted demo, against the empty SDL program presenting cleared frames in a window of
// the same size, both as child processes in the same run. A frame's cost is told apart from
// start-up by running each twice, for few and for many frames: the frame rate is the extra
// frames over the extra wall time, the CPU per frame the extra CPU time over the extra frames.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Figures.h"
#include "support/ProgramRun.h"
#include "support/TemporaryDirectory.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;  // the window; the display is a little larger
constexpr int kFewFrames = 60, kManyFrames = 360;

struct PerFrame {
  double wallSeconds = 0, cpuSeconds = 0;
};

template <class Run>
PerFrame Measure(Run run) {
  bench::ChildRun few = run(kFewFrames), many = run(kManyFrames);
  const double frames = kManyFrames - kFewFrames;
  return {(many.wallSeconds - few.wallSeconds) / frames,
          (many.cpuSeconds - few.cpuSeconds) / frames};
}

void WindowFrame(benchmark::State& state) {
  oil::test::XvfbDisplay display(kWidth + 100, kHeight + 100);
  if (!display.available()) {
    state.SkipWithError("Xvfb is not installed");
    return;
  }
  // The display's variables (DISPLAY, the silent audio driver) for the children.
  const std::string environment = display.Environment();
  for (size_t start = 0; start < environment.size();) {
    size_t end = environment.find(' ', start);
    if (end == std::string::npos) end = environment.size();
    putenv(strdup(environment.substr(start, end - start).c_str()));
    start = end + 1;
  }
  oil::test::TemporaryDirectory data;
  auto game = [&](int frames) {
    return bench::RunChild({OILPOOL_BINARY, "--start", "play", "--hints", "off", "--script",
                            std::string(OILPOOL_SOURCE_DIR) + "/assets/Demo/Play.txt", "--frames",
                            std::to_string(frames), "--seed", "1", "--screen",
                            std::to_string(kWidth) + "x" + std::to_string(kHeight), "--data-dir",
                            data.Path() + "/run-" + std::to_string(frames)});
  };
  auto floor = [&](int frames) {
    return bench::RunChild({OILPOOL_EMPTY_SDL_WINDOW_PROGRAM, std::to_string(kWidth),
                            std::to_string(kHeight), std::to_string(frames)});
  };
  PerFrame ours, empty;
  for (auto _ : state) {
    empty = Measure(floor);
    ours = Measure(game);
  }
  const double rate = 1 / ours.wallSeconds, floorRate = 1 / empty.wallSeconds;
  state.counters["frames_per_s"] = rate;
  state.counters["empty_sdl_frames_per_s"] = floorRate;
  state.counters["cpu_per_frame_ms"] = ours.cpuSeconds * 1e3;
  state.counters["empty_sdl_cpu_per_frame_ms"] = empty.cpuSeconds * 1e3;
  const std::string size = std::to_string(kWidth) + "x" + std::to_string(kHeight);
  bench::PrintFigure("window " + size + ", demo, frames a second", rate, "/s",
                     "empty SDL program in a window", floorRate, ">= 0.97");
  bench::PrintFigure("window " + size + ", demo, CPU a frame", ours.cpuSeconds * 1e3, "ms",
                     "empty SDL program in a window", empty.cpuSeconds * 1e3, "3");
}
BENCHMARK(WindowFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
