/*
 * Checks that a plus turns into a space, that escaped bytes are read together as UTF-8, and that a
 * percent without two hex digits after it stays as written.
 */
#include "support/UrlUnescape.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// %FF is a complete escape but not valid UTF-8, so it gives U+FFFD.
TEST(UrlUnescapeTest, DecodesEscapesAsUtf8AndKeepsMalformedOnes) {
  struct Case {
    std::string in, out;
  };
  for (const Case& c : std::vector<Case>{{"a+b%20c", "a b c"},
                                         {"%C3%A9t%c3%a9", "\xC3\xA9t\xC3\xA9"},
                                         {"%7B%22Key%22%7D", "{\"Key\"}"},
                                         {"100%", "100%"},
                                         {"%4", "%4"},
                                         {"%zz%4g", "%zz%4g"},
                                         {"%FF", "\xEF\xBF\xBD"},
                                         {"", ""}})
    EXPECT_EQ(Support::UrlUnescape(c.in), c.out) << c.in;
}

}  // namespace
