/*
 * Pins the text lines that GetDiff yields for value records, class records and records nested in
 * records. The result is a lazy sequence, so the tests drain it with ToVector before comparing,
 * and one test changes an operand in between to show when the comparison happens.
 */
#include "External/Services/Utils/Runtime/Functional/RecordDiff.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tests/External/Services/Utils/Runtime/Functional/RecordSamples.hpp"

namespace {

using namespace RecordSamples;
using Lines = std::vector<std::string>;

TEST(RecordDiffTest, OneLinePerDifferingField) {
  EXPECT_EQ((Bounds{1, 2}).GetDiff(Bounds{1, 2}).ToVector(), Lines{});
  EXPECT_EQ((Bounds{1, 2}).GetDiff(Bounds{0, 3}).ToVector(), (Lines{"min: diff", "max: diff"}));
  EXPECT_EQ((Bounds{1, 2}).GetDiff(Bounds{1, 3}).ToVector(), Lines{"max: diff"});
  // The field type's own `==`: a NaN differs from itself.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ((Bounds{nan, 0}).GetDiff(Bounds{nan, 0}).ToVector(), Lines{"min: diff"});
}

TEST(RecordDiffTest, NestedRecordsContributeTheirOwnLines) {
  SecondsRange range(std::make_shared<Seconds>(1.0f), std::make_shared<Seconds>(3.0f));
  auto other = std::make_shared<SecondsRange>(std::make_shared<Seconds>(1.0f), std::make_shared<Seconds>(4.0f));
  // Both _min ends hold 1 in different objects and add no line. The _max ends, 3 against 4, give
  // the inner line "_seconds: diff" behind the prefix "_max: ".
  EXPECT_EQ(range.GetDiff(other).ToVector(), Lines{"_max: _seconds: diff"});

  auto openOther = std::make_shared<SecondsRange>(std::make_shared<Seconds>(1.0f), nullptr);
  // An end missing only on the other side reads "null", but one missing only on this side reads
  // "diff", as the open range shows below.
  EXPECT_EQ(range.GetDiff(openOther).ToVector(), Lines{"_max: null"});
  SecondsRange open(nullptr, std::make_shared<Seconds>(3.0f));
  EXPECT_EQ(open.GetDiff(other).ToVector(), (Lines{"_min: diff", "_max: _seconds: diff"}));
  SecondsRange empty(nullptr, nullptr);
  EXPECT_EQ(empty.GetDiff(std::make_shared<SecondsRange>(nullptr, nullptr)).ToVector(), Lines{});
}

TEST(RecordDiffTest, AbsentOtherOfAClassRecordIsTheSingleLineNull) {
  EXPECT_EQ(Seconds(2.0f).GetDiff(nullptr).ToVector(), Lines{"null"});
}

TEST(RecordDiffTest, ComparesWhenTraversedAndOnEveryTraversal) {
  auto other = std::make_shared<Seconds>(2.0f);
  // Both sides hold 2 here, so a comparison made at the call would find no difference.
  auto diff = Seconds(2.0f).GetDiff(other);
  *other = Seconds(5.0f);  // read at traversal, not at the call
  EXPECT_EQ(diff.ToVector(), Lines{"_seconds: diff"});
  EXPECT_EQ(diff.ToVector(), Lines{"_seconds: diff"});
}

}  // namespace
