/*
 * Checks matrices for poses, projections and views by sending points through them and comparing
 * with quaternion and vector arithmetic or with corners worked out by hand. One table of poses
 * drives the composition, inverse and decomposition tests, so a pose added there has to suit all
 * three. Element access and text are checked on small translation matrices.
 */
#include "engine/maths/Matrix4x4.hpp"

#include <gtest/gtest.h>

#include "support/Exceptions.hpp"

namespace Engine {
namespace {

// Failures print six decimals because an error near the tolerance of 1e-4 would not show in two.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance) << actual.ToString("F6");
  EXPECT_NEAR(expected.y, actual.y, tolerance) << actual.ToString("F6");
  EXPECT_NEAR(expected.z, actual.z, tolerance) << actual.ToString("F6");
}

struct Pose {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// Angles are in degrees. The fourth pose has x at 90, where y and z turn about the same axis, and
// the last one mirrors x. No scale may be zero, since the inverse test needs every pose to be
// invertible.
const Pose kPoses[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 0, 90}, {2, 2, 2}},
    {{-5, 0.5f, 10}, {30, 45, 60}, {1, 3, 0.5f}},
    {{0, -1, 0}, {90, 0, 30}, {0.25f, 4, 1}},
    {{7, 7, 7}, {-20, 200, 10}, {-1, 1, 2}},
};

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
  for (const auto& pose : kPoses) {
    SCOPED_TRACE(pose.euler.ToString());
    Quaternion rotation = Quaternion::Euler(pose.euler);
    Matrix4x4 m = Matrix4x4::TRS(pose.position, rotation, pose.scale);
    Vector3 p{0.3f, -2, 5};
    // For the second pose, p scales to (0.6, -4, 10), turns 90° about z to (4, 0.6, 10) and moves
    // to (5, 2.6, 13).
    Vector3 expected = rotation * Vector3::Scale(p, pose.scale) + pose.position;
    ExpectNear(expected, m.MultiplyPoint3x4(p));
    ExpectNear(expected, m.MultiplyPoint(p));
    // Directions ignore the translation column, so the position is taken off again.
    ExpectNear(expected - pose.position, m.MultiplyVector(p));
    EXPECT_TRUE(m == Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(pose.scale));
  }
}

TEST(Matrix4x4, InverseUndoesTheTransform) {
  for (const auto& pose : kPoses) {
    SCOPED_TRACE(pose.euler.ToString());
    Matrix4x4 m = Matrix4x4::TRS(pose.position, Quaternion::Euler(pose.euler), pose.scale);
    EXPECT_TRUE(m * m.inverse() == Matrix4x4::identity);
    EXPECT_TRUE(m.inverse() * m == Matrix4x4::identity);
    ExpectNear({1, 2, 3}, m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({1, 2, 3})));
  }
  // Flattening y makes the determinant 0, so there is no inverse; the answer is the zero matrix,
  // not infinities.
  EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).inverse().Equals(Matrix4x4::zero));
  EXPECT_FLOAT_EQ(24, Matrix4x4::Scale({2, 3, 4}).determinant());
  // Rotation and translation leave the determinant alone: -2 × 3 × 4 = -24, with the minus sign
  // marking the mirror.
  EXPECT_FLOAT_EQ(-24, Matrix4x4::TRS({5, 6, 7}, Quaternion::Euler(10, 20, 30), {-2, 3, 4}).determinant());
}

TEST(Matrix4x4, RotationAndLossyScaleRecoverThePose) {
  for (const auto& pose : kPoses) {
    if (pose.scale.x < 0) continue;  // a mirror is not told apart from a turn
    SCOPED_TRACE(pose.euler.ToString());
    Quaternion rotation = Quaternion::Euler(pose.euler);
    Matrix4x4 m = Matrix4x4::TRS(pose.position, rotation, pose.scale);
    // Compared by angle because a quaternion and its negation are the same turn, and either could
    // be read from the matrix.
    EXPECT_LT(Quaternion::Angle(rotation, m.rotation()), 0.01f);
    ExpectNear(pose.scale, m.lossyScale());
  }
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
  Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -3, 3, 0.3f, 1000);
  // The view looks down negative z, so the near plane at z = -0.3 maps to -1 and the far plane at
  // z = -1000 to 1.
  ExpectNear({-1, -1, -1}, ortho.MultiplyPoint({-4, -3, -0.3f}));
  ExpectNear({1, 1, 1}, ortho.MultiplyPoint({4, 3, -1000}));
  Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 100);
  ExpectNear({-1, 1, -1}, perspective.MultiplyPoint({-2, 1, -1}));
  // At distance 100 the half height is 100 × tan 45° = 100 and the half width twice that. Only
  // MultiplyPoint divides by w, which the perspective needs.
  ExpectNear({1, -1, 1}, perspective.MultiplyPoint({200, -100, -100}), 1e-3f);
  Matrix4x4 look = Matrix4x4::LookAt({1, 0, 0}, {1, 0, 5}, Vector3::up);
  // The result maps local points to the world: two units ahead of (1, 0, 0) is (1, 0, 2).
  ExpectNear({1, 0, 2}, look.MultiplyPoint3x4({0, 0, 2}));
}

TEST(Matrix4x4, ElementAccessIsRowColumn) {
  Matrix4x4 m = Matrix4x4::Translate({5, 6, 7});
  EXPECT_EQ(6, m(1, 3));
  // Elements are numbered down the columns, so row 1, column 3 is 1 + 3 × 4 = 13.
  EXPECT_EQ(6, m[13]);
  EXPECT_EQ(Vector4(5, 6, 7, 1), m.GetColumn(3));
  EXPECT_EQ(Vector4(0, 1, 0, 6), m.GetRow(1));
  m.set_Item(3, 0, 9);
  EXPECT_EQ(9, m.m30);
  m.SetRow(2, {1, 2, 3, 4});
  EXPECT_EQ(Vector4(1, 2, 3, 4), m.GetRow(2));
  EXPECT_EQ(Vector4(1, 2, 3, 4), m.transpose().GetColumn(2));
  // Row 4 would give the valid linear index 4, so the row has to be checked by itself.
  EXPECT_THROW(m(4, 0), Support::ArgumentOutOfRangeException);
  EXPECT_THROW(m[16], Support::ArgumentOutOfRangeException);
  EXPECT_TRUE(Matrix4x4::identity.isIdentity());
  EXPECT_FALSE(m.isIdentity());
}

TEST(Matrix4x4, Text) {
  EXPECT_EQ("1.00000\t0.00000\t0.00000\t2.00000\n0.00000\t1.00000\t0.00000\t0.00000\n"
            "0.00000\t0.00000\t1.00000\t0.00000\n0.00000\t0.00000\t0.00000\t1.00000\n",
            Matrix4x4::Translate({2, 0, 0}).ToString());
}

}  // namespace
}  // namespace Engine
