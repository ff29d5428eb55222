// Rotations and the transform matrices built from them: the axis conventions (z, then x, then
// y; a pitch of 90 looks straight down), round trips through the inverse and through Euler
// angles, and the matrices' own inverses and projections.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Quaternion.h"

namespace oil {
namespace {

::testing::AssertionResult Near(Vector3 got, Vector3 want, float eps = 1e-5f) {
  if (Vector3::Distance(got, want) <= eps) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << got.x << ", " << got.y << ", " << got.z << ") is not (" << want.x << ", "
         << want.y << ", " << want.z << ")";
}

TEST(QuaternionTest, EulerTurnsTheAxesZThenXThenY) {
  const struct {
    Vector3 degrees, v, want;
  } cases[] = {
      {{90, 0, 0}, Vector3::forward(), {0, -1, 0}},  // a pitch of 90 looks straight down
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{0, 0, 0}, {0.3f, -2, 5}, {0.3f, -2, 5}},
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},  // z first: x then meets up
      {{90, 90, 0}, Vector3::forward(), {0, -1, 0}},        // y last: down stays down
      {{0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
      {{0, 450, 0}, Vector3::forward(), Vector3::right()},  // a whole turn more
      {{0, -90, 0}, Vector3::forward(), {-1, 0, 0}},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(Near(Quaternion::Euler(c.degrees) * c.v, c.want))
        << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z;
}

TEST(QuaternionTest, TheInverseUndoesARotationAndTheProductChainsThem) {
  const Vector3 v{1.5f, -0.25f, 4};
  const Quaternion rotations[] = {Quaternion::identity(), Quaternion::Euler({10, 20, 30}),
                                  Quaternion::AngleAxis(200, {1, 1, 0}),
                                  Quaternion::AngleAxis(-45, {0, 0, 3})};
  for (const Quaternion& q : rotations) {
    EXPECT_TRUE(Near(q.Inverse() * (q * v), v));
    EXPECT_TRUE(Near((q * q.Inverse()) * v, v));
    const Quaternion p = Quaternion::Euler({-30, 5, 60});
    EXPECT_TRUE(Near((q * p) * v, q * (p * v))) << "q * p turns by p first";
  }
  // The axis need not be of unit length.
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, {0, 7, 0}) * Vector3::forward(), Vector3::right()));
}

TEST(QuaternionTest, EulerAnglesComeBackInTheirRange) {
  const struct {
    Vector3 degrees, want;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{45, 370, 0}, {45, 10, 0}},
      {{0, 359.5f, 0}, {0, 359.5f, 0}},
      {{60, 0, 180}, {60, 0, 180}},
  };
  for (const auto& c : cases) {
    const Vector3 got = Quaternion::Euler(c.degrees).EulerAngles();
    EXPECT_TRUE(Near(got, c.want, 1e-3f))
        << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z;
    for (float a : {got.x, got.y, got.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
  }
}

// Looking straight up or down, yaw and roll turn about the same axis: the angles that come
// back differ, the rotation does not.
TEST(QuaternionTest, EulerAnglesOfAStraightPitchStillGiveTheSameRotation) {
  for (Vector3 degrees : {Vector3{90, 30, 0}, Vector3{90, 0, 30}, Vector3{-90, 40, 10}}) {
    const Quaternion q = Quaternion::Euler(degrees);
    const Vector3 back = q.EulerAngles();
    EXPECT_EQ(back.z, 0.0f);
    for (Vector3 v : {Vector3::forward(), Vector3::right(), Vector3::up()})
      EXPECT_TRUE(Near(Quaternion::Euler(back) * v, q * v, 1e-3f));
  }
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMovesAndItsInverseUndoesIt) {
  const Vector3 t{1, 2, 3}, s{2, 0.5f, -1};
  const Quaternion r = Quaternion::Euler({0, 90, 0});
  const Matrix4x4 m = Matrix4x4::TRS(t, r, s);
  const Vector3 p{1, 4, 2};
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), t + r * Vector3(2, 2, -2)));
  EXPECT_TRUE(Near(m.MultiplyPoint(p), m.MultiplyPoint3x4(p)));
  EXPECT_TRUE(Near(m.MultiplyVector(p), r * Vector3(2, 2, -2))) << "a vector does not move";
  EXPECT_TRUE(Near(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-4f));
  const Matrix4x4 both = m * m.Inverse();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      EXPECT_NEAR(both.at(row, col), row == col ? 1 : 0, 1e-5f) << row << ", " << col;
}

TEST(Matrix4x4Test, ASingularMatrixHasTheIdentityForItsInverse) {
  const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {1, 0, 1});
  const Matrix4x4 inverse = flat.Inverse();
  const Matrix4x4 identity;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(inverse.m[i], identity.m[i]) << i;
}

TEST(Matrix4x4Test, ProjectionsMapTheirBoxOntoTheUnitCube) {
  const Matrix4x4 ortho = Matrix4x4::Ortho(-4, 2, -1, 3, 0.5f, 10);
  const Matrix4x4 persp = Matrix4x4::Perspective(90, 2, 1, 100);
  const struct {
    std::string what;
    const Matrix4x4& m;
    Vector3 p, want;
  } cases[] = {
      {"ortho, near lower left", ortho, {-4, -1, 0.5f}, {-1, -1, -1}},
      {"ortho, far upper right", ortho, {2, 3, 10}, {1, 1, 1}},
      {"ortho, centre", ortho, {-1, 1, 5.25f}, {0, 0, 0}},
      {"perspective, near centre", persp, {0, 0, 1}, {0, 0, -1}},
      {"perspective, far centre", persp, {0, 0, 100}, {0, 0, 1}},
      // A field of view of 90 reaches one unit up per unit ahead, twice that across.
      {"perspective, near upper right", persp, {2, 1, 1}, {1, 1, -1}},
      {"perspective, far upper right", persp, {200, 100, 100}, {1, 1, 1}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(c.m.MultiplyPoint(c.p), c.want, 1e-4f)) << c.what;
}

}  // namespace
}  // namespace oil
