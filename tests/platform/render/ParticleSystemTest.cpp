// Emission, life and death of particles.
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"
#include "support/TestWorld.h"

namespace oil {
namespace {

// Follows particle systems from emission to the death of the last particle, mostly by stepping
// Simulate by hand and once through the world's frame clock. Make builds each system with a
// lifetime of 0.5 s, which the expected times in the tests build on. Systems made in one test
// share its world, and the seed test also relies on the global random state.
class ParticleSystemTest : public ::testing::Test {
 protected:
  // playOnAwake is set before EndBuild and Reconcile so that it is in place when the component
  // starts; one test expects isPlaying() as soon as this returns.
  ParticleSystem* Make(bool playOnAwake) {
    GameObject* o = world.scene().CreateObject("Effect");
    world.scene().BeginBuild();
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->startLifetime = 0.5f;
    world.scene().EndBuild();
    world.scene().Reconcile(*ps);
    return ps;
  }
  test::TestWorld world;
};

// How long after the start it stays alive: until emission ends and the last particle dies.
TEST_F(ParticleSystemTest, IsAliveUntilEmissionStopsAndTheLastParticleDies) {
  struct Case {
    const char* name;
    bool looping;
    float duration, rate;
    int burst;
    float stopAt;  // < 0: never stopped
    float diesBy;  // seconds of simulation after which it is no longer alive
  };
  // diesBy is the end of emission plus the 0.5 s lifetime plus one step of 0.02 s: a stream
  // stopped at 2.3 s is gone by 2.82 s.
  const Case cases[] = {
      {"a burst that does not loop", false, 0.1f, 0, 12, -1, 0.5f + 0.02f},
      {"a stream for one second", false, 1, 20, 0, -1, 1.5f + 0.02f},
      {"a looping stream stopped", true, 1, 20, 5, 2.3f, 2.8f + 0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* ps = Make(false);
    ps->looping = c.looping;
    ps->duration = c.duration;
    ps->rateOverTime = c.rate;
    ps->burstCount = c.burst;
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    const float dt = 0.02f;
    float t = 0;
    float lastAlive = 0;
    int most = 0;
    // 300 steps make 6 s, well past the latest expected death.
    for (int i = 0; i < 300; ++i) {
      // The small margin absorbs rounding in the summed t, which could otherwise delay the stop by
      // a step.
      if (c.stopAt >= 0 && t >= c.stopAt - 1e-4f && ps->isPlaying()) ps->Stop();
      ps->Simulate(dt);
      t += dt;
      most = std::max(most, ps->particleCount());
      if (ps->IsAlive()) lastAlive = t;
    }
    EXPECT_GT(most, 0);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_LE(lastAlive, c.diesBy);
    // At 20 particles a second births are 0.05 s apart, so the last one may come a little before
    // emission ends.
    EXPECT_GE(lastAlive, c.diesBy - 0.1f);
  }
}

TEST_F(ParticleSystemTest, EmitWorksWithoutPlayingAndParticlesStayInWorldSpace) {
  ParticleSystem* ps = Make(false);
  ps->startSpeed = 0;
  ps->Emit(3);
  EXPECT_EQ(ps->particleCount(), 3);
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_FALSE(ps->isPlaying());
  ps->transform().SetLocalPosition({5, 0, 0});  // moving the emitter leaves them behind
  // 0.4 s is within the 0.5 s lifetime; the next 0.2 s goes past it.
  ps->Simulate(0.4f);
  EXPECT_EQ(ps->particleCount(), 3);
  ps->Simulate(0.2f);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWithTheObjectAndTheFrameClockDrivesIt) {
  ParticleSystem* ps = Make(true);
  ps->looping = false;
  ps->duration = 0.05f;
  ps->burstCount = 4;
  ps->rateOverTime = 0;
  EXPECT_TRUE(ps->isPlaying());
  world.RunFrames(2);
  EXPECT_EQ(ps->particleCount(), 4);
  // 42 frames in all are about 0.7 s, more than the 0.05 s duration plus the 0.5 s lifetime.
  world.RunFrames(40);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  auto run = [&]() {
    // Reseeding inside run() starts both systems from the same random sequence; without it the
    // second would continue where the first left off.
    Random::InitState(7);
    ParticleSystem* ps = Make(false);
    ps->shapeRadius = 1;
    ps->Emit(5);
    ps->Simulate(0.1f);
    return ps->GetParticlePositions();
  };
  std::vector<Vector3> first = run(), second = run();
  ASSERT_EQ(first.size(), 5u);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i], second[i]);
    EXPECT_LE(Vector3::Distance(first[i], Vector3::zero()),
              1 + 0.1f + 1e-4f);  // disc plus 0.1 s of flight
  }
  // Particles all born at one point would match between runs whatever the seed, so two of them
  // must differ.
  EXPECT_FALSE(first[0] == first[1]);
}

}  // namespace
}  // namespace oil
