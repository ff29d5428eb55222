// One physics step of a pool filled up to just below its goal line, as a game late in its
// level has it: our world (components, transform sync and write-back) against Box2D alone
// with the same bodies. Walls, goal line, drop sizes and pool settings are the game's on a
// 1080x1920 phone at 432 dpi. Both worlds settle the same way and are kept awake every step,
// as the game's drops are; the benchmark refuses to report when a drop would be lost over the
// goal line or the two worlds do not hold the same bodies at the same places with the same
// contacts. Times are the CPU time of the stepping thread; the ratio of the medians is printed.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kSettleSteps = 3000;  // a minute of pool time: the pile has come to rest
constexpr float kStep = 0.02f;      // the engine's fixed step

// The pool as the game lays it out (see Game::Start_Camera): inner wall faces, the floor's
// top and the goal line; a drop whose lower edge passes the goal line is lost.
constexpr float kPoolHalfWidth = 2.856f;
constexpr float kFloorZ = -4.5758f;
constexpr float kGoalZ = 4.7011f;
// New drops are a twelfth to a quarter of the screen's width across.
constexpr float kSmallestDrop = 6.35f / 12, kLargestDrop = 6.35f * 3 / 12;

oil::PhysicsSettings Settings() {  // assets/Scene/Game.json
  oil::PhysicsSettings s;
  s.gravityDirection = {0, 0, -1};
  s.gravityStrength = 0.6f;
  s.drag = 1.6f;
  s.angularDrag = 3;
  s.friction = 0.02f;
  s.bounciness = 0.05f;
  return s;
}

struct Wall {
  float x, z, halfX, halfZ;
};
const Wall kWalls[] = {{-kPoolHalfWidth - 2, 0.0627f, 2, 5.95f},
                       {kPoolHalfWidth + 2, 0.0627f, 2, 5.95f},
                       {0, kFloorZ - 1, kPoolHalfWidth, 1}};

struct Drop {
  float x, z, size;
};
// Rows of drops side by side from the floor upwards, as many as stand below the goal line;
// sizes cycle through the spawn range.
std::vector<Drop> Drops() {
  std::vector<Drop> out;
  constexpr float gap = 0.02f;
  float rowZ = kFloorZ + gap, x = -kPoolHalfWidth + gap;
  for (int i = 0;; ++i) {
    float size = kSmallestDrop + (kLargestDrop - kSmallestDrop) * float((i * 7) % 10) / 9;
    if (x + size > kPoolHalfWidth - gap) {
      x = -kPoolHalfWidth + gap;
      rowZ += kLargestDrop + gap;
    }
    if (rowZ + kLargestDrop > kGoalZ) return out;
    out.push_back({x + size / 2, rowZ + size / 2, size});
    x += size + gap;
  }
}

struct Place {
  float x, z;
  bool operator==(const Place&) const = default;
};

// A drop still in play: its lower edge below the goal line, inside the walls, above the floor.
bool InPool(Place p, float size) {
  float r = size / 2;
  return p.z - r < kGoalZ && p.z + r > kFloorZ && std::abs(p.x) < kPoolHalfWidth;
}

class OurPool {
 public:
  OurPool() {
    oil::Scene::SetActive(&scene_);
    physics_.SetSettings(Settings());
    for (const Wall& w : kWalls) {
      oil::GameObject* o = scene_.CreateObject("Wall");
      o->transform().SetLocalPosition({w.x, 0.5f, w.z});
      o->transform().SetLocalScale({w.halfX * 2, 1, w.halfZ * 2});
      o->AddComponent<oil::BoxCollider>();
    }
    for (const Drop& d : Drops()) {  // as Game::OilGenerate makes them, from the Ball template
      oil::GameObject* o = scene_.CreateObject("Ball");
      o->transform().SetLocalPosition({d.x, 0.5f, d.z});
      o->transform().SetLocalEulerAngles({-90, 0, 0});
      o->transform().SetLocalScale({d.size, d.size, std::min(1.0f, d.size)});
      auto* rb = o->AddComponent<oil::Rigidbody>();
      rb->mass = d.size;
      o->AddComponent<oil::SphereCollider>();
      bodies_.push_back(rb);
    }
    for (int i = 0; i < kSettleSteps; ++i) Step();
  }
  void Step() {
    for (oil::Rigidbody* rb : bodies_) rb->WakeUp();  // Oil::Update does so every frame
    physics_.Step(kStep);
  }
  std::vector<Place> Places() const {
    std::vector<Place> out;
    for (oil::Rigidbody* rb : bodies_)
      out.push_back({rb->transform().position().x, rb->transform().position().z});
    return out;
  }
  size_t bodyCount() const { return physics_.bodyCount(); }
  size_t contactCount() const { return physics_.touchingContactCount(); }

 private:
  oil::PhysicsWorld physics_;  // outlives the scene's components
  oil::Scene scene_;
  std::vector<oil::Rigidbody*> bodies_;
};

class RawPool {
 public:
  RawPool() : world_(b2Vec2(0, -Settings().gravityStrength)) {
    const oil::PhysicsSettings s = Settings();
    for (const Wall& w : kWalls) {
      b2BodyDef def;
      def.position.Set(w.x, w.z);
      b2PolygonShape box;
      box.SetAsBox(w.halfX, w.halfZ);
      b2FixtureDef fd;
      fd.shape = &box;
      fd.density = 1;
      fd.friction = s.friction;
      fd.restitution = s.bounciness;
      world_.CreateBody(&def)->CreateFixture(&fd);
    }
    for (const Drop& d : Drops()) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(d.x, d.z);
      def.linearDamping = s.drag;
      def.angularDamping = s.angularDrag;
      b2Body* body = world_.CreateBody(&def);
      b2CircleShape circle;
      circle.m_radius = d.size * 0.5f;
      b2FixtureDef fd;
      fd.shape = &circle;
      fd.density = 1;
      fd.friction = s.friction;
      fd.restitution = s.bounciness;
      body->CreateFixture(&fd);
      // The shape's spread of mass, scaled to the drop's mass (its size).
      b2MassData md;
      body->GetMassData(&md);
      md.I = md.I * d.size / md.mass;
      md.mass = d.size;
      body->SetMassData(&md);
      bodies_.push_back(body);
      sizes_.push_back(d.size);
    }
    for (int i = 0; i < kSettleSteps; ++i) Step();
  }
  void Step() {
    for (b2Body* b : bodies_) b->SetAwake(true);
    world_.Step(kStep, 8, 3);
  }
  std::vector<Place> Places() const {
    std::vector<Place> out;
    for (b2Body* b : bodies_) out.push_back({b->GetPosition().x, b->GetPosition().y});
    return out;
  }
  size_t bodyCount() const { return static_cast<size_t>(world_.GetBodyCount()); }
  size_t contactCount() const {
    size_t n = 0;
    for (const b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) n += c->IsTouching();
    return n;
  }
  size_t lostCount() const {
    std::vector<Place> places = Places();
    size_t lost = 0;
    for (size_t i = 0; i < places.size(); ++i) lost += !InPool(places[i], sizes_[i]);
    return lost;
  }
  size_t dropCount() const { return bodies_.size(); }

 private:
  b2World world_;
  std::vector<b2Body*> bodies_;
  std::vector<float> sizes_;
};

// Both worlds must be doing the same work, else the ratio means nothing.
bool SameWork(benchmark::State& state, const OurPool& ours, const RawPool& raw) {
  if (raw.lostCount() != 0) {
    state.SkipWithError("drops were lost over the goal line or out of the pool");
    return false;
  }
  if (ours.bodyCount() != raw.bodyCount() || ours.contactCount() != raw.contactCount() ||
      ours.Places() != raw.Places()) {
    state.SkipWithError("our world and Box2D's differ in bodies, contacts or places");
    return false;
  }
  state.counters["drops"] = static_cast<double>(raw.dropCount());
  state.counters["contacts"] = static_cast<double>(raw.contactCount());
  return true;
}

void BM_OurStep(benchmark::State& state) {
  OurPool pool;
  RawPool raw;
  if (!SameWork(state, pool, raw)) return;
  for (auto _ : state) pool.Step();
}
BENCHMARK(BM_OurStep)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(9);

void BM_Box2DStep(benchmark::State& state) {
  OurPool ours;
  RawPool pool;
  if (!SameWork(state, ours, pool)) return;
  for (auto _ : state) pool.Step();
}
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(9);

// Notes each repetition's CPU time so that the ratio of the medians can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred)
        cpuTimes[r.run_name.function_name].push_back(r.GetAdjustedCPUTime());
    ConsoleReporter::ReportRuns(runs);
  }
  double Median(const std::string& name) {
    std::vector<double>& t = cpuTimes[name];
    if (t.empty()) return 0;
    std::nth_element(t.begin(), t.begin() + t.size() / 2, t.end());
    return t[t.size() / 2];
  }
  std::map<std::string, std::vector<double>> cpuTimes;
};

}  // namespace

int main(int argc, char** argv) {
  // Repetitions of the two alternate, so that a busy machine slows both alike.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  double ours = reporter.Median("BM_OurStep"), raw = reporter.Median("BM_Box2DStep");
  if (ours <= 0 || raw <= 0) {
    std::fprintf(stderr, "no ratio: a benchmark did not run\n");
    benchmark::Shutdown();
    return 1;
  }
  std::printf("our step: %.1f us CPU, Box2D step: %.1f us CPU (medians)\n", ours, raw);
  std::printf("ratio our step / Box2D step: %.3f (aim <= 1.05)\n", ours / raw);
  benchmark::Shutdown();
  return 0;
}
