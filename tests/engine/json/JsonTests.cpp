/*
 * Covers conversion from JSON to listed types: defaults, strict and lenient reading, the paths
 * named in faults, and the depth limit. ParseAs goes from text to object in one step, while
 * ToObject and Read start from a parsed node. ToObject throws a JsonError when a value does not
 * fit, whereas Read returns the fault as an optional string. The sample records carry defaults
 * that differ from zero or empty where a test must tell a missing member from one that was read.
 */
#include "engine/json/Json.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/EnumTraits.hpp"

namespace Engine::JsonSamples {

enum class Colour : int32_t { Red = 0, Green = 1 };

}  // namespace Engine::JsonSamples

// Gives the enum its names for reading text such as "Green". The specialization must stand before
// the first use that would instantiate the primary template for Colour.
template <>
struct Support::EnumTraits<Engine::JsonSamples::Colour> {
  static constexpr std::string_view fullName = "Samples.Colour";
  static constexpr std::array<std::pair<Engine::JsonSamples::Colour, std::string_view>, 2> members{
      {{Engine::JsonSamples::Colour::Red, "Red"}, {Engine::JsonSamples::Colour::Green, "Green"}}};
};

namespace Engine::JsonSamples {
namespace {

struct Inner {
  // Not zero, so that an empty object in items shows that the default was kept.
  int32_t count = 7;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("count", self.count);
  }
};

struct Record {
  std::string name = "none";
  int64_t big = 0;
  double ratio = 0;
  Colour colour = Colour::Red;
  std::vector<Inner> items;
  std::optional<Inner> extra;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("name", self.name);
    v("big", self.big);
    v("ratio", self.ratio);
    v("colour", self.colour);
    v("items", self.items);
    v("extra", self.extra);
  }
};

TEST(JsonRead, StrictReadsDeclaredMembersAndKeepsDefaultsOfMissingOnes) {
  // 9007199254740993 is 2^53 + 1 and would be rounded if it passed through a double. The ratio is
  // written as an integer yet fills a double, and null leaves the optional empty.
  auto record = Json::ParseAs<Record>(
      R"({"big":9007199254740993,"ratio":2,"colour":"Green","items":[{"count":1},{}],"extra":null})",
      Json::ReadMode::Strict);
  EXPECT_EQ("none", record.name);
  EXPECT_EQ(9007199254740993, record.big);
  EXPECT_EQ(2.0, record.ratio);
  EXPECT_EQ(Colour::Green, record.colour);
  ASSERT_EQ(2u, record.items.size());
  EXPECT_EQ(1, record.items[0].count);
  EXPECT_EQ(7, record.items[1].count);
  EXPECT_FALSE(record.extra.has_value());
  EXPECT_EQ(Colour::Green, Json::ParseAs<Record>(R"({"colour":1})", Json::ReadMode::Strict).colour);
}

TEST(JsonRead, StrictRefusesWhatDoesNotFit) {
  // 1.0 is refused for an integer member although its value is whole, and 18446744073709551615 is
  // 2^64 - 1, above the int64_t range. A colour must be one of the enum's names or numbers, so
  // "Blue" and 5 both fail.
  for (std::string_view text : {R"({"unknown":1})", R"({"items":[{"count":1,"more":2}]})",
                                R"({"extra":{"count":1,"x":0}})", R"({"big":1.0})", R"({"big":"1"})",
                                R"({"colour":"Blue"})", R"({"colour":5})", R"({"items":{}})", R"({"name":3})",
                                R"([1])", R"({"big":18446744073709551615})"}) {
    EXPECT_THROW(Json::ParseAs<Record>(text, Json::ReadMode::Strict), Json::JsonError) << text;
  }
}

TEST(JsonRead, LenientIgnoresUnknownMembersButNotWrongKinds) {
  auto parsed = Json::Parse(R"({"name":"n","unknown":{"deep":1},"items":[{"count":2,"more":0}]})");
  ASSERT_TRUE(parsed.ok());
  // No mode is passed, and the unknown members are ignored, so the default is lenient.
  auto record = Json::ToObject<Record>(parsed.document());
  EXPECT_EQ("n", record.name);
  EXPECT_EQ(2, record.items.at(0).count);
  // The same document gives a fault in strict mode, which shows that the unknown members alone
  // make the difference.
  EXPECT_TRUE(Json::Read(parsed.document(), record, Json::ReadMode::Strict).has_value());

  auto wrong = Json::Parse(R"({"items":[{"count":2.5}]})");
  auto fault = Json::Read(wrong.document(), record, Json::ReadMode::Lenient);
  ASSERT_TRUE(fault.has_value());
  // The fault names the path to the value, with the list index, not just the member's name.
  EXPECT_NE(std::string::npos, fault->find("items[0].count")) << *fault;
}

TEST(JsonRead, ConvertsPlainValuesToo) {
  auto parsed = Json::Parse("[1,2,3]");
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), Json::ToObject<std::vector<int32_t>>(parsed.document()));
  // -1 has no uint32_t value and must not wrap to 4294967295.
  EXPECT_THROW(Json::ToObject<std::vector<uint32_t>>(Json::Parse("[-1]").document()), Json::JsonError);
}

// A record that holds itself: its depth is that of the data.
struct Tree {
  std::vector<Tree> children;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("children", self.children);
  }
};

// Builds from the innermost object outwards in a loop. Moving node into its new parent avoids
// copying the whole subtree at each level, which would make 10,000 levels quadratic.
nlohmann::json NestedTree(int32_t levels) {
  nlohmann::json node = nlohmann::json::object();
  for (int32_t i = 0; i < levels; ++i) node = nlohmann::json{{"children", nlohmann::json::array({std::move(node)})}};
  return node;
}

TEST(JsonRead, NodesDeeperThanTheParserAllowsAreFaultsNotADeepWalk) {
  // Each level adds a member and an element; 255 levels are as deep as parsed text can go.
  Tree tree;
  EXPECT_FALSE(Json::Read(Json::Parse(NestedTree(255).dump()).document(), tree, Json::ReadMode::Strict).has_value());
  // This node is 2 * 10,000 + 1 containers deep and never passes through the parser, so Read has
  // to enforce the limit itself, in lenient mode too.
  auto fault = Json::Read(NestedTree(10'000), tree, Json::ReadMode::Lenient);
  ASSERT_TRUE(fault.has_value());
  EXPECT_NE(std::string::npos, fault->find("is nested deeper than 512 levels.")) << *fault;
  // Position 0 means the message starts with the path, counted from the outermost member.
  EXPECT_EQ(0u, fault->find("The member 'children[0].children[0]")) << *fault;
}

}  // namespace
}  // namespace Engine::JsonSamples
