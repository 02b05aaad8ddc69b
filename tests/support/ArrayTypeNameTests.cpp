/*
 * Checks that arrays, held as vectors, are named after their element type with a pair of brackets
 * for each level of nesting.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/ArrayTypeName.hpp"
#include "support/ToText.hpp"

namespace {

TEST(ArrayTypeName, NamesTheElementTypeWithBrackets) {
  EXPECT_EQ(Support::TypeName<std::vector<int32_t>>::name(), "Int32[]");
  EXPECT_EQ(Support::TypeName<std::vector<int32_t>>::fullName(), "System.Int32[]");
  EXPECT_EQ(Support::TypeName<std::vector<std::vector<std::string>>>::fullName(), "System.String[][]");
}

TEST(ArrayTypeName, SharedArrayPrintsItsTypeName) {
  EXPECT_EQ(Support::Text(std::make_shared<std::vector<bool>>(2)), "System.Boolean[]");
  // A null array prints as empty text, not as its type name.
  EXPECT_EQ(Support::Text(std::shared_ptr<const std::vector<float>>()), "");
}

}  // namespace
