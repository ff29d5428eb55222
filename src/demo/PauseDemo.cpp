/*
 * Gives the bodies under the target one push at the start, then toggles the target's pause flag on
 * a timer.
 */
#include "demo/PauseDemo.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"

void PauseDemo::Describe(oil::TypeBuilder<PauseDemo>& t) {
  t.Field("target", &PauseDemo::target)
      .Field("speed", &PauseDemo::speed)
      .Field("term", &PauseDemo::term);
}
OIL_REGISTER_COMPONENT(PauseDemo)

void PauseDemo::Start() {
  if (!target) return;
  for (oil::Rigidbody* body : target->gameObject().GetComponentsInChildren<oil::Rigidbody>()) {
    const float angle = oil::Random::Range(0.0f, 6.2831853f);
    // Cosine and sine of one angle keep the length at speed whatever the direction, and y stays 0,
    // in the pool plane.
    body->SetVelocity({speed * std::cos(angle), 0, speed * std::sin(angle)});
  }
}

void PauseDemo::Update() {
  count_ += oil::Time::deltaTime;
  if (!target || count_ < term) return;
  // Time beyond term is dropped, so flips are never closer together than term.
  count_ = 0;
  target->pausing = !target->pausing;
}
