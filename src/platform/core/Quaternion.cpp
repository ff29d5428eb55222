/*
 * Builds, combines and applies rotations, and the matrices that place objects and project them for
 * a camera. Products apply their right-hand factor first, for quaternions and matrices alike, and
 * Euler and EulerAngles must agree on that order. Matrices start as the identity, so the builders
 * set just the elements that differ.
 */
#include "platform/core/Quaternion.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace oil {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  // A quaternion holds the half angle, because rotating a vector applies it twice.
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
  // The rightmost factor acts first: z, then x, then y.
  return AngleAxis(d.y, Vector3::up()) * AngleAxis(d.x, Vector3::right()) *
         AngleAxis(d.z, Vector3::forward());
}

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 q(x, y, z);
  // The short form of q * v * inverse(q), valid for unit quaternions. A turn of 90 about y takes
  // (0, 0, 1) to t = (1.414, 0, 0), and the sum below to (1, 0, 0).
  Vector3 t = Vector3::Cross(q, v) * 2.0f;
  return v + t * w + Vector3::Cross(q, t);
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  float sinX = 2.0f * (w * x - y * z);
  float ex, ey, ez;
  // Near a pitch of 90 or -90, yaw and roll turn about the same axis, so roll is set to 0 and yaw
  // takes both: Euler(90, 30, 10) reads back as (90, 20, 0). This also keeps a sinX rounded past 1
  // away from asin.
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
  }
  auto wrap = [](float a) {
    // Adding 360 to a tiny negative angle can round to exactly 360, which must read as 0.
    return Mathf::Repeat(a, 360.0f) >= 360.0f ? 0.0f : Mathf::Repeat(a, 360.0f);
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion r, Vector3 s) {
  Matrix4x4 out;
  // Each column is a scaled axis after rotation, so points are scaled, then rotated, then moved.
  Vector3 cx = r * Vector3(s.x, 0, 0), cy = r * Vector3(0, s.y, 0), cz = r * Vector3(0, 0, s.z);
  out.at(0, 0) = cx.x;
  out.at(1, 0) = cx.y;
  out.at(2, 0) = cx.z;
  out.at(0, 1) = cy.x;
  out.at(1, 1) = cy.y;
  out.at(2, 1) = cy.z;
  out.at(0, 2) = cz.x;
  out.at(1, 2) = cz.y;
  out.at(2, 2) = cz.z;
  out.at(0, 3) = t.x;
  out.at(1, 3) = t.y;
  out.at(2, 3) = t.z;
  return out;
}

// Camera space looks down +z (left-handed, as the world is), depth maps to [-1, 1].
Matrix4x4 Matrix4x4::Ortho(float l, float r, float b, float t, float n, float f) {
  Matrix4x4 o;
  o.at(0, 0) = 2.0f / (r - l);
  o.at(1, 1) = 2.0f / (t - b);
  o.at(2, 2) = 2.0f / (f - n);
  o.at(0, 3) = -(r + l) / (r - l);
  o.at(1, 3) = -(t + b) / (t - b);
  // With n = 0 and f = 10, depth 0 maps to -1 and depth 10 to 1. Opposite planes must differ, or
  // the divisions fail.
  o.at(2, 3) = -(f + n) / (f - n);
  return o;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
  Matrix4x4 o;
  float c = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  o.at(0, 0) = c / aspect;
  o.at(1, 1) = c;
  o.at(2, 2) = (f + n) / (f - n);
  o.at(2, 3) = -2.0f * f * n / (f - n);
  // Puts the depth z into w, so the later divide by w shrinks distant things; the identity's 1 in
  // the corner has to go.
  o.at(3, 2) = 1.0f;
  o.at(3, 3) = 0.0f;
  return o;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(r, k) * o.at(k, c);
      out.at(r, c) = s;
    }
  return out;
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Gauss-Jordan in double precision: camera matrices must round-trip closely.
  double a[4][8];
  // The left half holds this matrix and the right half the identity; the steps that turn the left
  // into the identity turn the right into the inverse.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 8; ++c) a[r][c] = c < 4 ? at(r, c) : (c - 4 == r ? 1.0 : 0.0);
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    // Taking the largest remaining entry as pivot limits rounding error and avoids dividing by a
    // zero on the diagonal.
    for (int r = c + 1; r < 4; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    // No usable pivot means no inverse, and the caller gets the identity.
    if (std::fabs(a[pivot][c]) < 1e-12) return Matrix4x4();
    if (pivot != c)
      for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
    double inv = 1.0 / a[c][c];
    for (int k = 0; k < 8; ++k) a[c][k] *= inv;
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      // Copied first, because the loop below overwrites a[r][c].
      double f = a[r][c];
      for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
    }
  }
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.at(r, c) = static_cast<float>(a[r][c + 4]);
  return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
  float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
  float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
  float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
  // A w of zero has no finite point, so the undivided coordinates are returned.
  return w != 0 ? Vector3(x / w, y / w, z / w) : Vector3(x, y, z);
}

// Ignores the bottom row, which suits matrices such as those from TRS, where w stays 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Leaves out the translation column, as directions turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
          at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

}  // namespace oil
