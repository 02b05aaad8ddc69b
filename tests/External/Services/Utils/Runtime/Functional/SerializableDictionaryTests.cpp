/*
 * Tests a dictionary that keeps a serialized list of pairs beside a lookup built from it. The list
 * may hold repeated or null keys, while the lookup holds one entry per usable key and is cached
 * once built. Writes through the dictionary or its untyped list view change the pairs and refresh
 * the lookup, but loading JSON over an existing object needs ResetCache. The tests prepare pairs
 * as JSON and then compare both sides.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/SerializableDictionary.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableDictionaryKeyAndValueReference.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableDictionaryKeyReference.hpp"
#include "engine/data/JsonUtility.hpp"
#include "support/Dictionary.hpp"
#include "support/Exceptions.hpp"
#include "support/IList.hpp"
#include "tests/External/Services/Utils/Runtime/Functional/StoredFormsScene.hpp"

namespace {

using namespace Quillon::Services::Collections;
using StoredFormsSamples::Hello;
using StoredFormsSamples::IGreeting;
using StoredFormsSamples::StoredFormsSceneTest;
using Scores = SerializableDictionary<std::string, int32_t>;
using Entries = std::vector<std::pair<std::string, int32_t>>;

// Goes through JSON because that can create states such as repeated keys, which Add would merge
// into one pair.
Scores Stored(std::string_view pairs) {
  return Engine::JsonUtility::FromJson<Scores>(R"({"_pairs": )" + std::string(pairs) + "}");
}
// Iterates the dictionary, which walks the lookup and not the stored pairs, so repeated keys
// appear once.
Entries LookupOf(const Scores& scores) {
  Entries entries;
  for (const auto& [key, value] : scores) entries.emplace_back(key, value);
  return entries;
}
// Shows the stored pairs in their serialized order, including those that the lookup leaves out.
std::string PairsOf(const Scores& scores) { return Engine::JsonUtility::ToJson(scores); }

class SerializableDictionaryTests : public Engine::Testing::WorldTest {};

TEST_F(SerializableDictionaryTests, TheLookupKeepsTheFirstOfRepeatedKeysAndLogsTheOthers) {
  // The message comes from building the lookup and names the kept value 1 and the ignored value 3.
  ExpectConsoleError("Duplicate key `a` in ToDictionarySafe, already: `1` new: `3`. Ignoring.");
  auto scores = Stored(R"([{"_key": "a", "_value": 1}, {"_key": "b", "_value": 2}, {"_key": "a", "_value": 3}])");
  // Both counts report the three stored pairs, whereas the lookup below has two entries. Likewise,
  // the InSerializedOrder sequences include the repeated pair, but Keys and Values do not.
  EXPECT_EQ(3, scores.count());
  EXPECT_EQ(3, scores.Count());
  EXPECT_EQ((Entries{{"a", 1}, {"b", 2}}), LookupOf(scores));
  EXPECT_EQ(2, scores.dictionary().Count());
  EXPECT_EQ(1, scores["a"]);
  EXPECT_EQ((std::vector<std::string>{"a", "b", "a"}), scores.keysInSerializedOrder().ToVector());
  EXPECT_EQ((std::vector<int32_t>{1, 2, 3}), scores.valuesInSerializedOrder().ToVector());
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), scores.Keys().ToVector());
  EXPECT_EQ((std::vector<int32_t>{1, 2}), scores.Values().ToVector());
}

TEST_F(SerializableDictionaryTests, WritesReplaceTheFirstPairWithTheKeyOrAppendAndRefreshTheLookup) {
  auto scores = Stored(R"([{"_key": "a", "_value": 1}, {"_key": "b", "_value": 2}])");
  // Builds the lookup before the write, so the later reads would return the old value 1 if Add
  // failed to refresh it.
  EXPECT_TRUE(scores.ContainsKey("a")) << "the lookup is built";
  // Add on an existing key does not throw: it replaces the value and the pair keeps its position.
  scores.Add("a", 5);
  EXPECT_EQ(R"({"_pairs":[{"_key":"a","_value":5},{"_key":"b","_value":2}]})", PairsOf(scores));
  int32_t value = 0;
  EXPECT_TRUE(scores.TryGetValue("a", value));
  EXPECT_EQ(5, value);

  scores.set_Item("c", 7);
  scores.Add(std::pair<std::string, int32_t>("b", 3));
  EXPECT_EQ(R"({"_pairs":[{"_key":"a","_value":5},{"_key":"b","_value":3},{"_key":"c","_value":7}]})", PairsOf(scores));
  EXPECT_TRUE(scores.ContainsKey("c"));
  EXPECT_EQ((Entries{{"a", 5}, {"b", 3}, {"c", 7}}), LookupOf(scores));
}

TEST_F(SerializableDictionaryTests, RemovingAPairComparesItsKeyOnly) {
  auto scores = Stored(R"([{"_key": "a", "_value": 1}, {"_key": "b", "_value": 2}])");
  // Contains compares the value too, so 99 finds nothing, yet Remove with the same pair succeeds
  // because it looks at the key alone.
  EXPECT_FALSE(scores.Contains({"a", 99}));
  EXPECT_TRUE(scores.Contains({"a", 1}));
  EXPECT_TRUE(scores.Remove(std::pair<std::string, int32_t>("a", 99)));
  EXPECT_FALSE(scores.ContainsKey("a"));
  EXPECT_FALSE(scores.Remove(std::string("a")));
  EXPECT_TRUE(scores.Remove(std::string("b")));
  EXPECT_EQ(0, scores.count());
  scores.Add("x", 1);
  scores.Clear();
  EXPECT_FALSE(scores.ContainsKey("x"));
  EXPECT_FALSE(scores.IsReadOnly());
}

TEST_F(SerializableDictionaryTests, ReadingAnAbsentKeyFailsWithTheKeysText) {
  auto scores = Stored(R"([{"_key": "a", "_value": 1}])");
  try {
    scores["zz"];
    FAIL() << "no failure";
  } catch (const Support::KeyNotFoundException& e) {
    EXPECT_EQ("zz", e.Message());
  }
}

TEST_F(SerializableDictionaryTests, PairsWithAnAbsentKeyStayOutOfTheLookup) {
  using Greetings = SerializableDictionaryKeyReference<std::shared_ptr<IGreeting>, int32_t>;
  // The "$type" name in the JSON is resolved through this registry, so the type has to be
  // registered before loading.
  Engine::TypeRegistry<IGreeting>::current().Register<Hello>("Hello");
  auto greetings = Engine::JsonUtility::FromJson<Greetings>(
      R"({"_pairs": [{"_key": null, "_value": 1}, {"_key": {"$type": "Hello", "to": "x"}, "_value": 2}]})");
  EXPECT_EQ(2, greetings.count());
  EXPECT_EQ(1, greetings.dictionary().Count());
  // Indexing searches the stored pairs and so finds the null key. ContainsKey asks the lookup,
  // which refuses null with an exception.
  EXPECT_EQ(1, greetings[nullptr]) << "the stored pairs still hold it";
  EXPECT_THROW(greetings.ContainsKey(nullptr), Support::ArgumentNullException);
  // Index 1 is the pair after the null key; its key object is then used to query the lookup.
  auto hello = greetings.keysInSerializedOrder().ToVector()[1];
  EXPECT_EQ("Hello x", hello->Greet());
  EXPECT_TRUE(greetings.ContainsKey(hello));
}

TEST_F(SerializableDictionaryTests, ADictionaryMadeFromAnotherStoresItsEntriesAsItsOwnPairs) {
  Support::Dictionary<std::shared_ptr<IGreeting>, int32_t> source;
  auto first = std::make_shared<Hello>();
  first->to = "one";
  source.Add(first, 1);
  source.Add(std::make_shared<Hello>(), 2);
  Engine::TypeRegistry<IGreeting>::current().Register<Hello>("Hello");

  SerializableDictionaryKeyReference<std::shared_ptr<IGreeting>, int32_t> byKeyReference(source);
  using Pair = std::remove_cvref_t<decltype(byKeyReference.pairsInSerializedOrder()[0])>;
  // The pair type decides the stored form. Here the key is written as a reference with its "$type"
  // and the value as a plain field.
  static_assert(std::is_same_v<Pair, DictionaryPairKeySerRefFieldValueSerField<std::shared_ptr<IGreeting>, int32_t>>);
  EXPECT_EQ(2, byKeyReference.count());
  // The key is the same object as in the source, not a clone.
  EXPECT_EQ(first, byKeyReference.pairsInSerializedOrder()[0].key());
  EXPECT_EQ(
      R"({"_pairs":[{"_key":{"$type":"Hello","to":"one"},"_value":1},{"_key":{"$type":"Hello","to":""},"_value":2}]})",
      Engine::JsonUtility::ToJson(byKeyReference));

  Support::Dictionary<std::string, int32_t> plain;
  plain.Add("k", 3);
  EXPECT_EQ(R"({"_pairs":[{"_key":"k","_value":3}]})", PairsOf(Scores(plain)));
}

TEST_F(SerializableDictionaryTests, AListLoadedIntoAnExistingDictionaryShowsAfterResetCache) {
  auto scores = Stored(R"([{"_key": "a", "_value": 1}])");
  EXPECT_TRUE(scores.ContainsKey("a"));
  // Overwriting fills the pairs without going through Add or set_Item, so the lookup built above
  // stays as it was. Until the reset, ContainsKey still reports the old key while indexing already
  // reads the new pair.
  Engine::JsonUtility::FromJsonOverwrite(R"({"_pairs": [{"_key": "b", "_value": 2}]})", scores);
  EXPECT_TRUE(scores.ContainsKey("a")) << "the lookup was built before";
  EXPECT_EQ(2, scores["b"]) << "the stored pairs are read as they are";
  // The reset is reachable through the base reference, so a caller needs no knowledge of the key
  // and value types.
  SerializableDictionaryBase<>& untyped = scores;
  untyped.ResetCache();
  EXPECT_FALSE(scores.ContainsKey("a"));
  EXPECT_TRUE(scores.ContainsKey("b"));
}

TEST_F(SerializableDictionaryTests, CopiesTheLookupIntoAnArray) {
  auto scores = Stored(R"([{"_key": "a", "_value": 1}, {"_key": "b", "_value": 2}])");
  Entries array(3);
  // Two entries starting at index 1 exactly fill three slots, and slot 0 keeps its default.
  // Starting at 2 leaves one slot for two entries and is refused.
  scores.CopyTo(array, 1);
  EXPECT_EQ((Entries{{"", 0}, {"a", 1}, {"b", 2}}), array);
  EXPECT_THROW(scores.CopyTo(array, 2), Support::ArgumentException);
  EXPECT_THROW(scores.CopyTo(array, -1), Support::ArgumentOutOfRangeException);
}

TEST_F(SerializableDictionaryTests, TheUntypedListWorksOnTheStoredPairsPositionally) {
  using Pair = DictionaryPairKeySerFieldValueSerField<std::string, int32_t>;
  auto scores = Stored(R"([{"_key": "a", "_value": 1}, {"_key": "b", "_value": 2}])");
  EXPECT_TRUE(scores.ContainsKey("a")) << "the lookup is built";
  // The list is a view: changes made through it land in the pairs of scores, and its reads see
  // them.
  auto list = scores.AsList();
  Support::IList& untyped = list;

  untyped.Insert(0, Pair("c", 3));
  // Unlike the dictionary's own Add, this appends even though the key a exists, and returns the
  // new pair's index, 3.
  EXPECT_EQ(3, untyped.Add(Pair("a", 4)));
  EXPECT_EQ(R"({"_pairs":[{"_key":"c","_value":3},{"_key":"a","_value":1},{"_key":"b","_value":2},)"
            R"({"_key":"a","_value":4}]})",
            PairsOf(scores));
  EXPECT_TRUE(scores.ContainsKey("c")) << "the lookup was dropped and rebuilt";
  // The pair appended at index 3 repeats the key a, so building the lookup reports it and keeps
  // the earlier value 1.
  ExpectConsoleError("Duplicate key `a` in ToDictionarySafe, already: `1` new: `4`. Ignoring.");
  EXPECT_EQ(1, scores["a"]);

  EXPECT_EQ(3, untyped.IndexOf(Pair("a", 4)));
  EXPECT_EQ(-1, untyped.IndexOf(Pair("a", 9))) << "a pair matches by key and value";
  EXPECT_EQ(-1, untyped.IndexOf(std::string("a"))) << "an element of another type is in no position";
  EXPECT_TRUE(untyped.Contains(Pair("b", 2)));
  // Removal here matches key and value, so of c=3, a=1, b=2, a=4 only a=1 goes. RemoveAt(0) then
  // drops c, and set_Item replaces b, leaving z=26, a=4.
  untyped.Remove(Pair("a", 1));
  untyped.RemoveAt(0);
  untyped.set_Item(0, Pair("z", 26));
  EXPECT_EQ("z", std::any_cast<Pair>(untyped.get_Item(0)).key());
  EXPECT_EQ(2, untyped.Count());
  std::vector<std::string> keys;
  for (const std::any& element : untyped.Items()) keys.push_back(std::any_cast<Pair>(element).key());
  EXPECT_EQ((std::vector<std::string>{"z", "a"}), keys);

  // The third slot is needed because copying starts at 1; slot 0 must remain an empty any.
  std::vector<std::any> copy(3);
  untyped.CopyTo(copy, 1);
  EXPECT_FALSE(copy[0].has_value());
  EXPECT_EQ(26, std::any_cast<Pair>(copy[1]).value());
  EXPECT_THROW(untyped.CopyTo(copy, 2), Support::ArgumentException);
  // Two pairs remain, so index 3 lies past the end.
  EXPECT_THROW(untyped.Insert(3, Pair("x", 0)), Support::ArgumentOutOfRangeException);
  EXPECT_THROW(untyped.RemoveAt(-1), Support::ArgumentOutOfRangeException);
  // Adding an element of the wrong type throws, although IndexOf merely answers -1 for one. An
  // empty any counts as null and gets its own exception.
  EXPECT_THROW(untyped.Add(5), Support::ArgumentException);
  EXPECT_THROW(untyped.Add(std::any()), Support::ArgumentNullException);
  EXPECT_FALSE(untyped.IsFixedSize());
  EXPECT_FALSE(untyped.IsReadOnly());
  EXPECT_FALSE(untyped.IsSynchronized());
  // The synchronization object is the dictionary itself, not the list view.
  EXPECT_EQ(&scores, untyped.SyncRoot());
  untyped.Clear();
  EXPECT_EQ(0, scores.count());
  // Clearing through the view must also drop the lookup, or z would still be found.
  EXPECT_FALSE(scores.ContainsKey("z"));
}

TEST_F(StoredFormsSceneTest, StoredDictionariesLoadFromASceneFileAndSaveUnderTheirFieldNames) {
  // The two members differ in stored form: scores holds plain numbers, while greetings holds
  // objects that carry a "$type" so that the right class is created.
  auto& holder = Load(R"("scores": {"_pairs": [{"_key": "ann", "_value": 3}]},
                         "greetings": {"_pairs": [{"_key": "ann", "_value": {"$type": "Wave", "times": 2}}]})");
  EXPECT_EQ(3, holder.scores["ann"]);
  std::shared_ptr<IGreeting> greeting;
  ASSERT_TRUE(holder.greetings.TryGetValue("ann", greeting));
  EXPECT_EQ("Wave x2", greeting->Greet());

  holder.scores.Add("bob", 4);
  // A default Hello has an empty name, which is still written, as "to": "".
  holder.greetings.Add("bob", std::make_shared<Hello>());
  auto saved = Saved(holder);
  // Comparing parsed JSON ignores whitespace and the order of object members, but the order of the
  // pairs still counts.
  EXPECT_EQ(nlohmann::json::parse(R"({"_pairs": [{"_key": "ann", "_value": 3}, {"_key": "bob", "_value": 4}]})"),
            saved["scores"]);
  EXPECT_EQ(nlohmann::json::parse(R"({"_pairs": [{"_key": "ann", "_value": {"$type": "Wave", "times": 2}},
                                                 {"_key": "bob", "_value": {"$type": "Hello", "to": ""}}]})"),
            saved["greetings"]);
}

}  // namespace
