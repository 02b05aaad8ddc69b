/*
 * Checks the text that JsonUtility writes, what it reads back, and how it treats input that does
 * not fit. Text that is no JSON object throws, whereas a single unsuitable value costs one warning
 * and leaves its field as it was. The sample types cover the plain field kinds, the stored
 * wrappers and actions held by base pointer, whose runtime type travels in "$type". Many tests
 * also count the captured warnings, so that a correct value reached with a complaint still fails.
 */
#include "engine/data/JsonUtility.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Errors.hpp"
#include "tests/engine/data/StoredSamples.hpp"

namespace Engine::Samples {
namespace {

using JsonUtilityTest = DataTest;

// The exact text is compared because stored data depends on it: renaming or reordering the visited
// fields changes the format.
TEST_F(JsonUtilityTest, StoredFormsWriteTheirStoredNamesInFieldOrder) {
  EXPECT_EQ(R"({"_isSome":true,"_value":5})", JsonUtility::ToJson(SerializedOption<int32_t>{true, 5}));
  EXPECT_EQ(R"({"_isRight":true,"_right":3,"_left":""})",
            JsonUtility::ToJson(SerializedEither<std::string, int32_t>{true, 3, ""}));
  // The enum is written as its number, here 1 for Case::Right, although reading also accepts
  // names.
  EXPECT_EQ(R"({"__left":0,"__right":"r","__case":1})", JsonUtility::ToJson(Ior{0, "r", Case::Right}));
  EXPECT_EQ(R"({"_pairs":[{"_key":"a","_value":1},{"_key":"b","_value":2}]})",
            JsonUtility::ToJson(SerializableDictionary<std::string, int32_t>{{{"a", 1}, {"b", 2}}}));
  // The duplicate 3 stays, since the stored list is written as it is and not reduced to a set.
  EXPECT_EQ(R"({"_list":[3,1,3]})", JsonUtility::ToJson(SerializableHashSet<int32_t>{{3, 1, 3}}));

  SerializedOptionReference<IGameAction> reference;
  reference._isSome = true;
  auto page = std::make_shared<OpenPage>();
  page->page = "Shop";
  page->delay = 2;
  // The field knows just the base type, so the writer puts the runtime type first, ahead of the
  // members.
  reference._value = page;
  EXPECT_EQ(R"({"_isSome":true,"_value":{"$type":"OpenPage","page":"Shop","delay":2}})",
            JsonUtility::ToJson(reference));
}

TEST_F(JsonUtilityTest, StoredFormsReadBackEqual) {
  SerializedEither<std::string, int32_t> either{false, 0, "left"};
  EXPECT_EQ(either, (JsonUtility::FromJson<SerializedEither<std::string, int32_t>>(JsonUtility::ToJson(either))));
  Ior ior{4, "both", Case::Both};
  EXPECT_EQ(ior, JsonUtility::FromJson<Ior>(JsonUtility::ToJson(ior)));
  SerializableDictionary<std::string, SerializedOption<float>> dictionary{{{"a", {true, 0.5f}}, {"b", {}}}};
  EXPECT_EQ(dictionary, (JsonUtility::FromJson<SerializableDictionary<std::string, SerializedOption<float>>>(
                            JsonUtility::ToJson(dictionary))));
  EXPECT_EQ(0, warnings());
}

TEST_F(JsonUtilityTest, ReferenceFieldsKeepTheirRuntimeTypesAtEveryDepth) {
  auto sound = std::make_shared<PlaySound>();
  sound->volume = 0.25f;
  auto next = std::make_shared<OpenPage>();
  next->page = "Map";
  // The null entry is written as null and read back as null, so the list keeps its length and the
  // positions of its elements.
  sound->then = {next, nullptr};
  SerializedOptionReference<IGameAction> stored{true, sound};

  std::string text = JsonUtility::ToJson(stored);
  EXPECT_EQ(R"({"_isSome":true,"_value":{"$type":"PlaySound","volume":0.25,"then":[{"$type":"OpenPage",)"
            R"("page":"Map","delay":0},null]}})",
            text);
  auto read = JsonUtility::FromJson<SerializedOptionReference<IGameAction>>(text);
  auto* readSound = dynamic_cast<PlaySound*>(read._value.get());
  ASSERT_NE(nullptr, readSound);
  EXPECT_EQ(0.25f, readSound->volume);
  ASSERT_EQ(2u, readSound->then.size());
  auto* readPage = dynamic_cast<OpenPage*>(readSound->then[0].get());
  ASSERT_NE(nullptr, readPage);
  EXPECT_EQ("Map", readPage->page);
  EXPECT_EQ(nullptr, readSound->then[1]);
}

TEST_F(JsonUtilityTest, EveryKindRoundTrips) {
  Everything e;
  e.flag = true;
  e.small = -7;
  e.big = int64_t{1} << 60;
  // Lies above the largest int32_t, 2147483647, so it would be damaged on a path through a signed
  // 32-bit number.
  e.positive = 4000000000u;
  e.ratio = 0.1f;
  e.precise = 0.1;
  e.text = "héllo \"quoted\"";
  e.side = Case::Both;
  e.mode = Mode::Fast;
  e.position = {1.5f, -2, 3};
  e.rotation = Quaternion::Euler(0, 0, 90);
  e.numbers = {1, 2, 3};
  e.maybe = 2.5f;
  e.inner = {3, "x"};
  e.inners = {{1, "a"}, {2, "b"}};
  e.owned = std::make_shared<Inner>(Inner{9, "owned"});
  // Set to something other than its default, to show below that it is neither written nor read.
  e.cache = "changed";

  std::string text = JsonUtility::ToJson(e);
  // The float must be written in its own shortest form; widened to double first, 0.1f would appear
  // as 0.10000000149011612.
  EXPECT_NE(std::string::npos, text.find(R"("ratio":0.1,)")) << text;
  EXPECT_EQ(std::string::npos, text.find("cache"));
  auto read = JsonUtility::FromJson<Everything>(text);
  EXPECT_EQ(e.flag, read.flag);
  EXPECT_EQ(e.small, read.small);
  EXPECT_EQ(e.big, read.big);
  EXPECT_EQ(e.positive, read.positive);
  EXPECT_EQ(e.ratio, read.ratio);
  EXPECT_EQ(e.precise, read.precise);
  EXPECT_EQ(e.text, read.text);
  EXPECT_EQ(e.side, read.side);
  EXPECT_EQ(e.mode, read.mode);
  EXPECT_TRUE(e.position.Equals(read.position));
  EXPECT_TRUE(e.rotation.Equals(read.rotation));
  EXPECT_EQ(e.numbers, read.numbers);
  EXPECT_EQ(e.maybe, read.maybe);
  EXPECT_EQ(e.inner, read.inner);
  EXPECT_EQ(e.inners, read.inners);
  ASSERT_NE(nullptr, read.owned);
  EXPECT_EQ(*e.owned, *read.owned);
  EXPECT_EQ("not stored", read.cache);
  EXPECT_EQ(0, warnings());
}

TEST_F(JsonUtilityTest, ExtremeAndNonFiniteNumbersRoundTrip) {
  Everything e;
  // JSON has no numbers for infinity or NaN, so they are written as strings and turned back into
  // numbers on reading.
  e.ratio = std::numeric_limits<float>::infinity();
  e.precise = std::numeric_limits<double>::quiet_NaN();
  e.maybe = -std::numeric_limits<float>::infinity();
  std::string text = JsonUtility::ToJson(e);
  EXPECT_NE(std::string::npos, text.find(R"("ratio":"Infinity","precise":"NaN")")) << text;
  auto read = JsonUtility::FromJson<Everything>(text);
  EXPECT_EQ(std::numeric_limits<float>::infinity(), read.ratio);
  // The largest finite float is the edge case for range checks: a text rounded upwards would be
  // refused or become infinity.
  e.ratio = std::numeric_limits<float>::max();
  EXPECT_EQ(std::numeric_limits<float>::max(), JsonUtility::FromJson<Everything>(JsonUtility::ToJson(e)).ratio);
  // The smallest positive float must not be flushed to zero on the way.
  e.ratio = std::numeric_limits<float>::denorm_min();
  EXPECT_EQ(std::numeric_limits<float>::denorm_min(), JsonUtility::FromJson<Everything>(JsonUtility::ToJson(e)).ratio);
  // NaN is unequal to itself, so EXPECT_EQ could not confirm it.
  EXPECT_TRUE(std::isnan(read.precise));
  EXPECT_EQ(-std::numeric_limits<float>::infinity(), read.maybe);
}

TEST_F(JsonUtilityTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  // Defaults also hold inside nested structs: inner gets its count from the text and keeps its own
  // label. Unknown members cause no warning.
  auto read = JsonUtility::FromJson<Everything>(R"({"small": 4, "unknown": [1, 2], "inner": {"count": 2}})");
  EXPECT_EQ(4, read.small);
  EXPECT_EQ(2, read.inner.count);
  EXPECT_EQ("inner", read.inner.label);
  EXPECT_TRUE(read.rotation.Equals(Quaternion::identity));
  EXPECT_EQ(0, warnings());
}

// A text with one unsuitable member, and the check that the field still has its default.
struct LenientCase {
  const char* json;
  std::function<bool(const Everything&)> holds;
};

TEST_F(JsonUtilityTest, ValuesOfTheWrongKindWarnAndKeepTheDefault) {
  // Besides wrong types, the cases cover values that would be lost in conversion: 1.5 has a
  // fraction, 3000000000 exceeds int32_t, -1 is below the unsigned range and 1e39 is above the
  // largest float, about 3.4e38. The mode field takes numbers but refuses the name "Fast", while
  // side accepts the names of its members.
  const LenientCase cases[] = {
      {R"({"flag": 1})", [](const Everything& e) { return !e.flag; }},
      {R"({"small": "3"})", [](const Everything& e) { return e.small == 0; }},
      {R"({"small": 1.5})", [](const Everything& e) { return e.small == 0; }},
      {R"({"small": 3000000000})", [](const Everything& e) { return e.small == 0; }},
      {R"({"positive": -1})", [](const Everything& e) { return e.positive == 0; }},
      {R"({"big": 1e30})", [](const Everything& e) { return e.big == 0; }},
      {R"({"ratio": 1e39})", [](const Everything& e) { return e.ratio == 0; }},
      {R"({"ratio": "fast"})", [](const Everything& e) { return e.ratio == 0; }},
      {R"({"text": 5})", [](const Everything& e) { return e.text.empty(); }},
      {R"({"side": 7})", [](const Everything& e) { return e.side == Case::Left; }},
      {R"({"side": "Sideways"})", [](const Everything& e) { return e.side == Case::Left; }},
      {R"({"mode": "Fast"})", [](const Everything& e) { return e.mode == Mode::Off; }},
      {R"({"mode": 3000000000})", [](const Everything& e) { return e.mode == Mode::Off; }},
      {R"({"position": [1, 2, 3]})", [](const Everything& e) { return e.position.Equals(Vector3::zero); }},
      {R"({"numbers": {"0": 1}})", [](const Everything& e) { return e.numbers.empty(); }},
      {R"({"inner": "x"})", [](const Everything& e) { return e.inner == Inner{}; }},
      {R"({"maybe": true})", [](const Everything& e) { return !e.maybe; }},
  };
  for (const auto& c : cases) {
    // Cleared for every case, so exactly one warning per text can be demanded.
    capture_->Clear();
    auto read = JsonUtility::FromJson<Everything>(c.json);
    EXPECT_TRUE(c.holds(read)) << c.json;
    EXPECT_EQ(1, warnings()) << c.json;
  }
  // The capture still holds the last case here, so this check depends on the maybe entry staying
  // at the end of the table.
  EXPECT_EQ("JsonUtility: the field 'maybe' expects Single but holds a boolean; it keeps its value.",
            capture_->entries().back().message);
}

TEST_F(JsonUtilityTest, ABadListElementKeepsItsDefaultAndTheOthersAreRead) {
  auto read = JsonUtility::FromJson<Everything>(R"({"numbers": [1, "two", 3], "inners": [{"count": 1}, 5]})");
  // The bad element is not dropped: its place holds a default 0, so the 3 stays at index 2.
  EXPECT_EQ((std::vector<int32_t>{1, 0, 3}), read.numbers);
  EXPECT_EQ((std::vector<Inner>{{1, "inner"}, {}}), read.inners);
  EXPECT_EQ(2, warnings());
  EXPECT_TRUE(capture_->Contains(ConsoleLevel::Warning, "'numbers[1]'"));
  EXPECT_TRUE(capture_->Contains(ConsoleLevel::Warning, "'inners[1]'"));
}

TEST_F(JsonUtilityTest, IntegralFloatsAndEnumNamesAreAccepted) {
  // 3.0 counts as an integer because it has no fraction; 1.5 in the same field is refused.
  auto read = JsonUtility::FromJson<Everything>(R"({"small": 3.0, "side": "Right", "mode": 2, "big": -4})");
  EXPECT_EQ(3, read.small);
  EXPECT_EQ(Case::Right, read.side);
  EXPECT_EQ(Mode::Fast, read.mode);
  EXPECT_EQ(-4, read.big);
  EXPECT_EQ(0, warnings());
}

TEST_F(JsonUtilityTest, PolymorphicValuesNeedAKnownType) {
  auto unknown = JsonUtility::FromJson<SerializedOptionReference<IGameAction>>(
      R"({"_isSome": true, "_value": {"$type": "Teleport", "page": "x"}})");
  // _isSome is read on its own and stays true although the value could not be built, so code that
  // uses the pointer has to check it for null as well.
  EXPECT_TRUE(unknown._isSome);
  EXPECT_EQ(nullptr, unknown._value);
  // Without "$type" there is no telling which class to create, so this gives null and a second
  // warning.
  auto untyped = JsonUtility::FromJson<SerializedOptionReference<IGameAction>>(R"({"_value": {"page": "x"}})");
  EXPECT_EQ(nullptr, untyped._value);
  EXPECT_EQ(2, warnings());
  EXPECT_TRUE(capture_->Contains(ConsoleLevel::Warning, "unknown type 'Teleport'"));
}

// Derives from the action interface but is not registered, so the writer finds no type name for
// it.
struct Unlisted : IGameAction {};

TEST_F(JsonUtilityTest, UnregisteredRuntimeTypesAreWrittenAsNullWithAnError) {
  SerializedOptionReference<IGameAction> stored{true, std::make_shared<Unlisted>()};
  // Writing goes on with null in place of the object, so the rest of the text stays usable and the
  // loss is reported as an error.
  EXPECT_EQ(R"({"_isSome":true,"_value":null})", JsonUtility::ToJson(stored));
  EXPECT_EQ(1, errors());
  capture_->Clear();
}

TEST_F(JsonUtilityTest, OverwriteChangesOnlyTheGivenMembersAndReplacesLists) {
  Everything e;
  e.text = "kept";
  e.numbers = {5, 6, 7};
  e.inners = {{1, "one"}};
  // Lists are built anew, not merged by index. The element of inners therefore has the default
  // label "inner", not "one" from the element it replaces.
  JsonUtility::FromJsonOverwrite(R"({"small": 2, "numbers": [8], "inners": [{"count": 3}]})", e);
  EXPECT_EQ("kept", e.text);
  EXPECT_EQ(2, e.small);
  EXPECT_EQ(std::vector<int32_t>{8}, e.numbers);
  EXPECT_EQ((std::vector<Inner>{{3, "inner"}}), e.inners);
}

TEST_F(JsonUtilityTest, TextThatIsNotAJsonObjectThrows) {
  // Two of the texts are broken JSON, one cut off and one without its colon; the other two are
  // valid JSON but not objects.
  for (const char* text : {"{\"small\": ", "[1, 2]", "5", "{\"a\" 1}"}) {
    Everything e;
    EXPECT_THROW(JsonUtility::FromJsonOverwrite(text, e), ArgumentError) << text;
  }
  // Blank text is the exception: it is read like an object without members and gives the defaults.
  EXPECT_EQ(0, JsonUtility::FromJson<Everything>("  \n").small);
}

TEST_F(JsonUtilityTest, PrettyPrintIndentsByFourSpaces) {
  // The second argument of ToJson turns on the line breaks. An empty option still writes both
  // members.
  EXPECT_EQ("{\n    \"_isSome\": false,\n    \"_value\": \"\"\n}",
            JsonUtility::ToJson(SerializedOption<std::string>{}, true));
}

}  // namespace
}  // namespace Engine::Samples
