// Cost of drawing the interface: a 1080x1920 headless frame with 100 texts and 100 images
// on a canvas scaled from the 480x800 reference, against the same frame without them. The
// interface benchmark also reports the ratio (counter "ratio_to_empty").
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/scene/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace {

oil::test::TestWorldOptions Screen1080() { return {.width = 1080, .height = 1920}; }

void AddInterface(oil::Scene& scene) {
  oil::GameObject* root = scene.CreateObject("Canvas", std::make_unique<oil::RectTransform>());
  root->AddComponent<oil::Canvas>()->scaleMode = oil::CanvasScaleMode::ScaleWithScreenSize;
  auto sprite = oil::Assets::Load<oil::Texture>("Texture/UI/Button");
  for (int i = 0; i < 100; ++i) {
    // Five columns 90 apart and twenty rows 40 apart, centred on zero: i = 0 lands at (-180, -380)
    // and i = 99 at (180, 380). The 86x36 elements therefore leave gaps of 4 and do not overlap
    // their neighbours.
    float x = static_cast<float>(i % 5) * 90 - 180, y = static_cast<float>(i / 5) * 40 - 380;
    auto make = [&](const std::string& name) {
      oil::GameObject* o = scene.CreateObject(name, std::make_unique<oil::RectTransform>());
      // The cast is valid only because the object was created with a RectTransform on the line
      // above.
      auto* rt = static_cast<oil::RectTransform*>(&o->transform());
      rt->SetParent(&root->transform(), false);
      rt->SetSizeDelta({86, 36});
      rt->SetAnchoredPosition({x, y});
      return o;
    };
    auto* image = make("Image " + std::to_string(i))->AddComponent<oil::Image>();
    // If the texture fails to load, the images are still added but get no sprite here, so the
    // figures then cover different drawing work.
    if (sprite) image->sprite = {sprite.value(), {48, 48, 48, 48}};
    image->type = oil::ImageType::Sliced;
    auto* text = make("Text " + std::to_string(i))->AddComponent<oil::Text>();
    // Odd cells get Latin text and even ones Japanese, so glyphs of both scripts are needed: i = 1
    // gives "Score 37", i = 2 gives "得点 2".
    text->text = i % 2 ? "Score " + std::to_string(i * 37) : "得点 " + std::to_string(i);
    text->fontSize = 18;
    text->alignment = oil::TextAnchor::MiddleCenter;
  }
}

// Mean wall time of one frame; frames must be above zero, as it is the divisor.
double SecondsPerFrame(oil::test::TestWorld& world, int frames) {
  auto start = std::chrono::steady_clock::now();
  world.RunFrames(frames);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void EmptyFrame(benchmark::State& state) {
  oil::test::TestWorld world(Screen1080());
  world.RunFrames(2);
  for (auto _ : state) world.RunFrames(1);
}
BENCHMARK(EmptyFrame)->Unit(benchmark::kMillisecond);

void InterfaceFrame(benchmark::State& state) {
  oil::test::TestWorld empty(Screen1080());
  empty.RunFrames(2);
  // The baseline is taken once, before the interface exists, and averaged over 20 frames to even
  // out noise.
  double emptySeconds = SecondsPerFrame(empty, 20);
  oil::test::TestWorld world(Screen1080());
  AddInterface(world.scene());
  world.RunFrames(2);  // glyphs rendered, textures uploaded
  double total = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    // Timed by hand with the baseline's clock, so that the two can be divided.
    auto start = std::chrono::steady_clock::now();
    world.RunFrames(1);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames;
  }
  state.counters["empty_ms"] = emptySeconds * 1e3;
  // For example, 0.5 s over 100 frames is 5 ms each; against an empty frame of 2 ms the ratio is
  // 2.5.
  state.counters["ratio_to_empty"] =
      frames ? total / static_cast<double>(frames) / emptySeconds : 0;
}
BENCHMARK(InterfaceFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
