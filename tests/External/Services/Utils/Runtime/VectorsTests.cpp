/*
 * Checks angle normalisation, signed turns, vector arithmetic, outline direction, random
 * directions and the setters for a transform's local position. The plain tests need no engine
 * state; those that draw random numbers or create objects run in a test world.
 */
#include "External/Services/Utils/Runtime/Vectors.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/random/Random.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Engine::Vector2;
using Engine::Vector3;

TEST(VectorsTests, AnglesAreValidatedIntoTheirRanges) {
  struct Case {
    float angle, valid, valid180;
  };
  // A full turn is kept as 360 in the first form, even from -360, while 720 becomes 0. The second
  // form prefers 180 to -180, and 190 becomes 190 - 360 = -170.
  const Case cases[] = {{-360, 360, 0}, {720, 0, 0}, {-180, 180, 180}, {190, 190, -170}, {360, 360, 0}, {-10, 350, -10}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.valid, Vectors::ValidateAngle(c.angle)) << c.angle;
    EXPECT_FLOAT_EQ(c.valid180, Vectors::ValidateAngle180(c.angle)) << c.angle;
  }
}

TEST(VectorsTests, AngleDifferenceIsTheSignedShortTurn) {
  struct Case {
    float cur, target, difference;
  };
  // 350 to 10 is -340, which becomes 20 after adding a full turn. Exact half turns keep their
  // sign, and -90 behaves like 270, so reaching 90 gives -180.
  const Case cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {180, 0, -180}, {-90, 90, -180}, {30, 40, 10}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.difference, Vectors::GetAngleDifference(c.cur, c.target)) << c.cur;
}

TEST(VectorsTests, AngleRotateAndLimit) {
  // Angle is 0 for up and grows clockwise, so right is 90. Rotate turns the other way: right
  // turned by 90 becomes up.
  EXPECT_FLOAT_EQ(90, Vectors::Angle({1, 0}));
  EXPECT_FLOAT_EQ(0, Vectors::Angle({0, 1}));
  EXPECT_FLOAT_EQ(180, Vectors::Angle({0, -1}));
  EXPECT_FLOAT_EQ(-90, Vectors::Angle({-1, 0}));
  EXPECT_EQ(Vector2(0, 1), Vectors::Rotate({1, 0}, 90));
  // The length 5 is cut to 2, so both components are scaled by 0.4. A vector at or below the limit
  // is unchanged.
  EXPECT_TRUE(Vectors::LimitVector(Vector2(3, 4), 2) == Vector2(1.2f, 1.6f));
  EXPECT_TRUE(Vectors::LimitVector(Vector2(3, 4), 10).Equals({3, 4}));
  EXPECT_TRUE(Vectors::LimitVector(Vector3(0, 3, 4), 5).Equals({0, 3, 4}));
  EXPECT_TRUE(Vectors::DivVector(Vector2(1, 4), {2, 2}).Equals({0.5f, 2}));
  // Division by a zero component is not guarded and yields infinity.
  EXPECT_TRUE(std::isinf(Vectors::DivVector(Vector3(1, 1, 1), {0, 1, 1}).x));
  EXPECT_TRUE(Vectors::MulVector(Vector3(1, 2, 3), {2, 2, 2}).Equals({2, 4, 6}));
  EXPECT_TRUE(Vectors::SetZ({1, 2, 3}, 9).Equals({1, 2, 9}));
  EXPECT_TRUE(Vectors::AbsVector({-1, 2, -3}).Equals({1, 2, 3}));
}

TEST(VectorsTests, IsCWReadsTheOutlinesTurn) {
  // Goes up, right and then down with y pointing up. The 3D outline repeats it at a constant z,
  // and an empty outline gives false.
  const std::vector<Vector2> clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const std::vector<Vector2> counter{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const std::vector<Vector3> clockwise3{{0, 0, 5}, {0, 1, 5}, {1, 1, 5}, {1, 0, 5}};
  EXPECT_TRUE(Vectors::IsCW(clockwise));
  EXPECT_FALSE(Vectors::IsCW(counter));
  EXPECT_TRUE(Vectors::IsCW(clockwise3));
  EXPECT_FALSE(Vectors::IsCW(std::vector<Vector2>{}));
}

using VectorsWorldTest = Engine::Testing::WorldTest;

TEST_F(VectorsWorldTest, RandomNormalDrawsThreeComponentsThenTheScale) {
  Engine::Random::InitState(5);
  Vector3 direction = Vectors::RandomNormal(false);
  Vector3 inside = Vectors::RandomNormal(true);
  Engine::Random::InitState(5);
  float x = Engine::Random::Range(-1.0f, 1.0f), y = Engine::Random::Range(-1.0f, 1.0f), z = Engine::Random::Range(-1.0f, 1.0f);
  EXPECT_TRUE(direction.Equals(Vector3(x, y, z).normalized()));
  // The commas here fix the order of the draws. The scale is drawn after all three components, so
  // swapping them would change the result for a given seed.
  x = Engine::Random::Range(-1.0f, 1.0f), y = Engine::Random::Range(-1.0f, 1.0f), z = Engine::Random::Range(-1.0f, 1.0f);
  EXPECT_TRUE(inside.Equals(Vector3(x, y, z).normalized() * Engine::Random::Range(0.0f, 1.0f)));
  EXPECT_NEAR(1, direction.magnitude(), 1e-5);
}

// The y value of 2 must survive both calls, since each one writes back the whole position with a
// single component changed.
TEST_F(VectorsWorldTest, SetLocalPositionReplacesOneComponent) {
  Engine::GameObject* object = Engine::GameObject::Create("Mover");
  object->transform()->set_localPosition({1, 2, 3});
  Vectors::SetLocalPositionX(object->transform(), 7);
  Vectors::SetLocalPositionZet(object->transform(), 9);
  EXPECT_TRUE(object->transform()->localPosition().Equals({7, 2, 9}));
}

}  // namespace
