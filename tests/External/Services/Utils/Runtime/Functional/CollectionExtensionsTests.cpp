/*
 * Exercises helpers that work over several kinds of sequence: joining items into text, finding the
 * first match and building a JSON array. The inputs range from vectors to the support sequence and
 * dictionary types, and the cases centre on empty input, absent references and the order in which
 * items are visited.
 */
#include "External/Services/Utils/Runtime/Functional/CollectionExtensions.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/CollectionExtensions.Json.hpp"
#include "External/Services/Utils/Runtime/LogT.hpp"
#include "support/Dictionary.hpp"
#include "support/Seq.hpp"

namespace {

namespace Extensions = Quillon::Services::Collections::Extensions;
using Quillon::Services::Functional::Option;

TEST(CollectionExtensionsTests, MkStrPutsSeparatorsOnlyBetweenItems) {
  struct Case {
    std::vector<int> items;
    const char* separator;
    const char* start;
    const char* end;
    std::string text;
  };
  // Start and end are written even when there are no items, so an empty list with brackets gives
  // []. The separator goes between neighbours only: three items get two separators.
  const std::vector<Case> cases = {
      {{}, ", ", "", "", ""},         {{}, ", ", "[", "]", "[]"},
      {{7}, ", ", "", "", "7"},       {{1, 2, 3}, ", ", "[", "]", "[1, 2, 3]"},
      {{1, 2, 3}, "", "", "", "123"},
  };
  for (const auto& c : cases) EXPECT_EQ(Extensions::MkStr(c.items, c.separator, c.start, c.end), c.text);
}

TEST(CollectionExtensionsTests, MkStrWritesEachItemsTextAndNothingForAnAbsentOne) {
  std::vector<std::shared_ptr<std::string>> refs;
  EXPECT_EQ(Extensions::MkStr(std::vector<std::string>{"a", "b"}, "|"), "a|b");
  EXPECT_EQ(Extensions::MkStr(std::vector<LogT>{LogT::Info, LogT::Error}, ","), "Info,Error");
  EXPECT_EQ(Extensions::MkStr(std::vector<float>{1.5f, 2.0f}, " "), "1.5 2");
  // An Option that is None still prints its own text, unlike a null reference, which prints
  // nothing.
  EXPECT_EQ(Extensions::MkStr(std::vector<Option<int>>{Option<int>::Some(1), Option<int>::None}, ", "),
            "Some(1), None");
  EXPECT_EQ(Extensions::MkStr(Support::Seq<int>::Of({4, 5}), "-"), "4-5");
}

// Gives MkStr an item type whose text comes from ToString, reached through a shared_ptr that may
// be null.
struct Named {
  std::string name;
  std::string ToString() const { return name; }
};

TEST(CollectionExtensionsTests, AnAbsentItemKeepsItsSeparators) {
  // The null item adds empty text but still counts as a position: "a", separator, nothing,
  // separator, "b" gives "a, , b".
  std::vector<std::shared_ptr<Named>> items{std::make_shared<Named>(Named{"a"}), nullptr,
                                            std::make_shared<Named>(Named{"b"})};
  EXPECT_EQ(Extensions::MkStr(items, ", "), "a, , b");
}

TEST(CollectionExtensionsTests, MkStrOfPairsWritesKeyArrowValue) {
  std::vector<std::pair<int, std::string>> one{{1, "x"}};
  EXPECT_EQ(Extensions::MkStr(one, ", "), "1->x");
  Support::Dictionary<std::string, int> map;
  map.Add("a", 1);
  map.Add("b", 2);
  EXPECT_EQ(Extensions::MkStr(map, ", ", "{", "}"), "{a->1, b->2}");
}

TEST(CollectionExtensionsTests, FirstOptStopsAtTheFirstMatch) {
  std::vector<int> calls;
  // The comma operator records the value first and then returns the test result, so calls shows
  // exactly which items were asked about. For 1, 2, 3 it ends as 1, 2, because 2 matches and 3 is
  // not visited.
  auto predicate = [&](int v) { return calls.push_back(v), v >= 2; };
  EXPECT_EQ(Extensions::FirstOpt(std::vector<int>{}, predicate), Option<int>::None);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Extensions::FirstOpt(std::vector<int>{1, 2, 3}, predicate), Option<int>::Some(2));
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  // A match is reported by Some even if the matched item is null, so callers can tell a null that
  // was found from no match at all.
  std::vector<std::shared_ptr<int>> refs{nullptr};
  auto found = Extensions::FirstOpt(refs, [](const std::shared_ptr<int>&) { return true; });
  EXPECT_TRUE(found.isSome()) << "Some even of an absent reference";
}

TEST(CollectionExtensionsTests, ToJsonArrayConvertsEachItemInOrder) {
  // Empty input must give an empty JSON array; a default-constructed json value is null and would
  // not compare equal.
  EXPECT_EQ(Extensions::ToJsonArray(std::vector<int>{}, [](int v) { return nlohmann::json(v); }),
            nlohmann::json::array());
  auto array = Extensions::ToJsonArray(std::vector<int>{3, 1}, [](int v) { return nlohmann::json{{"v", v}}; });
  EXPECT_EQ(array.dump(), R"([{"v":3},{"v":1}])");
}

}  // namespace
