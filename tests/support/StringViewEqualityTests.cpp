/*
 * Checks that Equal and Hash go by a text's characters, whoever owns them, and that Equal tells an
 * absent view from an empty one.
 */
#include "support/StringViewEquality.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

TEST(StringViewEqualityTest, ViewsCompareAndHashAsTheirTexts) {
  std::string owned = "OnEnable";
  std::string_view view = owned;
  EXPECT_TRUE(Support::Equal(view, std::string_view("OnEnable")));
  // One character short, so a comparison up to the shorter length would miss it.
  EXPECT_FALSE(Support::Equal(view, std::string_view("OnEnabl")));
  EXPECT_EQ(Support::Hash(view), Support::Hash(owned));
  EXPECT_EQ(Support::Hash(std::string_view("Grüße")), Support::Hash(std::string("Grüße")));
}

TEST(StringViewEqualityTest, AbsentViewDiffersFromEmptyView) {
  using Text = std::optional<std::string_view>;
  EXPECT_TRUE(Support::Equal(Text(), Text()));
  EXPECT_FALSE(Support::Equal(Text(), Text("")));
  EXPECT_EQ(Support::Hash(Text()), 0);
}

}  // namespace
