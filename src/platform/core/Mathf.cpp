/*
 * Eases a value towards a target as a damped spring, with the speed kept in the caller's velocity
 * between calls. The scalar version clamps the distance and leaves the step to SpringStep; both
 * vector versions share one template that caps the length instead, which keeps the direction. All
 * of them check the result against the real target and stop there if it was passed.
 */
#include "platform/core/Mathf.h"

#include <algorithm>

namespace oil::Mathf {
namespace {

// Spring step on one axis without the speed cap; returns the new position.
float SpringStep(float current, float target, float& velocity, float omega, float dt) {
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

template <class V>
V SmoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float dt) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  V change = current - target;
  float maxChange = maxSpeed * smoothTime;
  float len = change.Magnitude();
  // Speed is capped by pulling the target nearer: maxSpeed 10 and smoothTime 0.5 allow a distance
  // of 5.
  if (len > maxChange) change = change * (maxChange / len);
  V clampedTarget = current - change;
  float x = omega * dt;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  V result = clampedTarget + (change + temp) * decay;
  // Never overshoot the real target.
  if (V::Dot(target - current, result - target) > 0) {
    result = target;
    velocity = V();
  }
  return result;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float maxChange = maxSpeed * smoothTime;
  float clampedTarget = current - Clamp(current - target, -maxChange, maxChange);
  float result = SpringStep(current, clampedTarget, velocity, omega, deltaTime);
  // True when the result reaches or passes the target from either side: from 0 to 10, a result of
  // 10.2 becomes 10.
  if ((target - current > 0.0f) == (result > target)) {
    velocity = 0.0f;
    result = target;
  }
  return result;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
  return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
  return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace oil::Mathf
