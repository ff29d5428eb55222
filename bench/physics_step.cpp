// One physics step of a packed pool of 300 drops: our world (components, transform sync and
// write-back) against Box2D alone with the same bodies and settings. Both are settled the
// same way first and kept awake every step, as the game's drops are. Prints the ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kDrops = 300;
constexpr int kSettleSteps = 400;
constexpr float kStep = 0.02f;
constexpr float kPoolHalfWidth = 2.86f;

oil::PhysicsSettings Settings() {
  oil::PhysicsSettings s;
  s.gravityDirection = {0, 0, -1};
  s.gravityStrength = 4;
  s.drag = 1;
  s.angularDrag = 2;
  s.friction = 0.05f;
  s.bounciness = 0.05f;
  return s;
}

struct Wall {
  float x, z, halfX, halfZ;
};
const Wall kWalls[] = {
    {-kPoolHalfWidth - 1, 10, 1, 16}, {kPoolHalfWidth + 1, 10, 1, 16}, {0, -6, 5, 1}};

struct Drop {
  float x, z, size;
};
// Rows of drops standing apart, from the bottom of the pool upwards; sizes cycle through a
// spread like the game's.
std::vector<Drop> Drops() {
  std::vector<Drop> out;
  const int columns = 9;
  for (int i = 0; i < kDrops; ++i) {
    float size = 0.3f + 0.3f * static_cast<float>((i * 7) % 10) / 10;
    out.push_back({-kPoolHalfWidth + 0.32f + 0.62f * static_cast<float>(i % columns),
                   -4.6f + 0.62f * static_cast<float>(i / columns), size});
  }
  return out;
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
    for (const Drop& d : Drops()) {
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
    for (oil::Rigidbody* rb : bodies_) rb->WakeUp();
    physics_.Step(kStep);
  }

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
      b2MassData md;
      body->GetMassData(&md);
      md.I *= d.size / md.mass;
      md.mass = d.size;
      body->SetMassData(&md);
      bodies_.push_back(body);
    }
    for (int i = 0; i < kSettleSteps; ++i) Step();
  }
  void Step() {
    for (b2Body* b : bodies_) b->SetAwake(true);
    world_.Step(kStep, 8, 3);
  }

 private:
  b2World world_;
  std::vector<b2Body*> bodies_;
};

void BM_OurStep(benchmark::State& state) {
  OurPool pool;
  for (auto _ : state) pool.Step();
}
BENCHMARK(BM_OurStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_Box2DStep(benchmark::State& state) {
  RawPool pool;
  for (auto _ : state) pool.Step();
}
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Notes each run's time so that the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) times[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto ours = reporter.times.find("BM_OurStep"), raw = reporter.times.find("BM_Box2DStep");
  if (ours != reporter.times.end() && raw != reporter.times.end() && raw->second > 0)
    std::printf("ratio our step / Box2D step: %.3f (aim <= 1.2)\n", ours->second / raw->second);
  benchmark::Shutdown();
  return 0;
}
