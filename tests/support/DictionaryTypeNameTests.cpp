/*
 * Checks that a dictionary's type name lists both arguments, short or fully qualified, and that
 * printing a shared dictionary gives the full name, even when it is empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/DictionaryTypeName.hpp"
#include "support/ToText.hpp"

namespace {

TEST(DictionaryTypeName, NamesBothTypeArguments) {
  using Map = Support::Dictionary<std::string, int32_t>;
  EXPECT_EQ(Support::TypeName<Map>::name(), "Dictionary<String,Int32>");
  EXPECT_EQ(Support::TypeName<Map>::fullName(), "System.Collections.Generic.Dictionary<System.String,System.Int32>");
  EXPECT_EQ(Support::Text(std::make_shared<const Map>()), Support::TypeName<Map>::fullName());
}

}  // namespace
