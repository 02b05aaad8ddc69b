/*
 * Checks that std::pair is named KeyValuePair with both its type arguments, short in name() and
 * with namespaces throughout in fullName().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ArrayTypeName.hpp"
#include "support/KeyValuePairTypeName.hpp"
#include "support/ToText.hpp"

namespace {

TEST(KeyValuePairTypeName, NamesBothTypeArguments) {
  using Pair = std::pair<int32_t, std::string>;
  EXPECT_EQ(Support::TypeName<Pair>::name(), "KeyValuePair<Int32,String>");
  EXPECT_EQ(Support::TypeName<Pair>::fullName(), "System.Collections.Generic.KeyValuePair<System.Int32,System.String>");
  // The text of a shared vector is its type, so an empty one will do.
  EXPECT_EQ(Support::Text(std::make_shared<const std::vector<Pair>>()),
            "System.Collections.Generic.KeyValuePair<System.Int32,System.String>[]");
}

}  // namespace
