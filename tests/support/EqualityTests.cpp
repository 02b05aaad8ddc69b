/*
 * Checks the default equality and hash rules that keyed containers depend on, from primitives
 * through shared objects to combined records. Exact hash numbers are asserted, so a change of
 * formula shows up even where equality still holds.
 */
#include "support/Equality.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Support::Equal;
using Support::Hash;

struct Named {
  static constexpr std::string_view typeName = "Named";
  int32_t id;
  bool Equals(const Named& other) const { return id == other.id; }
  int32_t GetHashCode() const { return id * 7; }
};
struct Plain {};

TEST(DefaultHashTest, PrimitiveHashesFollowThePlatform) {
  EXPECT_EQ(Hash(true), 1);
  EXPECT_EQ(Hash(false), 0);
  EXPECT_EQ(Hash(int32_t{-3}), -3);
  EXPECT_EQ(Hash(uint32_t{0xFFFFFFFFu}), -1);
  // The two 32-bit halves are combined by exclusive or: 1 with 1 gives 0.
  EXPECT_EQ(Hash(int64_t{0x100000001}), 0);
  EXPECT_EQ(Hash(char16_t{0x41}), 0x00410041);
  EXPECT_EQ(Hash(0.5f), 0x3F000000);
  // Both zeros compare equal, so they must share a hash. The NaN cases below likewise fold onto
  // one value whatever their sign.
  EXPECT_EQ(Hash(-0.0f), 0);
  EXPECT_EQ(Hash(std::numeric_limits<float>::quiet_NaN()), 0x7F800000);
  EXPECT_EQ(Hash(-std::numeric_limits<float>::quiet_NaN()), 0x7F800000);
  EXPECT_EQ(Hash(std::numeric_limits<double>::quiet_NaN()), 0x7FF00000);
  EXPECT_EQ(Hash(std::string()), 757602046);
  EXPECT_EQ(Hash(std::string("abc")), -320589142);
}

TEST(DefaultEqTest, FloatsTreatNaNAsEqualAndZerosAlike) {
  float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(Equal(nan, nan));
  EXPECT_TRUE(Equal(0.0f, -0.0f));
  EXPECT_FALSE(Equal(1.0f, nan));
}

TEST(DefaultEqTest, ReferencesUseDeclaredEqualityElseIdentity) {
  // Two separate objects with the same id are equal through Equals, and the hash is 1 * 7. Plain
  // declares no Equals, so only the same object matches.
  auto a = std::make_shared<Named>(Named{1}), b = std::make_shared<Named>(Named{1});
  EXPECT_TRUE(Equal(a, b));
  EXPECT_EQ(Hash(a), 7);
  auto p = std::make_shared<Plain>(), q = std::make_shared<Plain>();
  EXPECT_FALSE(Equal(p, q));
  EXPECT_TRUE(Equal(p, p));
  EXPECT_TRUE(Equal(std::shared_ptr<Plain>(), std::shared_ptr<Plain>()));
  EXPECT_FALSE(Equal(p, std::shared_ptr<Plain>()));
  // Null and absent values hash to 0 and equal each other.
  EXPECT_EQ(Hash(std::shared_ptr<Plain>()), 0);
  EXPECT_TRUE(Equal(std::optional<std::string>(), std::optional<std::string>()));
  EXPECT_EQ(Hash(std::optional<std::string>()), 0);
}

TEST(RecordHashTest, FollowsThe6749And397Rule) {
  EXPECT_EQ(Support::RecordHash(5), 6749 ^ 5);
  // An absent first field gives 6749 * 397 before the next field is mixed in.
  EXPECT_EQ(Support::RecordHash(std::optional<std::string>(), 0), 2679353);
  // The seed 6749 is mixed with the first field by exclusive or; each later field multiplies by
  // 397 and then mixes. Unsigned arithmetic is used because signed overflow is undefined.
  uint32_t expected = (6749u ^ 1u) * 397u ^ 2u;
  expected = expected * 397u ^ 3u;
  EXPECT_EQ(Support::RecordHash(1, 2, 3), static_cast<int32_t>(expected));
  // Wraps on 32 bits.
  EXPECT_EQ(Support::RecordHash(std::numeric_limits<int32_t>::max(), 1),
            static_cast<int32_t>((6749u ^ 0x7FFFFFFFu) * 397u ^ 1u));
  EXPECT_EQ(Support::Hash(std::make_pair(1, 2)), Support::RecordHash(1, 2));
}

TEST(EqualityComparerTest, DefaultIsSharedAndUsesDefaultEquality) {
  const auto& comparer = Support::EqualityComparer<float>::Default();
  EXPECT_EQ(comparer.get(), Support::EqualityComparer<float>::Default().get());
  // Passing null falls back to the default comparer, which treats NaN as equal to itself, unlike
  // the == operator.
  EXPECT_TRUE(Support::EqualityComparer<float>::Or(nullptr).Equals(NAN, NAN));
  EXPECT_EQ(comparer->GetHashCode(0.5f), 0x3F000000);
}

}  // namespace
