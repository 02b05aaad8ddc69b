/*
 * Checks rotations by turning axes with them, reading Euler angles back in degrees and measuring
 * the angle between two turns. The measure matters because a quaternion and its negation turn
 * alike, yet == tells them apart. Euler angles have several spellings for one turn, so the round
 * trip compares rebuilt rotations, while a table pins the spelling that is read back.
 */
#include "engine/maths/Quaternion.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Each component may be off by the tolerance, which absorbs the rounding of sines and cosines.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(expected.x, actual.x, tolerance) << actual.ToString("F6");
  EXPECT_NEAR(expected.y, actual.y, tolerance) << actual.ToString("F6");
  EXPECT_NEAR(expected.z, actual.z, tolerance) << actual.ToString("F6");
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  struct Case {
    Vector3 euler, input, expected;
  };
  // The two-axis rows tell the orders apart. In the fourth, z takes right to up and x then takes
  // up to forward; with x first, right would stay put and end at up.
  const Case cases[] = {
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
      {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // z, then x
      {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // z, then y
      {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},  // x, then y
      {{0, -90, 0}, {1, 0, 0}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.euler.ToString());
    ExpectNear(c.expected, Quaternion::Euler(c.euler) * c.input);
  }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 set, read;
  };
  // x is read as 0 to 90 or 270 to 360. At x = 90 only y - z is fixed, so 0 - 30 reads as y = 330;
  // at -90 it is y + z, so 50 + 20 reads as 70. In both cases z reads as 0.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{-10, 0, 0}, {350, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{370, -20, 725}, {10, 340, 5}},
      {{100, 0, 0}, {80, 180, 180}},  // x beyond 90 reads as the equivalent turn
      {{0, 0, 180}, {0, 0, 180}},
      {{45, 135, 225}, {45, 135, 225}},
      {{90, 0, 30}, {90, 330, 0}},  // gimbal lock: the remaining turn goes into y
      {{90, 40, 0}, {90, 40, 0}},
      {{-90, 0, 30}, {270, 30, 0}},
      {{-90, 50, 20}, {270, 70, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set.ToString());
    // The numbers themselves are compared, so 359.999 for an expected 0 would fail although it is
    // nearly the same turn.
    ExpectNear(c.read, Quaternion::Euler(c.set).eulerAngles(), 2e-3f);
  }
}

TEST(Quaternion, ReadBackRoundTripsAndStaysBelow360) {
  // All three step sizes are exact in float, so the loops reach 180 and the x loop hits -90 and
  // 90, the gimbal lock cases.
  for (float x = -180; x <= 180; x += 22.5f)
    for (float y = -180; y <= 180; y += 30)
      for (float z = -180; z <= 180; z += 45) {
        Quaternion q = Quaternion::Euler(x, y, z);
        Vector3 read = q.eulerAngles();
        for (float angle : {read.x, read.y, read.z}) {
          EXPECT_GE(angle, 0.0f);
          EXPECT_LT(angle, 360.0f);
        }
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(read)), 0.02f) << x << " " << y << " " << z;
      }
  // Near 360 floats are about 3e-5 apart, so 360 - 0.00001 rounds to 360 itself. Wrapping by
  // addition alone would break the upper limit.
  Vector3 tiny = Quaternion::Euler(0, 0, -0.00001f).eulerAngles();
  EXPECT_LT(tiny.z, 360.0f);
}

TEST(Quaternion, EqualityUsesTheDotSoTheNegatedQuaternionDiffers) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  Quaternion negated{-q.x, -q.y, -q.z, -q.w};
  EXPECT_TRUE(q == q);
  EXPECT_FALSE(q == negated);
  // The dot product is -1 here; the angle ignores its sign, while == needs it close to 1.
  EXPECT_EQ(Quaternion::Angle(q, negated), 0.0f);
  Quaternion close = Quaternion::Euler(10, 20, 30.1f);  // dot ≈ 1 - 3.8e-7
  EXPECT_TRUE(q == close);
  EXPECT_FALSE(q.Equals(close));
  // Half a degree gives a dot product of about 1 - 9.5e-6, which is already too far for ==.
  EXPECT_FALSE(q == Quaternion::Euler(10, 20, 30.5f));
}

TEST(Quaternion, ConstructionHelpers) {
  EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::up) == Quaternion::Euler(0, 90, 0));
  // A zero axis names no direction, so the turn is the identity.
  EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::zero) == Quaternion::identity);
  ExpectNear(Vector3::up, Quaternion::FromToRotation(Vector3::right, Vector3::up) * Vector3::right);
  // Opposite vectors have a zero cross product, so the axis must be chosen another way. Two pairs
  // are tried because a fixed fallback axis could be parallel to one of them.
  ExpectNear(Vector3::left, Quaternion::FromToRotation(Vector3::right, Vector3::left) * Vector3::right);
  ExpectNear(Vector3::down, Quaternion::FromToRotation(Vector3::up, Vector3::down) * Vector3::up);
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::forward) == Quaternion::identity);
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
  Quaternion look = Quaternion::LookRotation({1, 0, 1}, Vector3::up);
  ExpectNear(Vector3(1, 0, 1).normalized(), look * Vector3::forward);
  ExpectNear(Vector3::up, look * Vector3::up);
  // Forward and up coincide, which leaves the roll open, so only the forward direction is checked.
  ExpectNear(Vector3::up, Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward);

  float angle = 0;
  Vector3 axis;
  Quaternion::AngleAxis(60, {0, 0, 2}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(60, angle, 1e-3f);
  ExpectNear(Vector3::forward, axis);
  // A zero turn has no axis of its own; right is reported so that the caller still gets a unit
  // vector.
  Quaternion::identity.ToAngleAxis(angle, axis);
  EXPECT_EQ(0, angle);
  ExpectNear(Vector3::right, axis);
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
  Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 270, 0);  // 90° the other way round
  EXPECT_LT(Quaternion::Angle(Quaternion::Euler(0, -45, 0), Quaternion::Slerp(a, b, 0.5f)), 0.01f);
  // Halfway, symmetry makes normalised linear and spherical interpolation meet at the same turn;
  // at other fractions they would differ.
  EXPECT_LT(Quaternion::Angle(Quaternion::Euler(0, -45, 0), Quaternion::Lerp(a, b, 0.5f)), 0.01f);
  EXPECT_LT(Quaternion::Angle(b, Quaternion::Slerp(a, b, 2.0f)), 0.01f);  // t clamped
  EXPECT_LT(Quaternion::Angle(Quaternion::Euler(0, 60, 0),
                              Quaternion::SlerpUnclamped(a, Quaternion::Euler(0, 40, 0), 1.5f)),
            0.01f);
  EXPECT_NEAR(30, Quaternion::Angle(a, Quaternion::RotateTowards(a, Quaternion::Euler(0, 0, 90), 30)), 1e-3f);
  // Only 20° remain of a 30° step, so the turn ends at the target.
  EXPECT_TRUE(Quaternion::RotateTowards(a, Quaternion::Euler(0, 0, 20), 30) == Quaternion::Euler(0, 0, 20));
  EXPECT_NEAR(90, Quaternion::Angle(a, Quaternion::Euler(0, 90, 0)), 1e-3f);
}

TEST(Quaternion, InverseAndNormalize) {
  Quaternion q = Quaternion::Euler(30, 60, 90);
  EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity);
  ExpectNear({1, 2, 3}, Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)));
  Quaternion scaled{q.x * 3, q.y * 3, q.z * 3, q.w * 3};
  // Scaling by 3 keeps the direction in four dimensions, so normalising gives the same quaternion
  // back.
  EXPECT_TRUE(scaled.normalized() == q);
  EXPECT_TRUE(Quaternion().normalized().Equals(Quaternion::identity));
}

TEST(Quaternion, TextHasFiveDecimals) {
  EXPECT_EQ("(0.00000, 0.00000, 0.00000, 1.00000)", Quaternion::identity.ToString());
  EXPECT_EQ("(0.0, 0.7, 0.0, 0.7)", Quaternion::Euler(0, 90, 0).ToString("F1"));
}

}  // namespace
}  // namespace Engine
