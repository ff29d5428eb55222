// Whole frames of the real game scene, drawing into the software target included, on the
// screens a player meets, each against its floor measured in the same run: one blended
// full-screen copy of a picture of the screen's size onto the same target through the
// renderer's own copy path. The median frame and the 90th percentile are both reported.
//
// Play: a busy pool on a 1080x1920 phone (432 dpi, as the headless demo runs) and on a 4K
// screen of the same physical size, a few hundred drops alive between the bottom wall and the
// goal line while a burst chain runs (waves, particles, tokens, labels): a new scoring burst
// every third of a second keeps three to four waves alive; each burst drop is replaced, so the
// drop count holds. No fade or flash runs over the screen, and the chain's points raise no
// level or record screen: the game stays in play throughout. The busy chain adds size popups
// over tapped drops and a finger's cursor trail across the pool.
//
// The other screens, with the game's own fades and flashes: the first game's help over its
// game-start screen, the pause screen, the level-up screen and the new-record screen, each
// over a pool of a hundred drops, measured once it has faded in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Figures.h"
#include "GamePool.h"
#include "platform/render/RenderDevice.h"

namespace {

using bench::Case;
using bench::CpuSeconds;
using bench::PlayingPool;
using bench::Screen;

constexpr int kFloorSamples = 30;
constexpr int kScreenDrops = 100;

// CPU seconds of one blended copy of a full-screen picture with partly transparent pixels.
double FloorSeconds(oil::RenderDevice& device) {
  oil::Texture picture(device.width(), device.height());
  auto& px = picture.rgbaMutable();
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = static_cast<uint8_t>(i * 7);
    px[i + 1] = static_cast<uint8_t>(i * 13);
    px[i + 2] = static_cast<uint8_t>(i * 3);
    px[i + 3] = static_cast<uint8_t>(64 + (i / 4) % 160);
  }
  picture.Apply();
  oil::Rect screen{0, 0, static_cast<float>(device.width()), static_cast<float>(device.height())};
  device.DrawRect(screen, oil::Color::white(), &picture, oil::BlendMode::Alpha);
  device.Present();  // the upload is not part of the floor
  std::vector<double> samples;
  for (int i = 0; i < kFloorSamples; ++i) {
    double start = CpuSeconds();
    device.DrawRect(screen, oil::Color::white(), &picture, oil::BlendMode::Alpha);
    device.Present();
    samples.push_back(CpuSeconds() - start);
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  size_t at = std::min(samples.size() - 1, static_cast<size_t>(share * double(samples.size())));
  return samples[at];
}

void ScreenFrame(benchmark::State& state, Case c) {
  PlayingPool pool(c);
  if (!pool.OnScreen()) {
    state.SkipWithError("the game did not reach the screen");
    return;
  }
  std::vector<double> frames;
  for (auto _ : state) {
    double start = CpuSeconds();
    pool.Frame();
    frames.push_back(CpuSeconds() - start);
  }
  if (!pool.OnScreen()) {
    state.SkipWithError("the game left the screen");
    return;
  }
  const double median = Percentile(frames, 0.5), p90 = Percentile(frames, 0.9);
  const double floor = FloorSeconds(*oil::RenderDevice::active());
  state.counters["drops_alive"] = PlayingPool::DropsAlive();
  state.counters["frame_cpu_us"] = median * 1e6;
  state.counters["p90_cpu_us"] = p90 * 1e6;
  state.counters["alpha_copy_cpu_us"] = floor * 1e6;
  state.counters["frame_per_alpha_copy"] = median / floor;
  state.counters["p90_per_alpha_copy"] = p90 / floor;
  const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
  const std::string copy = "blended full-screen copy " + size;
  bench::PrintFigure(std::string("frame: ") + c.name + ", median", median * 1e3, "ms", copy,
                     floor * 1e3, "1.0");
  if (c.screen == Screen::Play || c.screen == Screen::BusyChain)
    bench::PrintFigure(std::string("frame: ") + c.name + ", p90", p90 * 1e3, "ms", copy,
                       floor * 1e3, "1.0");
}

constexpr int kPhoneW = 1080, kPhoneH = 1920;
constexpr float kPhoneDpi = 432;

BENCHMARK_CAPTURE(ScreenFrame, play_100,
                  Case{Screen::Play, 100, kPhoneW, kPhoneH, kPhoneDpi,
                       "play, 100 drops, 1080x1920"})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenFrame, play_300,
                  Case{Screen::Play, 300, kPhoneW, kPhoneH, kPhoneDpi,
                       "play, 300 drops, 1080x1920"})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenFrame, busy_chain_300,
                  Case{Screen::BusyChain, 300, kPhoneW, kPhoneH, kPhoneDpi,
                       "busy chain, popups, trail, 300 drops, 1080x1920"})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenFrame, help,
                  Case{Screen::Help, 0, kPhoneW, kPhoneH, kPhoneDpi,
                       "first game's help, 1080x1920"})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenFrame, pause,
                  Case{Screen::Pause, kScreenDrops, kPhoneW, kPhoneH, kPhoneDpi,
                       "pause, 1080x1920"})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenFrame, level_up,
                  Case{Screen::LevelUp, kScreenDrops, kPhoneW, kPhoneH, kPhoneDpi,
                       "level up, 1080x1920"})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ScreenFrame, record,
                  Case{Screen::Record, kScreenDrops, kPhoneW, kPhoneH, kPhoneDpi,
                       "new record, 1080x1920"})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);
// The phone's physical screen at twice its pixels each way.
BENCHMARK_CAPTURE(ScreenFrame, play_300_4k,
                  Case{Screen::Play, 300, 2 * kPhoneW, 2 * kPhoneH, 2 * kPhoneDpi,
                       "play, 300 drops, 2160x3840"})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
