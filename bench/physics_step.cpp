// One physics step of the game's own world: the shipped game scene on a 1080x1920 phone at
// 432 dpi, in play, with a pool of 30, 100, 300 or 1000 drops settled as play leaves them (set
// out on a grid a little unevenly, so that they pile up as drops do rather than stand in
// columns, and left until the pool has come to rest), stepped as the engine steps it (every
// drop woken first, as Oil::Update does). Beside it, in the same run, a fresh copy of the same
// bodies (same shapes, places, velocities, masses, drags and triggers) in a new world of ours,
// and the same bodies in Box2D alone. All three take some steps before they are timed, so that
// the copies have found their contacts; then their step rounds alternate, so that a busy
// machine slows all alike. The figures are the medians of their CPU times per step; the
// counters also tell how often the game's world was made anew, while it settled and while it
// was timed. The benchmark refuses to report when the copies do not hold the bodies, fixtures
// and sensors of the game's world, or end far from its touching contacts.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Figures.h"
#include "GamePool.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsCensus.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace {

constexpr float kStep = 0.02f;        // the engine's fixed step
constexpr float kNudge = 0.1f;        // of a drop's size, at most, either way along each axis
constexpr float kRestSpeed = 0.005f;  // world units a second: the pool has come to rest
constexpr int kSettleFramesEach = 50;
constexpr int kSettleFramesMost = 9000;
constexpr int kWarmSteps = 150;
// A copy, made without the impulses the game's contacts carry, settles a little deeper.
constexpr double kTouchingSpread = 0.06;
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

std::vector<oil::Rigidbody*> BodiesOf(oil::Scene& scene) {
  std::vector<oil::Rigidbody*> out;
  for (oil::Rigidbody* rb : scene.FindObjectsOfType<oil::Rigidbody>())
    if (rb->isActiveAndEnabled()) out.push_back(rb);
  return out;
}

void WakeAll(const std::vector<oil::Rigidbody*>& bodies) {
  for (oil::Rigidbody* rb : bodies) rb->WakeUp();
}

// Drops set out exactly on a grid fall as columns, each resting on the one below, a balance
// that play never holds and a copy does not keep; a seeded nudge makes them pile up.
void NudgeDrops() {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> share(-kNudge, kNudge);
  for (oil::GameObject* drop : oil::GameObject::FindGameObjectsWithTag("Oil")) {
    oil::Transform& t = drop->transform();
    const float size = t.localScale().x;
    oil::Vector3 p = t.position();
    p.x += share(random) * size;
    p.z += share(random) * size;
    t.SetPosition(p);
  }
}

float FastestSpeed(const std::vector<oil::Rigidbody*>& bodies) {
  float fastest = 0;
  for (oil::Rigidbody* rb : bodies) fastest = std::max(fastest, rb->velocity().Magnitude());
  return fastest;
}

bool SettleToRest(bench::PlayingPool& pool) {
  for (int frames = 0; frames < kSettleFramesMost; frames += kSettleFramesEach) {
    pool.Settle(kSettleFramesEach);
    if (FastestSpeed(BodiesOf(pool.world().scene())) < kRestSpeed) return true;
  }
  return false;
}

// The copies hold what the game's world holds, and end in much the same touch.
bool SameBodies(const oil::PhysicsCensus& a, const oil::PhysicsCensus& b) {
  return a.bodies == b.bodies && a.awakeBodies == b.awakeBodies && a.fixtures == b.fixtures &&
         a.sensors == b.sensors;
}
bool NearInTouch(const oil::PhysicsCensus& a, const oil::PhysicsCensus& b) {
  const double most = static_cast<double>(std::max(a.touchingContacts, b.touchingContacts));
  const double gap =
      std::fabs(static_cast<double>(a.touchingContacts) - static_cast<double>(b.touchingContacts));
  return gap <= kTouchingSpread * most;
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
  oil::PhysicsCensus census() const { return oil::PhysicsCensus::Of(world_); }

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
  NudgeDrops();
  const int alive = bench::PlayingPool::DropsAlive();
  if (!SettleToRest(pool)) {
    state.SkipWithError("the pool did not come to rest");
    return;
  }
  if (!pool.OnScreen() || bench::PlayingPool::DropsAlive() != alive) {
    state.SkipWithError("the game did not stay in play with every drop");
    return;
  }
  oil::Scene& scene = pool.world().scene();
  oil::PhysicsWorld& game = *oil::PhysicsWorld::active();
  if (game.ignoredPairCount() != 0) {
    state.SkipWithError("the game's world ignores pairs that the copies would not");
    return;
  }
  const std::vector<oil::Rigidbody*> gameBodies = BodiesOf(scene);
  const oil::PhysicsSettings settings = game.settings();
  RawCopy raw(scene, settings);
  FreshCopy fresh(scene, settings);
  auto stepGame = [&] {
    WakeAll(gameBodies);
    game.Step(kStep);
  };
  auto copiesHold = [&] {
    const oil::PhysicsCensus g = game.census();
    return SameBodies(g, fresh.physics().census()) && SameBodies(g, raw.census()) &&
           NearInTouch(g, fresh.physics().census()) && NearInTouch(g, raw.census());
  };
  for (int i = 0; i < kWarmSteps; ++i) {
    stepGame();
    fresh.Step();
    raw.Step();
  }
  if (!copiesHold()) {
    state.SkipWithError("the copies do not hold the bodies of the game's world");
    return;
  }
  const int rebuildsBefore = game.rebuildCount();
  std::vector<double> ours, copy, alone;
  for (auto _ : state) {
    for (int r = 0; r < kRounds; ++r) {
      ours.push_back(TimeRound(stepGame));
      copy.push_back(TimeRound([&] { fresh.Step(); }));
      alone.push_back(TimeRound([&] { raw.Step(); }));
    }
  }
  if (!copiesHold()) {
    state.SkipWithError("the copies drifted away from the game's world");
    return;
  }
  const double g = Median(ours), f = Median(copy), b = Median(alone);
  const oil::PhysicsCensus gameCensus = game.census(), freshCensus = fresh.physics().census();
  state.counters["bodies"] = static_cast<double>(gameCensus.bodies);
  state.counters["contacts"] = static_cast<double>(gameCensus.contacts);
  state.counters["touching"] = static_cast<double>(gameCensus.touchingContacts);
  state.counters["fresh_copy_contacts"] = static_cast<double>(freshCensus.contacts);
  state.counters["fresh_copy_touching"] = static_cast<double>(freshCensus.touchingContacts);
  state.counters["rebuilds_settling"] = rebuildsBefore;  // the game's world, made anew
  state.counters["rebuilds_timed"] = game.rebuildCount() - rebuildsBefore;
  state.counters["game_step_us"] = g * 1e6;
  state.counters["fresh_copy_step_us"] = f * 1e6;
  state.counters["box2d_step_us"] = b * 1e6;
  state.counters["game_per_fresh_copy"] = g / f;
  state.counters["game_per_box2d"] = g / b;
  const std::string what = "physics step, game's world, " + std::to_string(drops) + " drops";
  bench::PrintFigure(what, g * 1e6, "us", "fresh copy of its bodies", f * 1e6, "1.05");
  bench::PrintFigure(what, g * 1e6, "us", "Box2D alone, same bodies", b * 1e6, "");
}
BENCHMARK(GameWorldStep)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
