/*
 * Checks fixed-size rolling means of floats and of 2D vectors, kept as a ring of samples with a
 * running sum and a count. A NaN sum would spoil later means, so the tests pin down how it empties
 * the ring and how counting restarts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "External/Services/Utils/Runtime/AverageNumber.hpp"
#include "External/Services/Utils/Runtime/AverageVector2.hpp"
#include "support/Exceptions.hpp"

namespace {

using Engine::Vector2;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(RollingAveragesTests, TheMeanCoversTheLastCountSamples) {
  AverageNumber average(3);
  average.Add(1);
  EXPECT_FLOAT_EQ(1, average.average());
  EXPECT_FALSE(average.reachedCount());
  // 4 overwrites the oldest sample, 1, so the mean is (2 + 3 + 4) / 3 = 3 and the write index has
  // wrapped to 1.
  for (float x : {2.0f, 3.0f, 4.0f}) average.Add(x);
  EXPECT_FLOAT_EQ(3, average.average());
  EXPECT_TRUE(average.reachedCount());
  EXPECT_EQ(1, average.index());
  EXPECT_EQ(0, AverageNumber(2).average());
}

TEST(RollingAveragesTests, ANaNSumClearsTheAverageAndCountsTheNextSampleAfresh) {
  AverageNumber average(3);
  average.Add(5);
  average.Add(kInfinity);
  average.Add(-kInfinity);  // inf - inf
  EXPECT_EQ(1, average.addedCount());
  EXPECT_EQ(1, average.index());
  EXPECT_FLOAT_EQ(-kInfinity, average.average());
  // NaN can't start a new sum, so unlike -infinity above it isn't kept and the count stays at 0.
  average.Add(kNaN);
  EXPECT_EQ(0, average.addedCount());
  EXPECT_EQ(0, average.average());
  average.Add(6);
  EXPECT_FLOAT_EQ(6, average.average());
  EXPECT_EQ((std::vector<float>{6, 0, 0}), average.numbers());
}

TEST(RollingAveragesTests, VectorAveragesPopulateClearAndResetOnNaN) {
  AverageVector2 average(2);
  average.Populate({1, 1});
  EXPECT_TRUE(average.average().Equals({1, 1}));
  EXPECT_TRUE(average.reachedCount());
  // Replaces one of the two (1, 1) samples: the sum (4, 6) halves to (2, 3).
  average.Add({3, 5});
  EXPECT_TRUE(average.average().Equals({2, 3}));
  average.Add({kNaN, 0});
  EXPECT_EQ(0, average.addedCount());
  average.Add({4, 4});
  EXPECT_TRUE(average.average().Equals({4, 4}));
  EXPECT_EQ(1, average.index());
  average.Clear();
  EXPECT_TRUE(average.sum().Equals(Vector2::zero));
  EXPECT_TRUE(average.average().Equals(Vector2::zero));
  EXPECT_THROW(AverageVector2(0), Support::ArgumentOutOfRangeException);
}

}  // namespace
