/*
 * Small value types whose operators work component by component. The binary operators return a new
 * vector, while the compound ones change the left side and return it for chaining. Lengths,
 * distances, normalizing and equality all build on the sum of squared components. The two types
 * meet through a widening constructor and xy(), which drops z again.
 */
#pragma once
// 2D and 3D vectors of single-precision floats. Two vectors compare equal when they differ
// by less than 0.00001 in length, so that positions that went through arithmetic still match.
#include <cmath>

namespace oil {

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Needs no square root, which keeps it constexpr and makes it the cheaper choice for comparing
  // lengths, provided the limit is squared too.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const;
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t);

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // The divisor is not checked here; Normalized tests the length before it divides.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // 1e-10 is the square of 0.00001, compared with the squared length to avoid a root. This
  // equality is not transitive: x values 0, 0.000008 and 0.000016 match their neighbours, yet the
  // first and last differ. It therefore cannot serve as the key equality of a hash table. A vector
  // with a NaN component does not even equal itself.
  bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Deliberately not explicit, so a Vector2 can be passed wherever a Vector3 is expected and lands
  // on the plane z = 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: widening as engines do

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const;
  constexpr Vector2 xy() const { return {x, y}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the arguments sets the sign: right() crossed with up() gives (0, 0, 1), which is
  // forward(), and swapping them gives (0, 0, -1).
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Multiplies matching components and returns a vector, unlike Dot, which sums those products
  // into one number.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t);

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// (3, 4) has length 5 and becomes (0.6, 0.8). A vector no longer than 0.00001 becomes zero
// instead, since dividing by so small a length would magnify rounding noise or divide by zero.
// Callers must therefore expect a result of length 0 as well as 1.
inline Vector2 Vector2::Normalized() const {
  float m = Magnitude();
  return m > 1e-5f ? *this / m : Vector2();
}
inline Vector3 Vector3::Normalized() const {
  float m = Magnitude();
  return m > 1e-5f ? *this / m : Vector3();
}
// t is clamped to 0..1, so the result stays between a and b: from (0, 0) to (10, 20), 0.25 gives
// (2.5, 5) and 1.5 gives the end point.
constexpr Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return a + (b - a) * t;
}
constexpr Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return a + (b - a) * t;
}

}  // namespace oil
