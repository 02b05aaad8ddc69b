/*
 * Pins the texts that numbers, bools and composite patterns turn into. Text gives a value's
 * default form, FormatNumber applies one format to one number, and Format fills the braces of a
 * pattern. The expected digits depend on the argument's type, so the f suffix on a literal
 * matters: float defaults to seven significant digits, double to fifteen.
 */
#include "support/Format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "support/Exceptions.hpp"
#include "support/NumberText.hpp"

namespace {

using Support::Format;
using Support::FormatNumber;
using Support::Text;

// Plain notation holds for decimal exponents from -4 to 6, so 0.0001 and 1234567 stay plain while
// 1e-5 and 1e7 switch to an exponent of at least two digits. Trailing zeros are dropped, and
// negative zero loses its sign.
TEST(NumberTextTest, FloatsPrintSevenSignificantDigits) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {5.2f, "5.2"},
      {2.0f, "2"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {1234567.0f, "1234567"},
      {1e7f, "1E+07"},
      {123456789.0f, "1.234568E+08"},
      {1e-5f, "1E-05"},
      {0.0001f, "0.0001"},
      {-1.5e-7f, "-1.5E-07"},
      {0.1f, "0.1"},
      {3.4028235e38f, "3.402823E+38"},
      {20.214687f, "20.21469"},
      {9999999.5f, "1E+07"},        // the rounding carries into a new digit and so into the exponent
      {16777205.0f, "1.677721E+07"},  // an exact tie at the eighth digit rounds away from zero
      {-16777205.0f, "-1.677721E+07"},
      {0.125f, "0.125"},
      {-0.0f, "0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {INFINITY, "Infinity"},
      {-INFINITY, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.value), c.text) << c.text;
}

// The switch to an exponent moves with the digit count: 1e14 still fits fifteen digits, 1e15 does
// not. The sum 0.1 + 0.2 is really 0.30000000000000004, and fifteen digits round that to 0.3.
TEST(NumberTextTest, DoublesPrintFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1.99, "1.99"},
      {1.0 / 3.0, "0.333333333333333"},
      {0.1 + 0.2, "0.3"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1e-5, "1E-05"},
      {0.00012345, "0.00012345"},
      {2.5, "2.5"},
      {-0.0, "0"},
      {1.0000000000000002, "1"},
      {9007199254740985.0, "9.00719925474099E+15"},  // an exact tie rounds away from zero
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.value), c.text) << c.text;
}

TEST(NumberTextTest, GeneralFormatsWithoutDigitsAreTheDefaultAndLowerCaseGWritesALowerCaseE) {
  EXPECT_EQ(FormatNumber(123456789.0f, "G"), "1.234568E+08");
  EXPECT_EQ(FormatNumber(123456789.0f, "G0"), "1.234568E+08");
  EXPECT_EQ(FormatNumber(1.0 / 3.0, "G"), "0.333333333333333");
  EXPECT_EQ(FormatNumber(1.0 / 3.0, ""), Text(1.0 / 3.0));
  EXPECT_EQ(FormatNumber(123456789.0f, "g"), "1.234568e+08");
  EXPECT_EQ(FormatNumber(123456789.0f, "g7"), "1.234568e+08");
  EXPECT_EQ(FormatNumber(1e-5f, "g7"), "1e-05");
  EXPECT_EQ(Format("{0} {1:G} {2:g7}", 1e7f, 0.5f, 12.345678f), "1E+07 0.5 12.34568");
}

// Here the digits are as few as still identify the value, so 0.1 + 0.2 needs seventeen. Negative
// zero keeps its sign, unlike in Text. The notation limits differ too: 1e9 stays plain as a double
// but gets an exponent as a float.
TEST(NumberTextTest, ShortestTextsReadBackToTheSameValue) {
  const std::pair<double, const char*> doubles[] = {
      {2147483648.0, "2147483648"}, {0.1 + 0.2, "0.30000000000000004"}, {1e9, "1000000000"}, {1e17, "1E+17"},
      {1e-5, "1E-05"}, {-0.0, "-0"}, {5.2, "5.2"}, {123456789012345678.0, "1.2345678901234568E+17"}};
  for (const auto& [value, text] : doubles) EXPECT_EQ(text, Support::ShortestText(value)) << text;
  EXPECT_EQ("2.1474836E+09", Support::ShortestText(2147483648.0f));
  EXPECT_EQ("0.1", Support::ShortestText(0.1f));
  EXPECT_EQ("1E+09", Support::ShortestText(1e9f));
  EXPECT_EQ("16777216", Support::ShortestText(16777216.0f));
  EXPECT_EQ("NaN", Support::ShortestText(std::numeric_limits<float>::quiet_NaN()));
}

TEST(NumberTextTest, IntegersAndBools) {
  EXPECT_EQ(Text(true), "True");
  EXPECT_EQ(Text(false), "False");
  // The eight-bit integers are character types in C++, so these two catch a value printed as a
  // character.
  EXPECT_EQ(Text(int8_t{-5}), "-5");
  EXPECT_EQ(Text(uint8_t{200}), "200");
  EXPECT_EQ(Text(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(Text(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
}

TEST(FormatNumberTest, FormatsRoundHalfAwayFromZeroAfterCuttingToTypeDigits) {
  EXPECT_EQ(FormatNumber(0.125f, "F2"), "0.13");
  // The float nearest 0.35 is slightly below it, about 0.34999999. Cut to seven digits it is 0.35
  // again, a tie that rounds up to 0.4; rounding the stored value directly would give 0.3.
  EXPECT_EQ(FormatNumber(0.35f, "0.#"), "0.4");
  EXPECT_EQ(FormatNumber(2.5, "0"), "3");
  EXPECT_EQ(FormatNumber(-2.5, "0."), "-3");
  EXPECT_EQ(FormatNumber(1.0f, "0.#"), "1");
  EXPECT_EQ(FormatNumber(1.25f, "0.0"), "1.3");
  EXPECT_EQ(FormatNumber(1.5f, "F"), "1.50");
  // A result that rounds to zero drops the minus sign.
  EXPECT_EQ(FormatNumber(-0.001f, "F2"), "0.00");
  EXPECT_EQ(FormatNumber(999.996f, "F2"), "1000.00");
  EXPECT_EQ(FormatNumber(3.14159265, "F6"), "3.141593");
  EXPECT_EQ(FormatNumber(5, "F2"), "5.00");
  EXPECT_EQ(FormatNumber(0.5f, "F3"), "0.500");
}

TEST(FormatNumberTest, HexAndGeneral) {
  EXPECT_EQ(FormatNumber(255, "X2"), "FF");
  EXPECT_EQ(FormatNumber(10, "X2"), "0A");
  // The digits after X are a minimum width. A negative int shows its 32-bit two's complement, so
  // -1 takes eight digits.
  EXPECT_EQ(FormatNumber(-1, "X2"), "FFFFFFFF");
  EXPECT_EQ(FormatNumber(uint8_t{7}, "X2"), "07");
  EXPECT_EQ(FormatNumber(50.0f, "G7"), "50");
  EXPECT_EQ(FormatNumber(12.345678f, "G7"), "12.34568");
  EXPECT_EQ(FormatNumber(12345678.0f, "G7"), "1.234568E+07");
  EXPECT_EQ(FormatNumber(0.00001f, "G7"), "1E-05");
  EXPECT_THROW(FormatNumber(1.5f, "X2"), Support::FormatException);
  EXPECT_THROW(FormatNumber(1, "N2"), Support::FormatException);
}

// Within the type's digits, G rounds as the default does; beyond them the digits come from the
// exact stored value. The double 0.1 is about 0.10000000000000000555, so G15 gives 0.1, G17 ends
// in 1 and G20 shows the 555.
TEST(FormatNumberTest, GeneralBeyondTheTypesDigitsGivesTheValuesOwnDigits) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  for (Case c : {Case{0.1, "G17", "0.10000000000000001"}, Case{1.0 / 3.0, "G17", "0.33333333333333331"},
                 Case{1.0 / 3.0, "G16", "0.3333333333333333"}, Case{0.1, "G20", "0.10000000000000000555"},
                 Case{-2.0 / 3.0, "g17", "-0.66666666666666663"}, Case{123456789012345678.0, "G17", "1.2345678901234568E+17"},
                 Case{1e20, "G17", "1E+20"}, Case{1e-7, "g17", "9.9999999999999995e-08"}, Case{0.5, "G17", "0.5"},
                 Case{0.0, "G17", "0"}, Case{0.1, "G15", "0.1"}})
    EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
  EXPECT_EQ(FormatNumber(0.1f, "G9"), "0.100000001");
  EXPECT_EQ(FormatNumber(1.0f / 3.0f, "G8"), "0.33333334");
  EXPECT_EQ(FormatNumber(0.1f, "G7"), "0.1");
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "G17"), "Infinity");
  EXPECT_EQ(Format("{0:G17}", 0.1), "0.10000000000000001");
}

TEST(FormatTest, CompositePatterns) {
  EXPECT_EQ(Format("{0} @ {1}:{2}", "Main", "./a.cpp", 12), "Main @ ./a.cpp:12");
  EXPECT_EQ(Format("[{0} -> {1:F}]", 1.0f, 2.5f), "[1 -> 2.50]");
  EXPECT_EQ(Format("{0:X2}{1:X2}", 255, 1), "FF01");
  // Doubled braces are literal ones: the first two open braces give one, the third opens the item.
  EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
  EXPECT_EQ(Format("|{0,5}|{1,-4}|", 42, "ab"), "|   42|ab  |");
  EXPECT_EQ(Format("{1}{0}{1}", 'a' == 'a', 2), "2True2");
  EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, MalformedPatternsThrow) {
  // One argument is passed, so {1} points past the last one; the others are unclosed, unopened or
  // have no numeric index.
  for (const char* pattern : {"{", "}", "{0", "{x}", "{1}", "{0:F2", "a}b"})
    EXPECT_THROW(Format(pattern, 1), Support::FormatException) << pattern;
}

// Only the format is ignored; the width still counts, so cd is padded to four characters.
TEST(FormatTest, AFormatOnAValueThatTakesNoneIsIgnored) {
  EXPECT_EQ(Format("{0:F2}", "ab"), "ab");
  EXPECT_EQ(Format("{0:X2}|{1,4:0.#}", true, std::string("cd")), "True|  cd");
}

}  // namespace
