// One physics step of the game's own world: the shipped game scene on a 1080x1920 phone at
// 432 dpi, in play, with a pool of 30, 100 or 300 drops settled as play leaves them, stepped
// as the engine steps it (every drop woken first, as Oil::Update does). Beside it, in the same
// run, a fresh copy of the same bodies (same shapes, places, velocities, masses, drags and
// triggers) in a new world of ours, and the same bodies in Box2D alone. The step rounds of the
// three alternate, so that a busy machine slows all alike; the figures are the medians of
// their CPU times per step, and the benchmark refuses to report when the copies do not hold
// the bodies the game's world holds.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Figures.h"
#include "GamePool.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace {

constexpr float kStep = 0.02f;  // the engine's fixed step
constexpr int kSettleFrames = 300;
constexpr int kRounds = 25;
constexpr int kStepsPerRound = 20;

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::vector<oil::Collider*> CollidersOf(oil::Scene& scene) {
  std::vector<oil::Collider*> out;
  for (oil::Collider* c : scene.FindObjectsOfType<oil::Collider>())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

void WakeAll(const std::vector<oil::Rigidbody*>& bodies) {
  for (oil::Rigidbody* rb : bodies) rb->WakeUp();
}

// The same bodies, made afresh through our components in a scene and world of their own.
class FreshCopy {
 public:
  FreshCopy(oil::Scene& game, const oil::PhysicsSettings& settings) {
    oil::Scene* before = oil::Scene::active();
    oil::Scene::SetActive(&scene_);
    physics_.SetSettings(settings);
    for (oil::Collider* c : CollidersOf(game)) {
      const oil::Transform& from = c->transform();
      oil::GameObject* o = scene_.CreateObject(c->gameObject().name);
      o->transform().SetLocalPosition(from.position());
      o->transform().SetLocalRotation(from.rotation());
      o->transform().SetLocalScale(from.lossyScale());
      oil::Rigidbody* rb = c->gameObject().GetComponent<oil::Rigidbody>();
      oil::Rigidbody* copy = nullptr;
      if (rb) {
        copy = o->AddComponent<oil::Rigidbody>();
        copy->mass = rb->mass;
        copy->drag = rb->drag;
        copy->angularDrag = rb->angularDrag;
        copy->useGravity = rb->useGravity;
        copy->isKinematic = rb->isKinematic;
      }
      oil::Collider* made = nullptr;
      if (auto* sphere = dynamic_cast<oil::SphereCollider*>(c)) {
        auto* s = o->AddComponent<oil::SphereCollider>();
        s->radius = sphere->radius;
        made = s;
      } else if (auto* box = dynamic_cast<oil::BoxCollider*>(c)) {
        auto* b = o->AddComponent<oil::BoxCollider>();
        b->size = box->size;
        made = b;
      }
      if (made) {
        made->center = c->center;
        made->isTrigger = c->isTrigger;
      }
      if (copy) {
        copy->SetVelocity(rb->velocity());
        copy->SetAngularVelocity(rb->angularVelocity());
        bodies_.push_back(copy);
      }
    }
    oil::Scene::SetActive(before);
  }
  void Step() {
    WakeAll(bodies_);
    physics_.Step(kStep);
  }
  const oil::PhysicsWorld& physics() const { return physics_; }

 private:
  oil::PhysicsWorld physics_;  // outlives the scene's components
  oil::Scene scene_;
  std::vector<oil::Rigidbody*> bodies_;
};

// The same bodies in Box2D alone, from where each collider stands now.
class RawCopy {
 public:
  RawCopy(oil::Scene& game, const oil::PhysicsSettings& s) : world_(b2Vec2(0, 0)) {
    oil::Vector2 g = s.PlaneGravity();
    world_.SetGravity({g.x, g.y});
    for (oil::Collider* c : CollidersOf(game)) {
      const oil::Footprint f = c->WorldFootprint();
      oil::Rigidbody* rb = c->gameObject().GetComponent<oil::Rigidbody>();
      b2BodyDef def;
      def.position.Set(f.center.x, f.center.y);
      if (rb) {
        def.type = rb->isKinematic ? b2_kinematicBody : b2_dynamicBody;
        def.linearDamping = rb->drag;
        def.angularDamping = rb->angularDrag;
        def.gravityScale = rb->useGravity ? 1.0f : 0.0f;
        def.linearVelocity = {rb->velocity().x, rb->velocity().z};
        def.angularVelocity = -rb->angularVelocity().y;
      }
      b2Body* body = world_.CreateBody(&def);
      b2CircleShape circle;
      b2PolygonShape box;
      b2FixtureDef fd;
      if (f.box) {
        box.SetAsBox(f.halfSize.x, f.halfSize.y, {0, 0}, f.angle);
        fd.shape = &box;
      } else {
        circle.m_radius = f.radius;
        fd.shape = &circle;
      }
      fd.density = 1;
      fd.friction = s.friction;
      fd.restitution = s.bounciness;
      fd.isSensor = c->isTrigger;
      body->CreateFixture(&fd);
      if (rb && def.type == b2_dynamicBody) {
        // The shape's spread of mass, scaled to the body's mass.
        b2MassData md;
        body->GetMassData(&md);
        md.I = md.I * rb->mass / md.mass;
        md.mass = rb->mass;
        body->SetMassData(&md);
        bodies_.push_back(body);
      }
    }
  }
  void Step() {
    for (b2Body* b : bodies_) b->SetAwake(true);
    world_.Step(kStep, 8, 3);
  }
  size_t bodyCount() const { return static_cast<size_t>(world_.GetBodyCount()); }

 private:
  b2World world_;
  std::vector<b2Body*> bodies_;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

template <class StepFn>
double TimeRound(StepFn step) {
  double start = ThreadCpuSeconds();
  for (int i = 0; i < kStepsPerRound; ++i) step();
  return (ThreadCpuSeconds() - start) / kStepsPerRound;
}

void GameWorldStep(benchmark::State& state) {
  const int drops = static_cast<int>(state.range(0));
  bench::PlayingPool pool({.screen = bench::Screen::Play, .drops = drops});
  pool.Settle(kSettleFrames);
  if (!pool.OnScreen()) {
    state.SkipWithError("the game did not stay in play");
    return;
  }
  oil::Scene& scene = pool.world().scene();
  oil::PhysicsWorld& game = *oil::PhysicsWorld::active();
  std::vector<oil::Rigidbody*> gameBodies;
  for (oil::Rigidbody* rb : scene.FindObjectsOfType<oil::Rigidbody>())
    if (rb->isActiveAndEnabled()) gameBodies.push_back(rb);
  const oil::PhysicsSettings settings = game.settings();
  RawCopy raw(scene, settings);
  FreshCopy fresh(scene, settings);
  if (fresh.physics().bodyCount() != game.bodyCount() || raw.bodyCount() != game.bodyCount()) {
    state.SkipWithError("the copies do not hold the bodies of the game's world");
    return;
  }
  std::vector<double> ours, copy, alone;
  for (auto _ : state) {
    for (int r = 0; r < kRounds; ++r) {
      ours.push_back(TimeRound([&] {
        WakeAll(gameBodies);
        game.Step(kStep);
      }));
      copy.push_back(TimeRound([&] { fresh.Step(); }));
      alone.push_back(TimeRound([&] { raw.Step(); }));
    }
  }
  const double g = Median(ours), f = Median(copy), b = Median(alone);
  state.counters["bodies"] = static_cast<double>(game.bodyCount());
  state.counters["contacts"] = static_cast<double>(game.touchingContactCount());
  state.counters["fresh_copy_contacts"] =
      static_cast<double>(fresh.physics().touchingContactCount());
  state.counters["game_step_us"] = g * 1e6;
  state.counters["fresh_copy_step_us"] = f * 1e6;
  state.counters["box2d_step_us"] = b * 1e6;
  state.counters["game_per_fresh_copy"] = g / f;
  state.counters["game_per_box2d"] = g / b;
  const std::string what = "physics step, game's world, " + std::to_string(drops) + " drops";
  bench::PrintFigure(what, g * 1e6, "us", "fresh copy of its bodies", f * 1e6, "1.05");
  bench::PrintFigure(what, g * 1e6, "us", "Box2D alone, same bodies", b * 1e6, "");
}
BENCHMARK(GameWorldStep)->Arg(30)->Arg(100)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
