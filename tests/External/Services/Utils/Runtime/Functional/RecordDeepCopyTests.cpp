/*
 * Exercises DeepCopy on the sample records. Records held through shared pointers must come back as
 * new objects with equal contents, an empty pointer must stay empty, and plain values must carry
 * over unchanged.
 */
#include "External/Services/Utils/Runtime/Functional/RecordDeepCopy.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "tests/External/Services/Utils/Runtime/Functional/RecordSamples.hpp"

namespace {

using namespace RecordSamples;

TEST(RecordDeepCopyTest, ReferencedRecordsBecomeNewEqualObjects) {
  auto range = std::make_shared<SecondsRange>(std::make_shared<Seconds>(1.0f), std::make_shared<Seconds>(3.0f));
  auto copy = range->DeepCopy();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy.get(), range.get());
  // Pointer inequality shows that the ends are not shared with the source, and the Equals checks
  // below show that their contents still match; neither check would be enough alone.
  EXPECT_NE(copy->min().get(), range->min().get());
  EXPECT_NE(copy->max().get(), range->max().get());
  EXPECT_TRUE(copy->min()->Equals(*range->min()));
  EXPECT_TRUE(copy->max()->Equals(*range->max()));
  EXPECT_TRUE(copy->Equals(*range));
}

TEST(RecordDeepCopyTest, AbsentReferencesStayAbsent) {
  SecondsRange open(nullptr, std::make_shared<Seconds>(3.0f));
  auto copy = open.DeepCopy();
  EXPECT_EQ(copy->min(), nullptr);
  ASSERT_NE(copy->max(), nullptr);
  EXPECT_NE(copy->max().get(), open.max().get());
}

TEST(RecordDeepCopyTest, ValueFieldsAreCopiedAsValues) {
  Bounds bounds{0.5f, 2.0f};
  Bounds copy = bounds.DeepCopy();
  EXPECT_EQ(copy.min, 0.5f);
  EXPECT_EQ(copy.max, 2.0f);
}

}  // namespace
