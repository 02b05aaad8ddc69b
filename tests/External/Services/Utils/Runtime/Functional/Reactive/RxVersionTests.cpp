/*
 * Pins down RxVersion as a wrapping 64-bit counter: next() gives the successor and leaves the
 * receiver alone, ++ advances in place, and equality, hash and texts follow from the number.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "External/Services/Utils/Runtime/Functional/Reactive/RxVersion.hpp"
#include "support/Equality.hpp"
#include "support/ToText.hpp"

namespace {

using Fablet::core::reactive::RxVersion;

TEST(RxVersionTest, StartsAtZeroAndCountsByOne) {
  RxVersion v;
  EXPECT_EQ(v.version(), 0u);
  RxVersion next = v.next();
  EXPECT_EQ(v.version(), 0u);  // next leaves the receiver alone
  EXPECT_EQ(next.version(), 1u);
  ++v;
  EXPECT_EQ(v, next);
  RxVersion before = v++;
  EXPECT_EQ(before.version(), 1u);
  EXPECT_EQ(v.version(), 2u);
}

// Unsigned arithmetic wraps, so the successor of 18446744073709551615 is 0 and no error is raised.
TEST(RxVersionTest, WrapsAtTheTopOfItsRange) {
  RxVersion top(std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(top.next(), RxVersion(0));
}

TEST(RxVersionTest, EqualityAndHashFollowTheCounter) {
  EXPECT_EQ(RxVersion(7), RxVersion(7));
  EXPECT_NE(RxVersion(7), RxVersion(8));
  EXPECT_EQ(RxVersion(7).GetHashCode(), Support::Hash(uint64_t{7}));
  // The low 32 bits of 1 << 40 are all zero, so a hash that cut the counter to 32 bits would see 0
  // here.
  EXPECT_EQ(RxVersion(uint64_t{1} << 40).GetHashCode(), Support::Hash(uint64_t{1} << 40));
}

TEST(RxVersionTest, Texts) {
  EXPECT_EQ(RxVersion(17).ToString(), "RxVersion(17)");
  EXPECT_EQ(RxVersion(17).AsString(), "17");
  EXPECT_EQ(Support::Text(RxVersion(std::numeric_limits<uint64_t>::max())), "RxVersion(18446744073709551615)");
}

}  // namespace
