/*
 * Checks how a feed's language table is cut down to the rows whose keys were asked for. The text
 * is taken from Base64 to UTF-16 to JSON, and a failure on that way gives no result and logs an
 * error. Unusable single rows are dropped without failing the whole table.
 */
#include "External/Services/Moreapps/Runtime/MoreAppsLanguages.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/testing/WorldTest.hpp"
#include "tests/External/Services/Moreapps/Runtime/MoreAppsTestSupport.hpp"

namespace {

using MoreAppsTesting::Base64;
using MoreAppsTesting::LanguagesOf;

using MoreAppsLanguagesTest = Engine::Testing::WorldTest;

TEST_F(MoreAppsLanguagesTest, KeepsOnlyTheRowsOfTheKeysAsked) {
  const std::string languages = LanguagesOf({{{"Key", "a"}, {"English", "A"}, {"German", "\u00c4"}},
                                             {{"Key", "b"}, {"English", "B"}},
                                             {{"English", "no key"}},
                                             "not a row",
                                             {{"Key", 3}}});
  // "c" has no row, which is no error: the result simply holds the row of "a", with all its
  // languages.
  const auto selected = MoreAppsLanguages::Select(languages, {"a", "c"});
  ASSERT_TRUE(selected);
  EXPECT_EQ(nlohmann::json::parse(R"({"Languages":[{"Key":"a","English":"A","German":"\u00c4"}]})"),
            nlohmann::json::parse(*selected));
}

TEST_F(MoreAppsLanguagesTest, TextThatIsNoBase64OrNoUtf16TableGivesNoneWithAnError) {
  struct Case {
    std::string languages;
    std::string error;
  };
  const std::string table = nlohmann::json{{"Languages", nlohmann::json::array()}}.dump();
  std::string utf16;
  // Adding a zero byte after each character gives UTF-16 little-endian, which is right only
  // because the table is plain ASCII.
  for (char c : table) utf16 += std::string{c, '\0'};
  // The table has 16 characters, so 32 bytes as UTF-16, and the added "x" makes 33. The last case
  // is well-formed UTF-16 but holds a JSON array where an object is needed.
  for (const Case& c : std::vector<Case>{
           {"%%%", "is not Base64"},
           {Base64(table), "holds no UTF-16 language table"},          // UTF-8, not UTF-16
           {Base64(utf16 + "x"), "holds no UTF-16 language table"},    // an odd byte
           {Base64(std::string("[\0]\0", 4)), "holds no UTF-16 language table"},
       }) {
    ExpectConsoleError(c.error);
    EXPECT_EQ(std::nullopt, MoreAppsLanguages::Select(c.languages, {"a"})) << c.languages;
  }
  EXPECT_TRUE(MoreAppsLanguages::Select(Base64(utf16), {"a"})) << "the same table as UTF-16 is read";
}

}  // namespace
