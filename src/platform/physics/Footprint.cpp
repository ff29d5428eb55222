/*
 * Flattens a scaled, tilted shape into an upright circle or rectangle with a height range, and
 * meets rays with it. InBodyFrame leaves the yaw out, Placed adds position and yaw, and Raycast
 * then works on the placed result in world space.
 */
#include "platform/physics/Footprint.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Quaternion.h"

namespace oil {
namespace {

Vector2 Rotate(Vector2 v, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Narrows [lo, hi] to where lo' <= start + t * speed <= hi' holds; false when nothing is left.
bool ClipSlab(float start, float speed, float slabLo, float slabHi, float& lo, float& hi) {
  // A ray parallel to the slab would divide by almost zero; it is either inside for its whole
  // length, leaving lo and hi alone, or outside.
  if (std::fabs(speed) < 1e-9f) return start >= slabLo && start <= slabHi;
  float t1 = (slabLo - start) / speed, t2 = (slabHi - start) / speed;
  // A negative speed meets the far side first: start 5, speed -1, slab 0 to 2 gives 5 and 3,
  // swapped to 3 and 5.
  if (t1 > t2) std::swap(t1, t2);
  lo = std::max(lo, t1);
  hi = std::min(hi, t2);
  return lo <= hi;
}

}  // namespace

Footprint Footprint::InBodyFrame(const ColliderShape& shape, const PlanarPose& pose) {
  Quaternion tilt = Quaternion::Euler({pose.tilt.x, 0, pose.tilt.y});
  const Vector3 axes[3] = {tilt * Vector3(pose.scale.x, 0, 0), tilt * Vector3(0, pose.scale.y, 0),
                           tilt * Vector3(0, 0, pose.scale.z)};
  const float sizes[3] = {shape.size.x, shape.size.y, shape.size.z};
  auto flat = [](Vector3 v) { return Vector2(v.x, v.z); };

  Footprint f;
  Vector3 c = tilt * Vector3::Scale(shape.center, pose.scale);
  f.center = flat(c);
  float halfHeight = 0;
  // Half the height of a tilted box is the sum of its axes' vertical parts: a cube of size 2
  // tilted 45 degrees about x gives 0 + 0.707 + 0.707 = 1.414.
  for (int i = 0; i < 3; ++i) halfHeight += std::fabs(axes[i].y) * sizes[i] * 0.5f;
  f.minY = pose.position.y + c.y - halfHeight;
  f.maxY = pose.position.y + c.y + halfHeight;

  if (!shape.box) {
    float widest = 0;
    for (int i = 0; i < 3; ++i)
      if (i != shape.lengthAxis) widest = std::max(widest, flat(axes[i]).Magnitude());
    f.radius = shape.radius * widest;
    return f;
  }
  // The axis that stands most upright gives the height; the other two span the outline.
  int up = 1;
  // Dividing by the axis length keeps scale out of the choice, so a long flat axis cannot win over
  // a short upright one. Ties keep the lower axis.
  float best = -1;
  for (int i = 0; i < 3; ++i) {
    float m = axes[i].Magnitude();
    float upright = m > 1e-9f ? std::fabs(axes[i].y) / m : 0;
    if (upright > best) {
      best = upright;
      up = i;
    }
  }
  int a = up == 0 ? 1 : 0, b = up == 2 ? 1 : 2;
  Vector2 u = flat(axes[a]) * (sizes[a] * 0.5f), v = flat(axes[b]) * (sizes[b] * 0.5f);
  f.box = true;
  f.halfSize = {u.Magnitude(), v.Magnitude()};
  // When u has no length in the plane its direction is lost, so v's is used, turned back a quarter
  // turn.
  f.angle = u.SqrMagnitude() > 1e-12f ? std::atan2(u.y, u.x) : std::atan2(v.y, v.x) - 1.5707964f;
  return f;
}

Footprint Footprint::Placed(Vector2 origin, float planeAngle) const {
  Footprint f = *this;
  f.center = origin + Rotate(center, planeAngle);
  f.angle = angle + planeAngle;
  return f;
}

std::optional<float> Footprint::Raycast(const Ray& ray, float maxDistance) const {
  // Each test narrows the same stretch of ray, [lo, hi]. Starting lo at 0 drops whatever lies
  // behind the origin.
  float lo = 0, hi = maxDistance;
  if (!ClipSlab(ray.origin.y, ray.direction.y, minY, maxY, lo, hi)) return std::nullopt;
  Vector2 start = Vector2(ray.origin.x, ray.origin.z) - center;
  Vector2 speed(ray.direction.x, ray.direction.z);
  if (box) {
    // Turning the ray back by the box's angle lets both sides be tested as plain slabs.
    start = Rotate(start, -angle);
    speed = Rotate(speed, -angle);
    if (!ClipSlab(start.x, speed.x, -halfSize.x, halfSize.x, lo, hi)) return std::nullopt;
    if (!ClipSlab(start.y, speed.y, -halfSize.y, halfSize.y, lo, hi)) return std::nullopt;
    return lo;
  }
  float a = speed.SqrMagnitude();
  float c = start.SqrMagnitude() - radius * radius;
  // A vertical ray does not move in the plane: it is inside the circle throughout or never, and lo
  // already holds the entry by height.
  if (a < 1e-12f) {
    if (c > 0) return std::nullopt;
    return lo;
  }
  float b = 2 * Vector2::Dot(start, speed);
  float disc = b * b - 4 * a * c;
  if (disc < 0) return std::nullopt;
  float root = std::sqrt(disc);
  // Roots of |start + t * speed| = radius. From (-3, 0) along (1, 0) at radius 1: b = -6, c = 8,
  // root = 2, so it enters at 2 and leaves at 4.
  lo = std::max(lo, (-b - root) / (2 * a));
  hi = std::min(hi, (-b + root) / (2 * a));
  if (lo > hi) return std::nullopt;
  return lo;
}

}  // namespace oil
