/*
 * Checks a value computed on its first read. The object counts as initialised before its function
 * finishes, so a function that throws is not run again and one that reads its own value does not
 * recurse.
 */
#include "External/Services/Utils/Runtime/LazyInitializer.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "support/Exceptions.hpp"

namespace {

TEST(LazyInitializerTest, TheFunctionRunsOnceOnTheFirstRead) {
  int32_t calls = 0;
  LazyInitializer<int32_t> lazy([&] { return ++calls, 7; });
  EXPECT_FALSE(lazy.isInitialized());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(lazy.value(), 7);
  EXPECT_TRUE(lazy.isInitialized());
  EXPECT_EQ(lazy.value(), 7);
  EXPECT_EQ(calls, 1);
}

TEST(LazyInitializerTest, AThrowingFirstReadReachesThatReaderAndLaterReadsGiveTheDefault) {
  int32_t calls = 0;
  LazyInitializer<int32_t> lazy([&]() -> int32_t {
    ++calls;
    throw Support::InvalidOperationException("no value");
  });
  EXPECT_THROW(lazy.value(), Support::InvalidOperationException);
  EXPECT_TRUE(lazy.isInitialized());
  // The failed run stored nothing, so this read gives the default of 0, and the count stays at 1.
  EXPECT_EQ(lazy.value(), 0);
  EXPECT_EQ(calls, 1);
}

TEST(LazyInitializerTest, AReadFromInsideTheFunctionGetsTheDefault) {
  std::unique_ptr<LazyInitializer<int32_t>> lazy;
  int32_t inner = -1;
  lazy = std::make_unique<LazyInitializer<int32_t>>([&] {
    // The pointer is captured by reference and already filled when this runs. The outer read is
    // still under way, so the inner one replaces -1 with the default 0.
    inner = lazy->value();
    return 5;
  });
  EXPECT_EQ(lazy->value(), 5);
  EXPECT_EQ(inner, 0);
}

TEST(LazyInitializerTest, DeepCopyStartsUninitialisedAndGetDiffIsEmpty) {
  int32_t calls = 0;
  LazyInitializer<int32_t> lazy([&] { return ++calls; });
  EXPECT_EQ(lazy.value(), 1);
  auto copy = lazy.DeepCopy();
  EXPECT_FALSE(copy->isInitialized());
  // The copy runs the same function again on the same counter, so it gives 2 while the source
  // keeps 1.
  EXPECT_EQ(copy->value(), 2);
  EXPECT_TRUE(lazy.GetDiff(*copy).ToVector().empty());
}

}  // namespace
