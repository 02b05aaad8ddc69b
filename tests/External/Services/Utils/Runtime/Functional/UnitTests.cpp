/*
 * Checks a type with a single value: instances are equal, hash alike, copy to an equal value and
 * show no differences.
 */
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"

#include <gtest/gtest.h>

#include "support/Equality.hpp"
#include "support/ToText.hpp"

namespace {

using Quillon::Services::Functional::Unit;

TEST(UnitTest, EveryUnitIsTheSameValue) {
  Unit made{};
  EXPECT_EQ(made, Unit::_);
  EXPECT_TRUE(Support::Equal(made, Unit::_));
  EXPECT_EQ(Support::Hash(made), Support::Hash(Unit::_));
  EXPECT_EQ(Unit::_.DeepCopy(), Unit::_);
}

TEST(UnitTest, PrintsItsQualifiedTypeName) {
  EXPECT_EQ(Support::Text(Unit::_), "Quillon.Services.Functional.Unit");
}

TEST(UnitTest, DiffIsEmptyOnEveryTraversal) {
  auto diff = Unit::_.GetDiff(Unit{});
  EXPECT_TRUE(diff.ToVector().empty());
  // Repeating the call on the same diff shows that it can be traversed again.
  EXPECT_TRUE(diff.ToVector().empty());
}

}  // namespace
