// Cost of capturing a full 1080x1920 frame at the end of the frame and encoding it as PNG,
// next to the cost of the same frame without a capture.
#include <benchmark/benchmark.h>

#include "platform/render/RenderDevice.h"
#include "platform/render/ScreenCapture.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// A busy picture, so that PNG has real work (a flat frame compresses to nothing).
class Stripes : public Behaviour {
 protected:
  void OnGUI() override {
    RenderDevice& d = *RenderDevice::active();
    for (int i = 0; i < 96; ++i)
      d.DrawRect({static_cast<float>(i * 11), 0, 7, 1920},
                 Color(static_cast<float>(i % 7) / 7, static_cast<float>(i % 5) / 5,
                       static_cast<float>(i % 3) / 3, 0.7f));
    for (int j = 0; j < 160; ++j)
      d.DrawRect({0, static_cast<float>(j * 12), 1080, 5}, Color(1, 1, 1, 0.2f));
  }
};

test::TestWorld MakeWorld() {
  test::TestWorldOptions o;
  o.width = 1080;
  o.height = 1920;
  return test::TestWorld(o);
}

void BM_FrameWithoutCapture(benchmark::State& state) {
  test::TestWorld world = MakeWorld();
  world.scene().CreateObject("Stripes")->AddComponent<Stripes>();
  for (auto _ : state) world.RunFrames(1);
}
BENCHMARK(BM_FrameWithoutCapture)->Unit(benchmark::kMillisecond);

void BM_FrameWithCapture(benchmark::State& state) {
  test::TestWorld world = MakeWorld();
  world.scene().CreateObject("Stripes")->AddComponent<Stripes>();
  for (auto _ : state) {
    auto capture = ScreenCapture::Start();
    world.RunFrames(1);
    benchmark::DoNotOptimize(capture->result().value());
  }
}
BENCHMARK(BM_FrameWithCapture)->Unit(benchmark::kMillisecond);

void BM_FrameWithCaptureAndPng(benchmark::State& state) {
  test::TestWorld world = MakeWorld();
  world.scene().CreateObject("Stripes")->AddComponent<Stripes>();
  size_t bytes = 0;
  for (auto _ : state) {
    auto capture = ScreenCapture::Start();
    world.RunFrames(1);
    auto png = capture->result().value()->EncodeToPNG();
    bytes = png.value().size();
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FrameWithCaptureAndPng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oil

BENCHMARK_MAIN();
