#include "External/Services/Utils/Runtime/persistence/JsonObjectScan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr size_t npos = std::string::npos;

std::string Padded(size_t spaces, const std::string& object) { return std::string(spaces, ' ') + object; }

// The block scan gives the byte scan's answer, also where strings, escapes and nesting cross the
// 64-byte blocks and where a backslash stands outside a string.
TEST(JsonObjectScan, TheBlockScanAgreesWithTheByteScan) {
  std::string longString = "{\"a\":\"" + std::string(150, 'x') + "}\\\"{" + std::string(70, '\\') + "\"}";
  std::vector<std::pair<std::string, size_t>> cases{
      {R"({"a":1})", 6},
      {R"({"b":"}\"xy"})", 12},
      {R"({"a":"x\\"})", 10},
      {R"({"c":[{}]})", 9},
      {longString, longString.size() - 1},
      {Padded(0, R"({\"a":"}"})"), 9},  // the backslash outside a string does not escape the quotation mark
      {Padded(0, R"({"a":"\)"), npos},
      {R"({"a":{"b":1})", npos},
      {"{", npos},
  };
  for (size_t shift : {0, 1, 30, 55, 62, 63, 64, 100}) {
    for (const auto& [object, end] : cases) {
      std::string text = std::string(shift, ' ') + object + std::string(shift % 7, ' ') + "}\"";
      size_t expected = end == npos ? JsonObjectScan::ObjectEndBytewise(text, shift) : shift + end;
      EXPECT_EQ(JsonObjectScan::ObjectEndBytewise(text, shift), expected) << shift << ": " << object;
      EXPECT_EQ(JsonObjectScan::ObjectEnd(text, shift), expected) << shift << ": " << object;
    }
  }
  for (size_t backslashes = 60; backslashes < 70; ++backslashes) {
    std::string text = "{\"" + std::string(backslashes, '\\') + "\"}\"}";
    EXPECT_EQ(JsonObjectScan::ObjectEnd(text, 0), JsonObjectScan::ObjectEndBytewise(text, 0)) << backslashes;
  }
}

}  // namespace
