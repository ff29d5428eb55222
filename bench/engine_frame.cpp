// Cost of one engine frame: empty, and with 1000 trivial behaviours. Later modules report
// their frame cost as a ratio to the empty frame.
#include <benchmark/benchmark.h>

#include "platform/scene/Scene.h"
#include "support/TestWorld.h"

namespace {

class Counter : public oil::Behaviour {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

void EmptyFrame(benchmark::State& state) {
  oil::test::TestWorld world;
  for (auto _ : state) world.RunFrames(1);
}
BENCHMARK(EmptyFrame);

void ThousandBehaviours(benchmark::State& state) {
  oil::test::TestWorld world;
  for (int i = 0; i < 1000; ++i) world.scene().CreateObject("o")->AddComponent<Counter>();
  world.RunFrames(1);
  for (auto _ : state) world.RunFrames(1);
}
BENCHMARK(ThousandBehaviours);

}  // namespace

BENCHMARK_MAIN();
