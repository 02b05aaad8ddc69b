/*
 * Checks optional values stored as a flag, `_isSome`, with a `_value` field, in a plain, a string
 * and a by-reference form. The flag alone decides between Some and None, so a leftover value
 * behind an unset flag affects neither equality, hash nor text. Values convert to Option for use
 * and are wrapped again to be stored. The scene tests follow them through loading, saving and
 * instantiating, where a referenced object must come back as its runtime class and be copied
 * rather than shared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/Functional/SerializedOption.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedOptionReference.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedOptionString.hpp"
#include "engine/data/JsonUtility.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "support/Equality.hpp"
#include "tests/External/Services/Utils/Runtime/Functional/StoredFormsScene.hpp"

namespace {

using namespace Quillon::Services::Functional;
using StoredFormsSamples::Hello;
using StoredFormsSamples::IGreeting;
using StoredFormsSamples::StoredFormsSceneTest;

TEST(SerializedOptionTests, ReadsAsTheOptionItWasMadeFrom) {
  EXPECT_EQ(Option<>::None<int32_t>(), SerializedOption<int32_t>().value());
  EXPECT_EQ(Option<>::Some(5), SerializedOption<int32_t>(5).value());
  EXPECT_EQ(Option<>::Some(0), SerializedOption<int32_t>(Option<>::Some(0)).value()) << "Some(0) is not None";
  EXPECT_EQ(Option<>::None<int32_t>(), SerializedOption<int32_t>(Option<int32_t>::None).value());
  Option<std::string> converted = SerializedOption<std::string>(std::string("x"));
  EXPECT_EQ(Option<>::Some(std::string("x")), converted);

  // A null pointer is still a payload. Presence comes from the flag, so code that gets a Some may
  // find null inside it.
  std::shared_ptr<int> empty;
  auto someNull = SerializedOption<std::shared_ptr<int>>(empty).value();
  EXPECT_TRUE(someNull.isSome()) << "no null test";
  EXPECT_EQ(nullptr, someNull.unsafeGet());
}

TEST(SerializedOptionTests, PrintsThePayloadTypeAndTheValue) {
  EXPECT_EQ("SerializedOption<Int32>(None)", SerializedOption<int32_t>().ToString());
  EXPECT_EQ("SerializedOption<Int32>(5)", SerializedOption<int32_t>(5).ToString());
  // The derived string form prints under the generic name, with its payload type, not under its
  // own class name.
  EXPECT_EQ("SerializedOption<String>(None)", SerializedOptionString().ToString());
}

TEST(SerializedOptionTests, AFlagThatIsOffIgnoresTheLeftoverValue) {
  // The leftovers 7 and 9 differ, yet both options are None. They must be equal, and equal values
  // must have equal hash codes to work as keys.
  auto a = Engine::JsonUtility::FromJson<SerializedOption<int32_t>>(R"({"_isSome": false, "_value": 7})");
  auto b = Engine::JsonUtility::FromJson<SerializedOption<int32_t>>(R"({"_isSome": false, "_value": 9})");
  EXPECT_TRUE(a.value().isNone());
  EXPECT_TRUE(a == b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_EQ("SerializedOption<Int32>(None)", a.ToString());
}

TEST(SerializedOptionTests, EqualityComparesValuesAndEqualsOperatorAlsoTheClass) {
  SerializedOption<int32_t> five(5);
  EXPECT_TRUE(five == SerializedOption<int32_t>(5));
  EXPECT_FALSE(five == SerializedOption<int32_t>(6));
  EXPECT_FALSE(five == SerializedOption<int32_t>());
  EXPECT_TRUE(five.Equals(five));

  SerializedOptionString derived;
  SerializedOption<std::string> plain;
  // Both are None, so their values match; only the operator notices that one is a derived class.
  // It has to refuse in both directions to stay symmetric.
  EXPECT_TRUE(plain.Equals(derived)) << "the typed equality compares the values";
  EXPECT_FALSE(plain == derived) << "the operator also asks for the same class";
  EXPECT_FALSE(derived == plain);
  EXPECT_TRUE(derived == SerializedOptionString());

  // Through pointers, two nulls are equal, but a null pointer is not equal to an existing object
  // that holds None. Two separate objects are compared by value, here 3 with 3.
  std::shared_ptr<SerializedOption<int32_t>> none;
  EXPECT_TRUE(Support::Equal(none, std::shared_ptr<SerializedOption<int32_t>>()));
  EXPECT_FALSE(Support::Equal(none, std::make_shared<SerializedOption<int32_t>>()));
  EXPECT_TRUE(
      Support::Equal(std::make_shared<SerializedOption<int32_t>>(3), std::make_shared<SerializedOption<int32_t>>(3)));
}

TEST(SerializedOptionReferenceTests, ReadsAsTheOptionItWasMadeFrom) {
  auto hello = std::make_shared<Hello>();
  SerializedOptionReference<std::shared_ptr<IGreeting>> some(hello);
  // Pointer equality: wrapping keeps the very object that was passed in.
  EXPECT_EQ(hello, some.value().unsafeGet());
  EXPECT_TRUE(SerializedOptionReference<std::shared_ptr<IGreeting>>().value().isNone());
  Option<std::shared_ptr<IGreeting>> fromNone =
      SerializedOptionReference<std::shared_ptr<IGreeting>>(Option<std::shared_ptr<IGreeting>>::None);
  EXPECT_TRUE(fromNone.isNone());
}

TEST_F(StoredFormsSceneTest, StoredOptionsLoadFromASceneFileAndSaveUnderTheirFieldNames) {
  // The text has a leftover behind an unset flag and must read as None. The greeting's "$type"
  // selects the class to create, using the name the fixture registers.
  auto& holder = Load(R"("number": {"_isSome": true, "_value": 42},
                         "text": {"_isSome": false, "_value": "leftover"},
                         "greeting": {"_isSome": true, "_value": {"$type": "Hello", "to": "you"}})");
  EXPECT_EQ(Option<>::Some(42), holder.number.value());
  EXPECT_TRUE(holder.text.value().isNone());
  Option<std::shared_ptr<IGreeting>> greeting = holder.greeting;
  ASSERT_TRUE(greeting.isSome());
  EXPECT_EQ("Hello you", greeting.unsafeGet()->Greet()) << "the runtime class came back";

  // Map works on the Option, and its result is wrapped again: 42 becomes Some(43).
  holder.number = SerializedOption<int32_t>(holder.number.value().Map([](int32_t n) { return n + 1; }));
  // A new empty option also drops "leftover", which is why the text saves with an empty value
  // below.
  holder.text = SerializedOptionString();
  auto saved = Saved(holder);
  EXPECT_EQ(nlohmann::json::parse(R"({"_isSome": true, "_value": 43})"), saved["number"]);
  EXPECT_EQ(nlohmann::json::parse(R"({"_isSome": false, "_value": ""})"), saved["text"]);
  EXPECT_EQ(nlohmann::json::parse(R"({"_isSome": true, "_value": {"$type": "Hello", "to": "you"}})"),
            saved["greeting"]);
}

TEST_F(StoredFormsSceneTest, AnUnsetReferenceSavesAsNullAndLoadsBackAsNone) {
  // For a reference the empty payload is a JSON null, with no "$type".
  auto& holder = Load(R"("greeting": {"_isSome": false, "_value": null})");
  EXPECT_TRUE(holder.greeting.value().isNone());
  EXPECT_EQ(nlohmann::json::parse(R"({"_isSome": false, "_value": null})"), Saved(holder)["greeting"]);
}

TEST_F(StoredFormsSceneTest, InstantiatingCopiesTheStoredFormsAndDeepCopiesReferencedObjects) {
  auto& holder = Load(R"("number": {"_isSome": true, "_value": 8},
                         "greeting": {"_isSome": true, "_value": {"$type": "Hello", "to": "copy"}},
                         "scores": {"_pairs": [{"_key": "k", "_value": 1}]})");
  auto* copy = Engine::Instantiate(&holder);
  ASSERT_NE(nullptr, copy);
  EXPECT_EQ(Option<>::Some(8), copy->number.value());
  auto original = holder.greeting.value().unsafeGet();
  auto copied = copy->greeting.value().unsafeGet();
  ASSERT_NE(nullptr, copied);
  // The copy must own a separate greeting; with a shared one, a change made through either holder
  // would show in both.
  EXPECT_NE(original, copied);
  EXPECT_EQ("Hello copy", copied->Greet());
  EXPECT_EQ(1, copy->scores["k"]);
  // Equal saved forms cover the fields not compared one by one above.
  EXPECT_EQ(Saved(holder), Saved(*copy));
}

}  // namespace
