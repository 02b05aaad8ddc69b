#include "support/Format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/Exceptions.hpp"

namespace {

using Support::Format;
using Support::FormatNumber;
using Support::Text;

TEST(NumberTextTest, FloatsPrintInShortestRoundTripForm) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {5.2f, "5.2"},        {2.0f, "2"},          {1e8f, "100000000"}, {1e9f, "1E+09"},
      {1e-5f, "1E-05"},     {0.0001f, "0.0001"},  {123456789.0f, "123456790"},
      {-0.0f, "-0"},        {0.1f, "0.1"},        {-1.5e-7f, "-1.5E-07"}, {3.4028235e38f, "3.4028235E+38"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"}, {INFINITY, "Infinity"}, {-INFINITY, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.value), c.text) << c.text;
}

TEST(NumberTextTest, DoublesUseSeventeenDigitThreshold) {
  EXPECT_EQ(Text(1.99), "1.99");
  EXPECT_EQ(Text(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(Text(1e16), "10000000000000000");
  EXPECT_EQ(Text(1e17), "1E+17");
  EXPECT_EQ(Text(1e-5), "1E-05");
}

TEST(NumberTextTest, IntegersAndBools) {
  EXPECT_EQ(Text(true), "True");
  EXPECT_EQ(Text(false), "False");
  EXPECT_EQ(Text(int8_t{-5}), "-5");
  EXPECT_EQ(Text(uint8_t{200}), "200");
  EXPECT_EQ(Text(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(Text(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

TEST(FormatNumberTest, FormatsRoundHalfAwayFromZeroAfterCuttingToTypeDigits) {
  EXPECT_EQ(FormatNumber(0.125f, "F2"), "0.13");
  EXPECT_EQ(FormatNumber(0.35f, "0.#"), "0.4");
  EXPECT_EQ(FormatNumber(2.5, "0"), "3");
  EXPECT_EQ(FormatNumber(-2.5, "0."), "-3");
  EXPECT_EQ(FormatNumber(1.0f, "0.#"), "1");
  EXPECT_EQ(FormatNumber(1.25f, "0.0"), "1.3");
  EXPECT_EQ(FormatNumber(1.5f, "F"), "1.50");
  EXPECT_EQ(FormatNumber(-0.001f, "F2"), "0.00");
  EXPECT_EQ(FormatNumber(999.996f, "F2"), "1000.00");
  EXPECT_EQ(FormatNumber(3.14159265, "F6"), "3.141593");
  EXPECT_EQ(FormatNumber(5, "F2"), "5.00");
  EXPECT_EQ(FormatNumber(0.5f, "F3"), "0.500");
}

TEST(FormatNumberTest, HexAndGeneral) {
  EXPECT_EQ(FormatNumber(255, "X2"), "FF");
  EXPECT_EQ(FormatNumber(10, "X2"), "0A");
  EXPECT_EQ(FormatNumber(-1, "X2"), "FFFFFFFF");
  EXPECT_EQ(FormatNumber(uint8_t{7}, "X2"), "07");
  EXPECT_EQ(FormatNumber(50.0f, "G7"), "50");
  EXPECT_EQ(FormatNumber(12.345678f, "G7"), "12.34568");
  EXPECT_EQ(FormatNumber(12345678.0f, "G7"), "1.234568E+07");
  EXPECT_EQ(FormatNumber(0.00001f, "G7"), "1E-05");
  EXPECT_THROW(FormatNumber(1.5f, "X2"), Support::FormatException);
  EXPECT_THROW(FormatNumber(1, "N2"), Support::FormatException);
}

TEST(FormatTest, CompositePatterns) {
  EXPECT_EQ(Format("{0} @ {1}:{2}", "Main", "./a.cpp", 12), "Main @ ./a.cpp:12");
  EXPECT_EQ(Format("[{0} -> {1:F}]", 1.0f, 2.5f), "[1 -> 2.50]");
  EXPECT_EQ(Format("{0:X2}{1:X2}", 255, 1), "FF01");
  EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
  EXPECT_EQ(Format("|{0,5}|{1,-4}|", 42, "ab"), "|   42|ab  |");
  EXPECT_EQ(Format("{1}{0}{1}", 'a' == 'a', 2), "2True2");
  EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, MalformedPatternsThrow) {
  for (const char* pattern : {"{", "}", "{0", "{x}", "{1}", "{0:F2", "a}b"})
    EXPECT_THROW(Format(pattern, 1), Support::FormatException) << pattern;
  EXPECT_THROW(Format("{0:F2}", "text"), Support::FormatException);
}

}  // namespace
