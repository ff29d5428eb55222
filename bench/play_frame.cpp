// One frame of play with 30, 300 and 1000 drops while a burst chain runs (waves, particles,
// tokens, labels), against one fixed physics step of the same bodies (PhysicsWorld::Step).
// A new scoring burst every third of a second keeps three to four waves alive; each burst
// drop is replaced, so the drop count holds. Reports frame and step cost and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "game/Game.h"
#include "game/Oil.h"
#include "platform/core/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "support/TestWorld.h"

namespace {

constexpr int kWarmUpFrames = 6;
constexpr int kFramesBetweenBursts = 20;
constexpr int kStepSamples = 200;

class PlayingPool {
 public:
  explicit PlayingPool(int drops) {
    Game::scene = Game::SCENE::INIT;
    world_.LoadScene("Scene/Game");
    world_.RunFrames(kWarmUpFrames);
    for (oil::GameObject* o : oil::GameObject::FindGameObjectsWithTag("Oil")) oil::Destroy(o);
    Game::scene = Game::SCENE::PLAY;
    Game::IsPause = false;
    Game::level = Game::startLevel;
    // Room for every drop: a grid over the spawn area, drops 0.7 of their spacing across.
    const oil::Rect area = Game::rectSpawn;
    spacing_ = std::sqrt(area.width * (area.height * 2) / static_cast<float>(drops));
    size_ = 0.7f * spacing_;
    int columns = std::max(1, static_cast<int>(area.width / spacing_));
    for (int i = 0; i < drops; ++i)
      Place(area.x + spacing_ * (0.5f + static_cast<float>(i % columns)),
            area.y - area.height + spacing_ * (0.5f + static_cast<float>(i / columns)));
    world_.RunFrames(30);
  }

  void Frame() {
    if (++frame_ % kFramesBetweenBursts == 0) BurstOne();
    game().countSpawn = 0;  // the drop count holds: no timed spawns
    world_.RunFrames(1);
  }

  // Seconds of one fixed step of the same bodies, measured alone.
  double StepSeconds() {
    oil::PhysicsWorld* physics = oil::PhysicsWorld::active();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kStepSamples; ++i) physics->Step(0.02f);
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kStepSamples;
  }

 private:
  Game& game() { return *world_.scene().FindObjectOfType<Game>(); }

  void Place(float x, float z) {
    oil::GameObject* ball = oil::Instantiate(*Game::PfOil, oil::Vector3(x, 0.5f, z),
                                             oil::Quaternion::Euler({-90, 0, 0}))
                                .value();
    ball->transform().SetLocalScale({size_, size_, std::min(1.0f, size_)});
    ball->GetComponent<Oil>()->defaultScale = size_;
  }

  void BurstOne() {
    std::vector<oil::GameObject*> drops = oil::GameObject::FindGameObjectsWithTag("Oil");
    if (drops.empty()) return;
    oil::GameObject* chosen =
        drops[static_cast<size_t>(oil::Random::Range(0, static_cast<int>(drops.size())))];
    oil::Vector3 at = chosen->transform().position();
    Game::combo = Game::combo % 10 + 1;  // links of a long chain, pitch and points rising
    Game::NowBurst = true;
    chosen->GetComponent<Oil>()->Burst(true, true);
    Place(at.x, at.z);
  }

  oil::test::TestWorld world_;
  float spacing_ = 1, size_ = 0.7f;
  int frame_ = 0;
};

void PlayFrame(benchmark::State& state) {
  PlayingPool pool(static_cast<int>(state.range(0)));
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) pool.Frame();
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  double frame = spent.count() / static_cast<double>(state.iterations());
  double step = pool.StepSeconds();
  state.counters["frame_us"] = frame * 1e6;
  state.counters["step_us"] = step * 1e6;
  state.counters["frame_per_step"] = frame / step;
}
BENCHMARK(PlayFrame)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
