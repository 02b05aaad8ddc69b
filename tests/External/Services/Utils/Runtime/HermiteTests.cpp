/*
 * Checks Hermite interpolation on numbers and vectors, then two random signals that are advanced
 * by AddTime and read by GetPosition. The curve tests use inputs whose results can be worked out
 * by hand. The signal tests take many small steps and check bounds, smoothness and repeatability.
 * The last one depends on seeding the engine's shared generator right before each signal is built.
 */
#include "External/Services/Utils/Runtime/Hermite.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "External/Services/Utils/Runtime/RandomHermite.hpp"
#include "External/Services/Utils/Runtime/RandomSinus.hpp"
#include "engine/random/Random.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"

namespace {

using Engine::Vector2;
using Engine::Vector3;
namespace Hermite = Quillon::Services::Utils::Hermite;

TEST(Hermite, TheCurveRunsFromTheSecondToTheThirdValue) {
  for (float tension : {0.0f, 0.05f, 0.7f})
    for (float bias : {-0.5f, 0.0f, 0.5f}) {
      // Tension and bias shape only the inside of the curve, so the ends must match for every
      // pair.
      EXPECT_FLOAT_EQ(3, Hermite::Hermite0123(-4, 3, 8, 20, 0, tension, bias));
      EXPECT_FLOAT_EQ(8, Hermite::Hermite0123(-4, 3, 8, 20, 1, tension, bias));
    }
  // Evenly spaced values with no tension or bias lie on a straight line.
  EXPECT_FLOAT_EQ(1.5f, Hermite::Hermite0123(0, 1, 2, 3, 0.5f, 0, 0));
  // Full tension gives flat tangents: the midpoint is the mean whatever the outer values.
  EXPECT_FLOAT_EQ(5.5f, Hermite::Hermite0123(-100, 3, 8, 100, 0.5f, 1, 0));
}

TEST(Hermite, VectorFormsWorkPerComponentFromTheOffset) {
  // The first point lies far off the line, so using it by mistake would show. From offset 1 the
  // four points are (0,0), (1,2), (2,4) and (3,6), and halfway between the middle two is (1.5, 3).
  const std::vector<Vector2> flat{{9, 9}, {0, 0}, {1, 2}, {2, 4}, {3, 6}};
  Vector3 mid = Hermite::Hermite2D(flat, 1, 0.5f, 0, 0);
  EXPECT_TRUE(mid.Equals({1.5f, 3, 0})) << mid.ToString();
  const std::vector<Vector3> points{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
  EXPECT_TRUE(Hermite::Hermite3D(points, 0, 0).Equals({1, 1, 1}));
  EXPECT_TRUE(Hermite::Hermite3D(points, 0, 1).Equals({2, 2, 2}));
  // Four points are read from the offset on, so offset 1 in a list of four would need index 4.
  EXPECT_THROW(Hermite::Hermite3D(points, 1, 0.5f), Support::ArgumentOutOfRangeException);
  EXPECT_THROW(Hermite::Hermite2D(flat, -1, 0.5f), Support::ArgumentOutOfRangeException);
  // The loop form wraps the three points after the offset.
  EXPECT_TRUE(Hermite::Hermite3DLoop(points, 2, 0).Equals({3, 3, 3}));
  // From offset 2 the points used are 2, 3, 0 and 1, so the curve runs from point 3 to point 0.
  EXPECT_TRUE(Hermite::Hermite3DLoop(points, 2, 1).Equals({0, 0, 0}));
  EXPECT_TRUE(Hermite::Hermite3DLoop(points, 0, 0.3f).Equals(Hermite::Hermite3D(points, 0, 0.3f)));
}

using RandomSignalTest = Engine::Testing::WorldTest;

TEST_F(RandomSignalTest, RandomSinusStaysBetweenItsBoundsAndKeepsItsPeriodWithoutVariation) {
  // A third argument of 1 leaves the width fixed; 500 steps of 0.1 cover almost eight periods of
  // 2π.
  Quillon::Services::Utils::RandomSinus steady(2, 5, 1);
  for (int32_t i = 0; i < 500; ++i) {
    steady.AddTime(0.1f);
    ASSERT_GE(steady.GetPosition(), 2 - 1e-5f);
    ASSERT_LE(steady.GetPosition(), 5 + 1e-5f);
  }
  EXPECT_FLOAT_EQ(2 * std::numbers::pi_v<float>, steady.width());
  Quillon::Services::Utils::RandomSinus varied(0, 1, 0.25f);
  bool changed = false;
  for (int32_t i = 0; i < 200 && !changed; ++i) {
    varied.AddTime(0.5f);
    changed = varied.width() != 2 * std::numbers::pi_v<float>;
  }
  EXPECT_TRUE(changed);
  // The third argument also bounds the width from below: with 0.25 it is at least a quarter of 2π,
  // about 1.57.
  EXPECT_GE(varied.width(), 2 * std::numbers::pi_v<float> * 0.25f);
}

TEST_F(RandomSignalTest, RandomHermiteWandersSmoothlyAndIsReproducibleFromTheSeed) {
  // Seeding comes before construction, so that values drawn while the signal is built repeat as
  // well.
  Engine::Random::InitState(7);
  Quillon::Services::Utils::RandomHermite first(0.5f, 1.5f);
  std::vector<float> values;
  for (int32_t i = 0; i < 400; ++i) {
    first.AddTime(0.02f);
    float value = first.GetPosition();
    if (!values.empty()) {
      // A small bound on each step also catches a jump where one stretch of the curve joins the
      // next.
      ASSERT_LT(std::abs(value - values.back()), 0.1f) << "step " << i;
    }
    ASSERT_GT(value, -0.5f);
    ASSERT_LT(value, 1.5f);
    values.push_back(value);
  }
  Engine::Random::InitState(7);
  Quillon::Services::Utils::RandomHermite second(0.5f, 1.5f);
  for (float expected : values) {
    second.AddTime(0.02f);
    // Exact equality is right here: the same seed and the same steps repeat the same float
    // operations.
    ASSERT_EQ(expected, second.GetPosition());
  }
}

}  // namespace
