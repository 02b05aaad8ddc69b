/*
 * Checks the min/max range types for numbers, vectors and colours: interpolation, clamping,
 * containment, random draws and storage as JSON. Random results are checked by setting the same
 * seed twice and repeating the draws by hand, so the number and order of draws are part of what is
 * tested. Those tests first open a scoped context for the random generator.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/MinMaxColor.hpp"
#include "External/Services/Utils/Runtime/MinMaxFloat.hpp"
#include "External/Services/Utils/Runtime/MinMaxInt.hpp"
#include "External/Services/Utils/Runtime/MinMaxVector2.hpp"
#include "External/Services/Utils/Runtime/MinMaxVector3.hpp"
#include "engine/context/ScopedContext.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/random/Random.hpp"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// Lerp limits its factor to 0..1, so -1 gives 2 and 7 gives 4. InverseLerp(3) is (3 - 2) / (4 - 2)
// = 0.5, and an empty range returns 0 instead of dividing by zero. Both bounds are contained.
TEST(ValueRangesTests, FloatRangesLerpInverseLerpClampAndContain) {
  MinMaxFloat range(2, 4);
  EXPECT_FLOAT_EQ(3, range.Lerp(0.5f));
  EXPECT_FLOAT_EQ(2, range.Lerp(-1));
  EXPECT_FLOAT_EQ(4, range.Lerp(7));
  EXPECT_FLOAT_EQ(0.5f, range.InverseLerp(3));
  EXPECT_FLOAT_EQ(1, range.InverseLerp(10));
  EXPECT_FLOAT_EQ(0, MinMaxFloat(5, 5).InverseLerp(9));
  EXPECT_TRUE(range.Contains(2));
  EXPECT_TRUE(range.Contains(4));
  EXPECT_FALSE(range.Contains(4.01f));
  EXPECT_FLOAT_EQ(2, range.Range());
  EXPECT_FLOAT_EQ(4, range.Clamp(9));
}

// The exact midpoints are 1.5, 2.5 and 3.5, which become 2, 2 and 4.
TEST(ValueRangesTests, IntLerpRoundsHalfToEvenAndReversedRangesContainTheInside) {
  EXPECT_EQ(2, MinMaxInt(0, 3).Lerp(0.5f));
  EXPECT_EQ(2, MinMaxInt(0, 5).Lerp(0.5f));
  EXPECT_EQ(4, MinMaxInt(0, 7).Lerp(0.5f));
  MinMaxInt reversed(5, 1);
  EXPECT_TRUE(reversed.Contains(3));
  EXPECT_FALSE(reversed.Contains(5));
  EXPECT_FALSE(reversed.Contains(1));
  // The lower bound is tested first: 3 and 0 are below 5 and give 5, while 7 passes that test,
  // exceeds 1 and gives 1.
  EXPECT_EQ(5, reversed.Clamp(3));
  EXPECT_EQ(5, reversed.Clamp(0));
  EXPECT_EQ(1, reversed.Clamp(7));
  // The true width is 2147483648, one more than the type holds, so it wraps to the minimum.
  EXPECT_EQ(std::numeric_limits<int32_t>::min(), MinMaxInt(-1, std::numeric_limits<int32_t>::max()).Range());
}

TEST(ValueRangesTests, IntRandomIncludesBothBoundsEvenAtTheTopOfTheIntRange) {
  Engine::ScopedContext context;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(1, MinMaxInt(1, 1).Random());
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) seen.insert(MinMaxInt(1, 3).Random());
  EXPECT_EQ((std::set<int32_t>{1, 2, 3}), seen);
  constexpr int32_t top = std::numeric_limits<int32_t>::max();
  seen.clear();
  // The engine's integer range excludes its upper end, as the last check shows with 0 to 10 for
  // 0..9. Here adding one to the upper bound would overflow.
  for (int i = 0; i < 200; ++i) seen.insert(MinMaxInt(top - 1, top).Random());
  EXPECT_EQ((std::set<int32_t>{top - 1, top}), seen);
  Engine::Random::InitState(3);
  int32_t draw = MinMaxInt(0, 9).Random();
  Engine::Random::InitState(3);
  EXPECT_EQ(Engine::Random::Range(0, 10), draw);
}

TEST(ValueRangesTests, VectorAndColourRangesWorkPerComponent) {
  MinMaxVector2 area(Vector3(1, 2, 9), Vector3(3, 4, 9));
  EXPECT_TRUE(area.min().Equals({1, 2}));
  // Each axis has its own factor: x stays at its minimum 1 and y goes to its maximum 4.
  EXPECT_TRUE(area.LerpXY(0, 1).Equals({1, 4}));
  EXPECT_TRUE(area.Lerp(2).Equals({3, 4}));
  EXPECT_TRUE(MinMaxVector3({0, 0, 0}, {2, 4, 6}).Lerp(0.5f).Equals({1, 2, 3}));
  EXPECT_TRUE(MinMaxColor({0, 0, 0, 0}, {1, 1, 1, 1}).Lerp(0.25f).Equals({0.25f, 0.25f, 0.25f, 0.25f}));

  Engine::ScopedContext context;
  Engine::Random::InitState(8);
  Engine::Color colour = MinMaxColor({0, 0, 0, 0}, {1, 0.5f, 1, 1}).Random();
  Vector3 point = MinMaxVector3({0, 0, 0}, {2, 4, 6}).Random();
  // Replays the draws in order: the colour uses one factor for all four channels, then the point
  // takes a separate draw for x, y and z.
  Engine::Random::InitState(8);
  float t = Engine::Random::value();
  EXPECT_TRUE(colour.Equals({t, 0.5f * t, t, t}));
  float x = Engine::Random::Range(0.0f, 2.0f), y = Engine::Random::Range(0.0f, 4.0f), z = Engine::Random::Range(0.0f, 6.0f);
  EXPECT_TRUE(point.Equals({x, y, z}));
}

TEST(ValueRangesTests, StoredFieldsAndTheFloatDiff) {
  EXPECT_EQ(std::vector<std::string>{"max: diff"}, MinMaxFloat(1, 2).GetDiff({1, 3}).ToVector());
  EXPECT_TRUE(MinMaxFloat(1, 2).GetDiff(MinMaxFloat(1, 2).DeepCopy()).ToVector().empty());
  std::string json = Engine::JsonUtility::ToJson(MinMaxVector2(Vector3(1, 2, 0), Vector3(3, 4, 0)));
  EXPECT_NE(std::string::npos, json.find("\"_min\"")) << json;
  EXPECT_TRUE(Engine::JsonUtility::FromJson<MinMaxVector2>(json).max().Equals({3, 4}));
  // The integer range is stored under "min" and "max", the vector one under "_min" and "_max", so
  // their JSON keys are not interchangeable.
  EXPECT_EQ(7, Engine::JsonUtility::FromJson<MinMaxInt>(R"({"min":7,"max":9})").min);
}

}  // namespace
