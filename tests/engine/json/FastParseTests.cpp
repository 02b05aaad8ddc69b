/*
 * Holds FastParse and FastParseInto to the behaviour of Parse, which serves as the reference. Each
 * text goes through both parsers, and either the documents or the failures, with position and
 * message, must agree. The second test keeps one document across all its texts, so the order of
 * that list is part of the test.
 */
#include "engine/json/FastParse.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Engine::Json {
namespace {

TEST(FastParse, GivesParsesDocumentAndFailureForEveryText) {
  // 600 nested arrays go past the depth that Parse accepts, so this text compares the failures for
  // nesting.
  std::string deep(600, '[');
  deep += std::string(600, ']');
  std::string large = "[";
  // Builds ["0","1",...,"99999"], with a comma before each string but the first. That makes
  // 788,891 bytes, far larger than the other texts.
  for (int32_t i = 0; i < 100000; ++i) large += (i ? ",\"" : "\"") + std::to_string(i) + "\"";
  large += "]";
  for (const std::string& text : std::vector<std::string>{
           R"({"a":1,"b":-2,"c":18446744073709551615,"d":1.5e3,"e":"x\u00e9\"","f":[true,false,null],"g":{}})",
           R"({"same":1,"other":2,"same":3})", R"([123456789012345678901234567890])", R"({"a":[1,2)", R"({"a" 1})",
           "\"\xff\"", "", "  7  ", deep, large, std::string("123\0abc", 7), std::string("[1] \0", 5),
           std::string("\"x\0y\"", 5)}) {
    ParseResult expected = Parse(text);
    ParseResult fast = FastParse(text);
    ASSERT_EQ(fast.ok(), expected.ok()) << text.substr(0, 80);
    if (expected.ok()) {
      EXPECT_EQ(fast.document(), expected.document()) << text.substr(0, 80);
      // nlohmann's equality takes 1 and 1.0 as equal, but they dump as "1" and "1.0", so the dump
      // also catches a number stored as the wrong kind.
      EXPECT_EQ(fast.document().dump(), expected.document().dump());
    } else {
      EXPECT_EQ(fast.failure().position, expected.failure().position) << text.substr(0, 80);
      EXPECT_EQ(fast.failure().message, expected.failure().message);
    }
  }
}

TEST(FastParse, IntoOneDocumentGivesEachTextsOwnValueWhateverCameBefore) {
  // Declared outside the loop so that each parse starts from what the previous text left. The
  // member a, for one, goes from a long string to a short one, and later texts turn it into
  // numbers, an array and an object.
  nlohmann::json document;
  for (const std::string& text : std::vector<std::string>{
           R"({"a":"long enough to leave the small buffer","b":[1,2,3],"c":{"x":1,"y":2}})",
           R"({"a":"short","b":[4],"c":{"x":3,"y":4}})", R"({"b":[true,"s",{"k":null}],"d":1.5})",
           R"({"a":1,"a":2})", R"({"id":1,"name":"n"})", R"({"id":3,"id":{"x":[{}]}})", R"({"c":"now a string","b":{}})", R"({"a":[123456789012345678901234567890]})",
           R"({"a":1,)", R"([{"same":1,"other":2,"same":3},"x",-7])", R"({"a":{"a":{"a":[[],[{}]]}}})", "3"}) {
    ParseResult expected = Parse(text);
    std::optional<ParseFailure> failure = FastParseInto(text, document);
    ASSERT_EQ(!failure, expected.ok()) << text;
    if (failure) {
      EXPECT_EQ(failure->position, expected.failure().position) << text;
      EXPECT_EQ(failure->message, expected.failure().message);
      // A failed parse must not leave the previous text's value, or part of the new one, in the
      // document.
      EXPECT_TRUE(document.is_null());
    } else {
      EXPECT_EQ(document.dump(), expected.document().dump()) << text;
    }
  }
}

}  // namespace
}  // namespace Engine::Json
