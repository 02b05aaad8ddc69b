/*
 * Checks the JSON helpers, which fill structs through their VisitFields functions, and the hash
 * combination that treats two values alike in either order. ParseJson is strict: it refuses
 * undeclared members and returns the error as a left value. JsonExts works on a node that is
 * already parsed, ignores undeclared members and throws on a wrong kind. LoadAndParseResource
 * takes its text from the world's content and then gives the same kind of result as ParseJson.
 */
#include "External/Services/Utils/Runtime/persistence/Utils.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "External/Services/Utils/Runtime/persistence/JsonExts.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Quillon::Services::Utils::JsonExts;
using Quillon::Services::Utils::Utils;

// The defaults are neither empty nor zero, so a member left alone can be told from one that was
// cleared.
struct App {
  std::string name = "default";
  int32_t rank = 3;
  std::vector<std::string> tags;
  // Self is a template parameter so that one function serves both const and mutable objects; the
  // strings are the JSON member names.
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("name", self.name);
    v("rank", self.rank);
    v("tags", self.tags);
  }
};

struct Listing {
  std::vector<App> apps;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("apps", self.apps);
  }
};

TEST(UtilsParseJson, UndeclaredMembersMalformedAndEmptyTextGiveLeft) {
  // In order: an undeclared member inside a list element, one at the top level, a string where a
  // number belongs, text that is cut off, no text, and a bare null.
  for (std::string_view text : {R"({"apps":[{"name":"a","rank":1,"tags":[],"icon":"x"}]})", R"({"other":1})",
                                R"({"apps":[{"rank":"1"}]})", R"({"apps":[)", "", "null"}) {
    auto result = Utils::ParseJson<Listing>(text);
    ASSERT_TRUE(result.isLeft()) << text;
    EXPECT_NE(nullptr, result.unsafeGetLeft().get()) << text;
  }
}

TEST(UtilsParseJson, MissingMembersKeepTheirDefaults) {
  auto result = Utils::ParseJson<Listing>(R"({"apps":[{"name":"a"},{"rank":9,"tags":["t"]}]})");
  ASSERT_TRUE(result.isRight());
  const auto& apps = result.unsafeGetRight().apps;
  ASSERT_EQ(2u, apps.size());
  EXPECT_EQ("a", apps[0].name);
  EXPECT_EQ(3, apps[0].rank);
  EXPECT_EQ("default", apps[1].name);
  EXPECT_EQ(std::vector<std::string>{"t"}, apps[1].tags);
}

using UtilsResourceTest = Engine::Testing::WorldTest;

TEST_F(UtilsResourceTest, LoadAndParseResourceReadsTheTextOrThrowsWhenMissing) {
  // Content paths carry the Resources folder and the extension, while the loader is given the path
  // without either.
  Engine::Content::current().AddFile("Resources/Data/MoreAppsData.json", R"({"apps":[{"name":"n"}]})");
  Engine::Content::current().AddFile("Resources/Data/Bad.json", R"({"apps":1})");
  auto read = Utils::LoadAndParseResource<Listing>("Data/MoreAppsData");
  ASSERT_TRUE(read.isRight());
  EXPECT_EQ("n", read.unsafeGetRight().apps.at(0).name);
  // Text that exists but does not fit the struct comes back as left; the exception is for a
  // missing resource.
  EXPECT_TRUE(Utils::LoadAndParseResource<Listing>("Data/Bad").isLeft());
  try {
    (void)Utils::LoadAndParseResource<Listing>("Data/None");
    FAIL() << "no exception";
  } catch (const Support::InvalidOperationException& e) {
    EXPECT_EQ("Resource not found: Data/None", e.Message());
  }
}

TEST(UtilsHash, CombinesIgnoringOrderWithTheGreatestHashLast) {
  EXPECT_EQ(Utils::HashCodeCombineIgnoreOrder(1, 2), Utils::HashCodeCombineIgnoreOrder(2, 1));
  // With two values the greater hash goes in first, so 1 and 2 in either order give HashCombine(2,
  // 1).
  EXPECT_EQ(Support::HashCombine(2, 1), Utils::HashCodeCombineIgnoreOrder(1, 2));
  EXPECT_EQ(Support::HashCombine(5, 1, 10), Utils::HashCodeCombineIgnoreOrder(10, 5, 1));
  EXPECT_EQ(Utils::HashCodeCombineIgnoreOrder(std::string("a"), 7), Utils::HashCodeCombineIgnoreOrder(7, std::string("a")));
  EXPECT_EQ(Support::HashCombine(1, 2, 3), Utils::HashCodeCombineIgnoreOrder(2, 1, 3));
  // A null pointer is refused and not hashed as zero.
  EXPECT_THROW(Utils::HashCodeCombineIgnoreOrder(std::shared_ptr<int>(), 1), Support::ArgumentNullException);
}

TEST(JsonExtsTest, ConvertsANodeLenientlyAndThrowsOnWrongKinds) {
  // The member "extra" is not declared in App; ParseJson would refuse it, these conversions pass
  // over it.
  auto node = nlohmann::json::parse(R"({"name":"x","extra":true})");
  EXPECT_EQ("x", JsonExts::ToObjectFaster<App>(node).name);
  EXPECT_EQ(3, JsonExts::ToObjectFasterComplex<App>(node).rank);
  EXPECT_THROW(JsonExts::ToObjectFaster<App>(nlohmann::json::parse(R"({"rank":"high"})")), Engine::Json::JsonError);
}

}  // namespace
