/*
 * Checks two sets of string helpers, Exts::StringExts and the global StringExts, along with
 * Exts::IntExts::Sign, against literal results. The tests share no state, so each one can run
 * alone. Text outside ASCII is written as UTF-8 byte escapes, while the pad character is a UTF-16
 * unit. Input that a helper refuses is expected to throw one of the Support exceptions.
 */
#include "External/Services/Utils/Runtime/StringExts.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Exts.StringExts.hpp"
#include "External/Services/Utils/Runtime/IntExts.hpp"
#include "support/Exceptions.hpp"

namespace {

TEST(StringExtsTests, DeterministicHashCodeHasFixedNumbers) {
  // The numbers are literals, so a change of algorithm or seed fails here even if equal strings
  // still get equal hashes.
  EXPECT_EQ(757602046, Exts::StringExts::DeterministicHashCode(""));
  EXPECT_EQ(-320589142, Exts::StringExts::DeterministicHashCode("abc"));
}

TEST(StringExtsTests, EmptinessPaddingAndOrdinalEquality) {
  EXPECT_TRUE(Exts::StringExts::IsNullOrEmpty("  "));
  EXPECT_FALSE(Exts::StringExts::IsNullOrEmpty("  ", false));
  EXPECT_TRUE(Exts::StringExts::IsNullOrEmpty("", false));
  EXPECT_TRUE(Exts::StringExts::IsNullOrEmpty("\t\xC2\xA0\n"));  // U+00A0 counts as white space
  EXPECT_FALSE(Exts::StringExts::IsNullOrEmpty(" a "));
  EXPECT_EQ("   ", Exts::StringExts::Pad(3));
  EXPECT_EQ("", Exts::StringExts::Pad(0, u'x'));
  // The pad character is one UTF-16 unit but the result is UTF-8, so two of them give four bytes.
  EXPECT_EQ("\xC3\xA9\xC3\xA9", Exts::StringExts::Pad(2, u'\u00E9'));
  EXPECT_THROW(Exts::StringExts::Pad(-1), Support::ArgumentOutOfRangeException);
  EXPECT_FALSE(Exts::StringExts::EqualsFast("abc", "ABC"));
  EXPECT_TRUE(Exts::StringExts::EqualsFast("abc", "abc"));
  EXPECT_TRUE(StringExts::IsNullOrWhitespace(""));
  EXPECT_TRUE(StringExts::IsNullOrWhitespace(" \r\n"));
  EXPECT_FALSE(StringExts::IsNullOrWhitespace(" x"));
}

TEST(StringExtsTests, SubstringSafeClampsTheStart) {
  struct Case {
    int32_t start, length;
    std::string expected;
  };
  // A start past the end moves back to the last character, so {5, -1} gives "c"; a negative start
  // moves to 0, so {-3, 2} gives "ab". A length of -1 takes the rest.
  const Case cases[] = {{5, -1, "c"}, {-3, 2, "ab"}, {1, -1, "bc"}, {1, 10, "bc"}, {0, 0, ""}, {2, 1, "c"}};
  for (const Case& c : cases) EXPECT_EQ(c.expected, StringExts::SubstringSafe("abc", c.start, c.length)) << c.start;
  EXPECT_EQ("", StringExts::SubstringSafe("", 3));
  // Start and length add up to exactly the int32_t maximum, the largest sum that does not
  // overflow. The result is "bc", of which substr(1) leaves "c".
  EXPECT_EQ("c", StringExts::SubstringSafe("abc", 1, std::numeric_limits<int32_t>::max() - 1).substr(1));
}

TEST(StringExtsTests, ToSnakeCaseSplitsOnlyLowerToUpperBoundaries) {
  struct Case {
    std::string input, expected;
  };
  // A digit before a capital also splits, as in "a1_b2c", but a run of capitals stays together, as
  // in "parse_xmlfile". A run of spaces and dashes becomes a single underscore.
  const Case cases[] = {{"Hello World-Test", "hello_world_test"}, {"parseXMLFile", "parse_xmlfile"},
                        {"a1B2c", "a1_b2c"},                      {"   ", ""},
                        {"a -- b", "a_b"},                        {"aBcD", "a_bc_d"}};
  for (const Case& c : cases) EXPECT_EQ(c.expected, StringExts::ToSnakeCase(c.input)) << c.input;
}

TEST(StringExtsTests, JoinAndTrimFromStart) {
  EXPECT_EQ("a, b, c", StringExts::mkString({"a", "b", "c"}, ", "));
  EXPECT_EQ("a", StringExts::mkString({"a"}, ", "));
  EXPECT_EQ("", StringExts::mkString({}, ", "));
  EXPECT_EQ("def", StringExts::TrimStringFromStart("abcdef", 3));
  // A count beyond the length leaves the text whole instead of emptying it.
  EXPECT_EQ("ab", StringExts::TrimStringFromStart("ab", 3));
  EXPECT_THROW(StringExts::TrimStringFromStart("ab", -1), Support::ArgumentOutOfRangeException);
}

TEST(StringExtsTests, ConvertFromURLReadsBase64AsUtf16LittleEndian) {
  // The bytes are 68 00 69 00 in hexadecimal, which make two little-endian units, "h" and "i".
  EXPECT_EQ("hi", StringExts::ConvertFromURL("aABpAA=="));
  EXPECT_EQ("h\xC3\xA9", StringExts::ConvertFromURL("aADpAA=="));
  // The bytes are 68 00 69; the last has no partner and becomes U+FFFD.
  EXPECT_EQ("h\xEF\xBF\xBD", StringExts::ConvertFromURL("aABp"));  // an odd last byte
  EXPECT_EQ("hi", StringExts::ConvertFromURL(" aABp\nAA== "));
  EXPECT_EQ("", StringExts::ConvertFromURL(""));
  // In turn: a length that is no multiple of four, a foreign character, padding before data, one
  // data character in a group, and padding alone.
  for (const char* bad : {"aABpAA=", "aA*pAA==", "aABp=AAA", "a===", "===="})
    EXPECT_THROW(StringExts::ConvertFromURL(bad), Support::FormatException) << bad;
}

TEST(StringExtsTests, IntSignIsPlusOneForZero) {
  EXPECT_EQ(1, Exts::IntExts::Sign(0));
  EXPECT_EQ(1, Exts::IntExts::Sign(7));
  EXPECT_EQ(-1, Exts::IntExts::Sign(-5));
  // The minimum has no positive counterpart in int32_t, so a sign computed by negation would
  // overflow here.
  EXPECT_EQ(-1, Exts::IntExts::Sign(std::numeric_limits<int32_t>::min()));
}

}  // namespace
