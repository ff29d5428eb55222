// The busy play frame of bench_play_frame in the browser: the same pool (bench/GamePool.h's
// busy chain of 300 drops, a new scoring burst every third of a second, size popups over tapped
// drops and a finger's trail), each frame one animation frame of the page, drawn on its canvas
// through WebGL. bench/web/WebBench.js opens its page (play_frame.html) in headless Chromium, asks
// for runs of frames and reads their CPU time from the browser's own trace.
#include <emscripten.h>

#include <string>

#include "GamePool.h"

namespace {

bench::PlayingPool* pool = nullptr;  // lives as long as the page
int framesToRun = 0;
int framesRun = 0;
std::string result;

// clang-format off
EM_JS(void, oil_bench_mark, (const char* name), { performance.mark(UTF8ToString(name)); });
// clang-format on

// Between runs the pool waits and nothing is drawn, so that what the browser's processes
// spend over a run is the run's frames.
void Frame() {
  if (framesRun >= framesToRun) return;
  if (framesRun == 0) oil_bench_mark("oilpool-run-start");
  pool->Frame();
  if (++framesRun == framesToRun) oil_bench_mark("oilpool-run-end");
}

}  // namespace

extern "C" {

// Runs the pool's next `frames` frames, one an animation frame; the page's trace holds them
// between two marks.
EMSCRIPTEN_KEEPALIVE void oilpool_bench_run(int frames) {
  framesToRun = frames;
  framesRun = 0;
}

// After a run, whether the game stayed in play and how many drops it holds, as JSON; null
// before.
EMSCRIPTEN_KEEPALIVE const char* oilpool_bench_result() {
  if (framesToRun == 0 || framesRun < framesToRun) return "null";
  result = "{\"frames\":" + std::to_string(framesRun) +
           ",\"inPlay\":" + (pool->OnScreen() ? "true" : "false") +
           ",\"drops\":" + std::to_string(bench::PlayingPool::DropsAlive()) + "}";
  return result.c_str();
}

}  // extern "C"

int main() {
  pool = new bench::PlayingPool(bench::Case{bench::Screen::BusyChain, 300, 1080, 1920, 432,
                                            "busy chain, popups, trail, 300 drops, 1080x1920"});
  if (!pool->OnScreen()) {
    std::fprintf(stderr, "[error] the game did not reach play\n");
    return 1;
  }
  emscripten_set_main_loop(Frame, 0, 0);
  return 0;
}
