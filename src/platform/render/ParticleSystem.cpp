/*
 * Emits, moves and draws particles as squares facing the camera. Update passes the frame's time to
 * Simulate, which first ages and moves the living particles and then, while emitting, adds the
 * burst and the steady rate; Render draws what is left. Positions are kept in world space, so
 * particles already out do not follow the object. The end of the last cycle stops emission only,
 * and living particles run out their lifetime.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawStyle.h"
#include "platform/scene/Transform.h"

namespace oil {

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
  DescribeRenderer(t);
  t.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSizeScale", &ParticleSystem::endSizeScale)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("drag", &ParticleSystem::drag)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop);
}
OIL_REGISTER_COMPONENT(ParticleSystem)

void ParticleSystem::OnEnable() {
  // played_ limits the automatic start to the first enable; without it each later enable could
  // start the effect again.
  if (playOnAwake && !played_) Play();
  played_ = true;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Play() {
  // A call during emission changes nothing: it neither restarts the cycle nor adds a burst.
  if (emitting_) return;
  emitting_ = true;
  burstDue_ = true;
  cycleTime_ = 0;
  emitCredit_ = 0;
}

void ParticleSystem::Emit(int count) {
  Vector3 origin = transform().position();
  Quaternion turn = transform().rotation();
  // Once maxParticles is reached the rest of the count is dropped, not put off until there is
  // room.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    float angle = Random::Range(0.0f, 2 * Mathf::PI);
    // The square root spreads particles evenly over the disc, where a plain random radius would
    // crowd the centre: a value of 0.25 gives half of shapeRadius.
    float r = shapeRadius * std::sqrt(Random::value());
    Vector3 out = turn * Vector3(std::cos(angle), 0, std::sin(angle));
    particles_.push_back({origin + out * r, out * startSpeed, 0});
  }
}

void ParticleSystem::Simulate(float dt) {
  // The predicate runs exactly once for each particle, so it can age and move it as well as decide
  // on its removal.
  std::erase_if(particles_, [&](Particle& p) {
    p.age += dt;
    if (p.age >= startLifetime) return true;
    // Held at 0, since a long step would otherwise reverse the motion: drag 5 over 0.3 seconds
    // gives -0.5.
    p.velocity *= std::max(0.0f, 1 - drag * dt);
    p.position += p.velocity * dt;
    return false;
  });
  if (!emitting_) return;
  if (burstDue_) {
    burstDue_ = false;
    Emit(burstCount);
  }
  // Fractions of a particle carry over: at rate 10 and dt 0.25 the credit of 2.5 emits 2 and keeps
  // 0.5, so the next step emits 3.
  emitCredit_ += rateOverTime * dt;
  int due = static_cast<int>(emitCredit_);
  emitCredit_ -= static_cast<float>(due);
  Emit(due);
  cycleTime_ += dt;
  if (cycleTime_ >= duration) {
    if (looping) {
      // The overshoot counts towards the next cycle, whose burst comes out on the next call.
      cycleTime_ -= duration;
      burstDue_ = true;
    } else {
      emitting_ = false;
    }
  }
}

std::vector<Vector3> ParticleSystem::GetParticlePositions() const {
  std::vector<Vector3> out;
  out.reserve(particles_.size());
  for (const Particle& p : particles_) out.push_back(p.position);
  return out;
}

void ParticleSystem::Render(RenderContext& ctx) {
  DrawStyle style = DrawStyle::Of(activeMaterial());
  if (!style.visible() || particles_.empty()) return;
  const Transform& view = ctx.camera().transform();
  Vector3 right = view.right(), up = view.up();
  vertices_.clear();
  indices_.clear();
  for (const Particle& p : particles_) {
    // A lifetime of zero reads as the end of life instead of dividing by zero.
    float t = startLifetime > 0 ? p.age / startLifetime : 1;
    float half = startSize * Mathf::LerpUnclamped(1, endSizeScale, t) * 0.5f;
    Color c = Color::Lerp(startColor, endColor, t) * style.tint;
    // Offsets along the camera's own right and up axes keep the square facing the view however the
    // object is turned.
    Vector3 r = right * half, u = up * half;
    // Each particle adds four vertices, so its two triangles count from base: the second particle
    // uses 4 to 7.
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({p.position - r - u, c, {0, 1}});
    vertices_.push_back({p.position + r - u, c, {1, 1}});
    vertices_.push_back({p.position + r + u, c, {1, 0}});
    vertices_.push_back({p.position - r + u, c, {0, 0}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  ctx.DrawWorldTriangles(style.texture, style.blend, vertices_, indices_);
}

}  // namespace oil
