// One whole frame of play on a 1080x1920 screen (432 dpi, as the headless demo runs), drawing
// into the software target included, with a busy pool: a few hundred drops alive between the
// bottom wall and the goal line while a burst chain runs (waves, particles, tokens, labels).
// A new scoring burst every third of a second keeps three to four waves alive; each burst
// drop is replaced, so the drop count holds. No fade or flash runs over the screen, and the
// chain's points raise no level or record screen: the game stays in play throughout.
//
// The figure is the frame's CPU time against its floor, measured in the same run: one blended
// full-screen copy of a 1080x1920 picture onto the same target through the renderer's own
// copy path.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/Game.h"
#include "game/Oil.h"
#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/render/RenderDevice.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Instantiate.h"
#include "presentation/MUI.h"
#include "support/TestWorld.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kDpi = 432;
constexpr int kFramesToGameStart = 35;  // as the demo's script taps "Next"
constexpr int kFramesToPlay = 240;
constexpr int kFramesBetweenBursts = 20;
constexpr int kFloorSamples = 60;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

oil::test::TestWorldOptions PhoneScreen() {
  oil::test::TestWorldOptions o;
  o.width = kWidth;
  o.height = kHeight;
  o.dpi = kDpi;
  return o;
}

class PlayingPool {
 public:
  explicit PlayingPool(int drops) : world_(PhoneScreen()) {
    // Into play as the headless demo gets there: past the title, on from the game-start
    // screen, no hint balloons.
    oil::Application::startMode = "play";
    oil::Application::showHints = false;
    Game::scene = Game::SCENE::INIT;
    world_.LoadScene("Scene/Game");
    world_.Script("f" + std::to_string(kFramesToGameStart) + " tap Next");
    world_.RunFrames(kFramesToPlay);
    for (oil::GameObject* o : oil::GameObject::FindGameObjectsWithTag("Oil")) oil::Destroy(o);
    world_.RunFrames(1);
    Game::level = Game::startLevel;
    // Room for every drop: a grid over the water between the bottom wall and the goal line,
    // drops 0.7 of their spacing across, the top row a spacing below the line so that no drop
    // reaches it (a drop whose lower edge passes the line bursts and is lost).
    const oil::Rect stir = Game::rectStir;
    float goalZ = Game::objGoalLine->transform().position().z;
    float depth = goalZ - stir.y - 0.5f;
    spacing_ = std::sqrt(stir.width * depth / static_cast<float>(drops));
    size_ = 0.7f * spacing_;
    int columns = std::max(1, static_cast<int>(stir.width / spacing_));
    for (int i = 0; i < drops; ++i)
      Place(stir.x + spacing_ * (0.5f + static_cast<float>(i % columns)),
            stir.y + spacing_ * (0.5f + static_cast<float>(i / columns)));
    StayInPlay();
    world_.RunFrames(30);
  }

  void Frame() {
    if (++frame_ % kFramesBetweenBursts == 0) BurstOne();
    game().countSpawn = 0;  // the drop count holds: no timed spawns
    StayInPlay();
    world_.RunFrames(1);
  }

  static bool InPlay() { return Game::scene == Game::SCENE::PLAY && !Game::IsPause; }

  static int DropsAlive() {
    return static_cast<int>(oil::GameObject::FindGameObjectsWithTag("Oil").size());
  }

 private:
  Game& game() { return *world_.scene().FindObjectOfType<Game>(); }

  // The scores of the chain would raise the level and set records, whose screens pause
  // play; the opening fade (and any flash) would cover the screen with one more blended copy.
  static void StayInPlay() {
    Game::score = 0;
    Game::recordSize = 2 * Game::maxOilSize;
    MUI::IsFade = false;
    MUI::IsFlash = false;
  }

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
  double start = CpuSeconds();
  for (int i = 0; i < kFloorSamples; ++i) {
    device.DrawRect(screen, oil::Color::white(), &picture, oil::BlendMode::Alpha);
    device.Present();
  }
  return (CpuSeconds() - start) / kFloorSamples;
}

void PlayFrame(benchmark::State& state) {
  PlayingPool pool(static_cast<int>(state.range(0)));
  if (!PlayingPool::InPlay()) {
    state.SkipWithError("the game did not reach play");
    return;
  }
  double start = CpuSeconds();
  for (auto _ : state) pool.Frame();
  double frame = (CpuSeconds() - start) / static_cast<double>(state.iterations());
  if (!PlayingPool::InPlay()) {
    state.SkipWithError("the game left play");
    return;
  }
  double floor = FloorSeconds(*oil::RenderDevice::active());
  state.counters["drops_alive"] = PlayingPool::DropsAlive();
  state.counters["frame_cpu_us"] = frame * 1e6;
  state.counters["alpha_copy_cpu_us"] = floor * 1e6;
  state.counters["frame_per_alpha_copy"] = frame / floor;
}
BENCHMARK(PlayFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
