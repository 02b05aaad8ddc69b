/*
 * Pins equality and hash codes of the sample records. Expected hashes are rebuilt by hand from the
 * same field order that VisitFields uses, while the equality tests vary one field at a time,
 * including NaN, signed zero, null references and a field that is not visited.
 */
#include "External/Services/Utils/Runtime/Functional/RecordEquality.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "support/Equality.hpp"
#include "tests/External/Services/Utils/Runtime/Functional/RecordSamples.hpp"

namespace {

using namespace RecordSamples;

// The expected hash is computed unsigned, where overflow wraps by definition, and becomes signed
// only at the end to match GetHashCode.
int32_t Wrap(uint32_t h) { return static_cast<int32_t>(h); }
uint32_t H(const auto& v) { return static_cast<uint32_t>(Support::Hash(v)); }

TEST(RecordEqualityTest, HashFollowsThe6749And397Rule) {
  // 0x3F000000 is the bit pattern of 0.5f. The first field is XORed straight onto 6749, with no
  // multiplication before it.
  EXPECT_EQ(Share{0.5f}.GetHashCode(), Wrap(6749u ^ 0x3F000000u));
  EXPECT_EQ(Share{}.GetHashCode(), 6749);

  auto seconds = std::make_shared<Seconds>(2.0f);
  Entry entry(seconds, "Sprite", "menu", true);
  // From the second field on, the running value is multiplied by 397 before the XOR, so the order
  // of the fields matters.
  uint32_t expected = 6749u ^ H(seconds);
  expected = expected * 397u ^ H(std::string("Sprite"));
  expected = expected * 397u ^ H(std::string("menu"));
  expected = expected * 397u ^ 1u;
  EXPECT_EQ(entry.GetHashCode(), Wrap(expected));

  // An absent first field leaves 6749, so the running value is 2679353 after the first step.
  Entry absent(nullptr, "", "", false);
  uint32_t empty = H(std::string());
  // 6749 * 397 = 2679353. The last multiplication has no XOR after it because false contributes 0.
  EXPECT_EQ(absent.GetHashCode(), Wrap(((2679353u ^ empty) * 397u ^ empty) * 397u));
}

TEST(RecordEqualityTest, ComparesEveryFieldByItsDefaultEquality) {
  auto seconds = std::make_shared<Seconds>(2.0f);
  Entry entry(seconds, "Sprite", "menu", true);
  EXPECT_TRUE(entry.Equals(Entry(std::make_shared<Seconds>(2.0f), "Sprite", "menu", true)));  // object's own equality
  EXPECT_FALSE(entry.Equals(Entry(seconds, "Sprite", "menu", false)));                         // the last field only
  EXPECT_FALSE(entry.Equals(Entry(nullptr, "Sprite", "menu", true)));
  EXPECT_TRUE(Entry(nullptr, "", "", false).Equals(Entry(nullptr, "", "", false)));

  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Record equality treats NaN as equal to itself, unlike the float == that the diff relies on.
  EXPECT_EQ(Share{nan}, Share{nan});
  EXPECT_EQ(Share{0.0f}, Share{-0.0f});
  // The two zeros compare equal, so they must hash alike although their bits differ.
  EXPECT_EQ(Share{0.0f}.GetHashCode(), Share{-0.0f}.GetHashCode());
  EXPECT_NE(Share{0.25f}, Share{0.5f});
}

TEST(RecordEqualityTest, ExcludedFieldsTakeNoPart) {
  Key waiting{"title", true}, ready{"title", false};
  EXPECT_TRUE(waiting.Equals(ready));
  EXPECT_EQ(waiting.GetHashCode(), ready.GetHashCode());
  EXPECT_FALSE(waiting.Equals(Key{"other", true}));
}

TEST(RecordEqualityTest, ClassRecordsCompareNullSafelyThroughReferences) {
  auto a = std::make_shared<Seconds>(1.0f);
  std::shared_ptr<Seconds> none;
  EXPECT_FALSE(Support::Equal(a, none));
  EXPECT_FALSE(Support::Equal(none, a));
  EXPECT_TRUE(Support::Equal(none, std::shared_ptr<Seconds>()));
  EXPECT_TRUE(Support::Equal(a, std::make_shared<Seconds>(1.0f)));
  EXPECT_TRUE(a->Equals(*a));
}

}  // namespace
