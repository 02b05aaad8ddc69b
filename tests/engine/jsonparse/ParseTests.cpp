/*
 * Covers what Json::Parse refuses and the byte position it reports: syntax errors, nesting beyond
 * kMaxDepth and NUL bytes. A result holds either a document or a failure, so the tests look at
 * ok() before they read one of them.
 */
#include "engine/jsonparse/Parse.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace Engine {
namespace {

TEST(JsonParse, BadTextNamesTheBytePosition) {
  struct Case {
    std::string_view text;
    size_t position;
  };
  // A text that ends too early is reported at its length, as "[1,2" at 4. A second root value is
  // an error too, so "1 2" fails at the 2.
  for (auto [text, position] : std::array<Case, 4>{{{R"({"a":1,})", 7}, {"[1,2", 4}, {"", 0}, {"1 2", 2}}}) {
    auto result = Json::Parse(text);
    ASSERT_FALSE(result.ok()) << text;
    EXPECT_EQ(position, result.failure().position) << text << ": " << result.failure().message;
  }
  auto good = Json::Parse(R"({"a":[1,2.5,"x"]})");
  ASSERT_TRUE(good.ok());
  EXPECT_EQ(2.5, good.document()["a"][1].get<double>());
}

TEST(JsonParse, RefusesDeepNesting) {
  // Tests both sides of the limit: kMaxDepth + 1 arrays are refused and exactly kMaxDepth are
  // accepted.
  std::string deep(Json::kMaxDepth + 1, '[');
  deep += std::string(Json::kMaxDepth + 1, ']');
  EXPECT_FALSE(Json::Parse(deep).ok());
  std::string fine(Json::kMaxDepth, '[');
  fine += std::string(Json::kMaxDepth, ']');
  EXPECT_TRUE(Json::Parse(fine).ok());
}

TEST(JsonParse, RefusesATextHoldingANulByteWherever) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    size_t position;
  };
  // The s suffix keeps the bytes after the NUL, which a plain literal turned into a string would
  // lose. The NUL is refused between values, alone, inside a string and after a complete value.
  for (const Case& c : {Case{"123\0abc"s, 3}, Case{"\0"s, 0}, Case{"{\"a\":\"x\0y\"}"s, 7}, Case{"[1]\0"s, 3}}) {
    auto result = Json::Parse(c.text);
    ASSERT_FALSE(result.ok()) << c.position;
    EXPECT_EQ(c.position, result.failure().position);
    EXPECT_EQ("JSON text holds a NUL byte", result.failure().message);
    // The other two entry points refuse the same texts, each in its own way: ParseOrdered with a
    // failed result, ParseOrDiscarded with a discarded value.
    EXPECT_FALSE(Json::ParseOrdered(c.text).ok());
    EXPECT_TRUE(Json::ParseOrDiscarded(c.text).is_discarded());
  }
  EXPECT_EQ(123, Json::ParseOrDiscarded("123").get<int>());
}

}  // namespace
}  // namespace Engine
