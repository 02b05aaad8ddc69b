/*
 * Checks the limits and the warnings of JsonFieldReader: how deep it follows nested values, how it
 * names a field in a message, and which numbers it takes for an enum. Most tests go through
 * JsonUtility::FromJson, while one builds the reader directly to give it a source name and a path
 * prefix. The fixture captures the console, and the tests look there for the expected warnings.
 */
#include "engine/data/JsonFieldReader.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.hpp"
#include "engine/data/JsonUtility.hpp"
#include "support/EnumTraits.hpp"
#include "tests/engine/data/StoredSamples.hpp"

namespace Engine::Samples {
enum class Facing : int32_t { Away = -1, Front = 0 };
}  // namespace Engine::Samples

// Stands outside Engine::Samples because an explicit specialization has to be declared in a scope
// that encloses its primary template.
template <>
struct Support::EnumTraits<Engine::Samples::Facing> {
  static constexpr std::string_view fullName = "Samples.Facing";
  static constexpr std::array<std::pair<Engine::Samples::Facing, std::string_view>, 2> members{
      {{Engine::Samples::Facing::Away, "Away"}, {Engine::Samples::Facing::Front, "Front"}}};
};

namespace Engine::Samples {
namespace {

using JsonFieldReaderTest = DataTest;

// An optional action whose "then" list holds one action, `levels` times.
std::string NestedActions(int32_t levels) {
  std::string text = R"({"_isSome": true, "_value": )";
  for (int32_t i = 0; i < levels; ++i) text += R"({"$type": "PlaySound", "volume": 0.5, "then": [)";
  for (int32_t i = 0; i < levels; ++i) text += "]}";
  return text + "}";
}

// Follows the first element of each list and stops at an empty list, a null or another type, so it
// counts the actions that were really built.
int32_t LevelsRead(const SerializedOptionReference<IGameAction>& stored) {
  int32_t levels = 0;
  for (auto* action = dynamic_cast<PlaySound*>(stored._value.get()); action;
       action = action->then.empty() ? nullptr : dynamic_cast<PlaySound*>(action->then.front().get()))
    ++levels;
  return levels;
}

TEST_F(JsonFieldReaderTest, SelfNestedValuesStopAtTheDepthLimitWithOneWarning) {
  // 255 actions nest 511 levels of JSON, the deepest text the parser takes (deeper is a parse error).
  EXPECT_THROW(JsonUtility::FromJson<SerializedOptionReference<IGameAction>>(NestedActions(10'000)), ArgumentError);
  for (int32_t levels : {200, 255}) {
    // Warnings are counted since the last Clear, so both depths start from zero.
    capture_->Clear();
    auto read = JsonUtility::FromJson<SerializedOptionReference<IGameAction>>(NestedActions(levels));
    // _value is level 1; each action then adds "then" and its element.
    EXPECT_EQ(JsonFieldReader::kMaxDepth / 2, LevelsRead(read)) << levels;
    EXPECT_EQ(1, warnings()) << levels;
  }
  const std::string message = capture_->entries().back().message;
  EXPECT_NE(std::string::npos, message.find("is nested deeper than 256 levels; it keeps its value.")) << message;
  EXPECT_EQ(0u, message.find("JsonUtility: the field '_value.then[0].then[0]")) << message;
}

TEST_F(JsonFieldReaderTest, ValuesWithinTheLimitReadWhole) {
  // The hundredth action is on level 199, well inside the limit of 256.
  auto read = JsonUtility::FromJson<SerializedOptionReference<IGameAction>>(NestedActions(100));
  EXPECT_EQ(100, LevelsRead(read));
  EXPECT_EQ(0, warnings());
}

struct Unnamed {
  int32_t count = 0;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("count", self.count);
  }
};
struct HoldsUnnamed {
  Unnamed one;
  std::vector<Unnamed> many;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("one", self.one);
    v("many", self.many);
  }
};

TEST_F(JsonFieldReaderTest, StructsWithoutADeclaredNameAreNamedByTheirKind) {
  // Both members have the wrong shape. The warnings describe what was expected as an object or an
  // array, as the struct has no type name to show.
  JsonUtility::FromJson<HoldsUnnamed>(R"({"one": 5, "many": {"count": 1}})");
  EXPECT_TRUE(capture_->Contains(ConsoleLevel::Warning, "the field 'one' expects an object but holds an integer"));
  EXPECT_TRUE(capture_->Contains(ConsoleLevel::Warning, "the field 'many' expects an array but holds an object"));
}

TEST_F(JsonFieldReaderTest, ThePathPrefixNamesTheFieldsInWarnings) {
  auto data = nlohmann::json::parse(R"({"one": {"count": "x"}, "many": [{}, {"count": true}]})");
  HoldsUnnamed value;
  JsonFieldReader reader(data, "Scenes/Main.scene.json", nullptr, "Door.Mover");
  VisitStoredFields(value, reader);
  // The prefix, the member names and the list index are joined into one path. The empty first
  // element of many causes no warning, so the index 1 shows that positions are counted from zero.
  EXPECT_TRUE(capture_->Contains(ConsoleLevel::Warning, "Scenes/Main.scene.json: the field 'Door.Mover.one.count' "));
  EXPECT_TRUE(capture_->Contains(ConsoleLevel::Warning, "the field 'Door.Mover.many[1].count' expects Int32"));
}

struct Faces {
  Facing facing = Facing::Front;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("facing", self.facing);
  }
};

TEST_F(JsonFieldReaderTest, EnumNumbersOutsideTheInt64RangeAreRefusedNotWrapped) {
  EXPECT_EQ(Facing::Away, JsonUtility::FromJson<Faces>(R"({"facing": -1.0})").facing);
  EXPECT_EQ(0, warnings());
  // The number is 2^64 - 1, which would turn into -1 if forced into an int64_t, and -1 is the
  // valid member Away. Reading Front, the default, proves that it was refused.
  EXPECT_EQ(Facing::Front, JsonUtility::FromJson<Faces>(R"({"facing": 18446744073709551615})").facing);
  EXPECT_TRUE(capture_->Contains(ConsoleLevel::Warning,
                                 "the field 'facing' holds 18446744073709551615, which Facing cannot hold"));
}

}  // namespace
}  // namespace Engine::Samples
