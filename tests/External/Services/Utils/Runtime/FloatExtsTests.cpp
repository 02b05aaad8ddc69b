/*
 * Pins down the float helpers by worked values: linear remapping with and without clamping, the
 * answers for an empty source range, and the edge cases of the small comparison, interpolation and
 * sign functions.
 */
#include "External/Services/Utils/Runtime/FloatExts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/Exceptions.hpp"

namespace {

using FloatExts::RemapEmptyRangeBehaviour;

TEST(FloatExtsTests, RemapMapsLinearlyAndClampsOnRequest) {
  EXPECT_FLOAT_EQ(150, FloatExts::Remap(5, 0, 10, 100, 200));
  // Without clamping, 15 lies 1.5 ranges along, which gives 100 + 1.5 * 100 = 250.
  EXPECT_FLOAT_EQ(250, FloatExts::Remap(15, 0, 10, 100, 200));
  EXPECT_FLOAT_EQ(200, FloatExts::Remap(15, 0, 10, 100, 200, RemapEmptyRangeBehaviour::TakeEnd, true));
  EXPECT_FLOAT_EQ(100, FloatExts::RemapClamped(-5, 0, 10, 100, 200));
  // A source range may run downwards: (2 - 10) / (0 - 10) = 0.8.
  EXPECT_FLOAT_EQ(0.8f, FloatExts::Remap(2, 10, 0, 0, 1));
}

TEST(FloatExtsTests, AnEmptySourceRangeAnswersByItsBehaviour) {
  // With no behaviour given, an empty range answers with the target's end.
  EXPECT_FLOAT_EQ(200, FloatExts::Remap(3, 2, 2, 100, 200));
  EXPECT_FLOAT_EQ(100, FloatExts::Remap(3, 2, 2, 100, 200, RemapEmptyRangeBehaviour::TakeStart));
  EXPECT_FLOAT_EQ(100, FloatExts::RemapClamped(3, 2, 2, 100, 200, RemapEmptyRangeBehaviour::TakeStart));
  try {
    FloatExts::Remap(3, 2, 2, 100, 200, RemapEmptyRangeBehaviour::ThrowException);
    FAIL() << "no exception";
  } catch (const Support::ArgumentException& e) {
    EXPECT_EQ("Can't remap source range [2..2] to target range [100..200] because the source range is empty!",
              e.Message());
  }
  // The value 7 names no enumerator, so it must be reported instead of falling through to some
  // default.
  EXPECT_THROW(FloatExts::Remap(3, 2, 2, 100, 200, static_cast<RemapEmptyRangeBehaviour>(7)),
               Support::ExhaustiveMatchException);
}

TEST(FloatExtsTests, SmallNumberHelpers) {
  EXPECT_TRUE(FloatExts::Approx(1, 1.00009f));
  // A difference of 0.00009 still counts as equal, one of 0.0001 no longer does.
  EXPECT_FALSE(FloatExts::Approx(1, 1.0001f));
  // An empty range gives 0 where the plain division would be 2 / 0.
  EXPECT_FLOAT_EQ(0, FloatExts::InverseLerpUnclamped(5, 3, 3));
  EXPECT_FLOAT_EQ(-1, FloatExts::InverseLerpUnclamped(-2, 0, 2));
  EXPECT_EQ(5, FloatExts::AtLeast(3, 5));
  EXPECT_TRUE(FloatExts::IsBetween(2, 2, 4));
  EXPECT_FALSE(FloatExts::IsBetween(4.5f, 2, 4));
  EXPECT_EQ(1, FloatExts::Clamp01(3));
  EXPECT_EQ(0, FloatExts::Clamp01(-3));
  EXPECT_EQ(-1, FloatExts::Sign(-0.5f));
  EXPECT_EQ(1, FloatExts::Sign(0));
  // Negative zero and NaN both compare as not less than zero, and both count as positive here.
  EXPECT_EQ(1, FloatExts::Sign(-0.0f));
  EXPECT_EQ(1, FloatExts::Sign(std::numeric_limits<float>::quiet_NaN()));
}

}  // namespace
