/*
 * Covers the pull tokenizer: which tokens it gives, where it stands after each one, and where it
 * reports an error. The caller loops on Read, which returns false at the end and throws a
 * JsonError on bad syntax, and after each successful Read takes the type, depth and value from the
 * reader. AllTokens gathers these into a list for comparison.
 */
#include "engine/json/Tokenizer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonError.hpp"

namespace Engine::Json {
namespace {

struct Token {
  TokenType type;
  int32_t depth;
  std::string value;
  friend bool operator==(const Token&, const Token&) = default;
  // Lets a failed comparison print its tokens readably, for example the name a at depth 1 as its
  // type number followed by "@1:a".
  friend std::ostream& operator<<(std::ostream& out, const Token& t) {
    return out << static_cast<int32_t>(t.type) << "@" << t.depth << ":" << t.value;
  }
};

// Type, depth and value describe the current token only, so they are collected before the next
// Read moves on.
std::vector<Token> AllTokens(std::string_view text) {
  Tokenizer reader(text);
  std::vector<Token> tokens;
  while (reader.Read()) tokens.push_back({reader.tokenType(), reader.depth(), reader.value()});
  return tokens;
}

TEST(Tokenizer, GivesEveryTokenWithItsDepthAndValue) {
  using T = TokenType;
  // A bracket has the depth of what surrounds it, so a container's start and end match, and its
  // contents are one deeper. A member's value has the same depth as its name. Numbers keep their
  // source spelling, as in -2.5e3, while escapes in strings are decoded. Reading ends with the
  // root value, so the trailing text gives neither a token nor an error.
  EXPECT_EQ(AllTokens(R"({"a": [1, -2.5e3, {"b": null}], "c\u00e9\n": true, "d": {}} trailing junk)"),
            (std::vector<Token>{{T::StartObject, 0, ""},
                                {T::PropertyName, 1, "a"},
                                {T::StartArray, 1, ""},
                                {T::Number, 2, "1"},
                                {T::Number, 2, "-2.5e3"},
                                {T::StartObject, 2, ""},
                                {T::PropertyName, 3, "b"},
                                {T::Null, 3, ""},
                                {T::EndObject, 2, ""},
                                {T::EndArray, 1, ""},
                                {T::PropertyName, 1, "c\xC3\xA9\n"},
                                {T::Boolean, 1, "true"},
                                {T::PropertyName, 1, "d"},
                                {T::StartObject, 1, ""},
                                {T::EndObject, 1, ""},
                                {T::EndObject, 0, ""}}));
  // The surrogate pair joins into one code point, 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which
  // takes four bytes in UTF-8.
  EXPECT_EQ(AllTokens(R"("\ud83d\ude00")"), (std::vector<Token>{{T::String, 0, "\xF0\x9F\x98\x80"}}));
  EXPECT_EQ(AllTokens("[]"), (std::vector<Token>{{T::StartArray, 0, ""}, {T::EndArray, 0, ""}}));
}

TEST(Tokenizer, StopsRightAfterTheOpeningBracketWithItsLineAndPosition) {
  std::string text = "{\n  \"items\": [ {\"x\": 1} ]\n}";
  Tokenizer reader(text);
  while (reader.Read() && reader.tokenType() != TokenType::StartArray) {}
  // Lines count from 1. The bracket is byte 13, so the offset right after it is 14, and the second
  // line starts at offset 2, which gives the line position 14 - 2 = 12.
  EXPECT_EQ(reader.lineNumber(), 2);
  EXPECT_EQ(reader.linePosition(), 12);
  EXPECT_EQ(reader.offset(), 14u);
  EXPECT_EQ(text[reader.offset() - 1], '[');
}

TEST(Tokenizer, ReportsSyntaxErrorsWithTheirByteOffset) {
  struct Case {
    std::string text;
    size_t position;
  };
  for (const Case& c : std::vector<Case>{{"{\"a\" 1}", 5},
                                         {"{\"a\": 1,}", 8},
                                         {"[1 2]", 3},
                                         {"[01]", 2},
                                         {"{\"a\": tru}", 6},
                                         {"{\"a\": \"x", 8},
                                         {"[\"\\q\"]", 3},
                                         {"[\"\\u12g4\"]", 4},
                                         {"[\"\\u12", 4},
                                         {"[1,", 3},
                                         {"]", 0},
                                         {"{\"a\": [}", 7},
                                         {"\"a\tb\"", 2},
                                         {"", 0}}) {
    Tokenizer reader(c.text);
    try {
      // The tokens before the error are read normally, so the loop is needed to reach it. Leaving
      // the loop without an exception counts as a failure.
      while (reader.Read()) {}
      ADD_FAILURE() << c.text;
    } catch (const JsonError& error) {
      EXPECT_EQ(error.position(), c.position) << c.text << ": " << error.Message();
    }
  }
}

}  // namespace
}  // namespace Engine::Json
