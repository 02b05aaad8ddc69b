/*
 * Tests a dictionary that pairs two keys and can be searched from either one. The helpers read the
 * forward direction by iterating and then look up every second key in reverse, so a change that
 * updates only one direction shows up. Tests add, remove or re-pair keys and then compare the
 * whole content, with further cases for absent keys, keys of one type and a custom comparer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/DoubleDictionary.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"
#include "support/Utf16.hpp"

namespace {

using Quillon::Services::Collections::DoubleDictionary;
using Pairs = std::vector<std::pair<std::string, int32_t>>;

Pairs PairsOf(const DoubleDictionary<std::string, int32_t>& dictionary) {
  Pairs pairs;
  for (const auto& [key1, key2] : dictionary) pairs.emplace_back(key1, key2);
  return pairs;
}

// Both directions, so that a test sees whether they mirror each other.
void ExpectPairs(const DoubleDictionary<std::string, int32_t>& dictionary, const Pairs& expected) {
  // Compares order as well as content, so expected pairs must be listed in the order the
  // dictionary yields them.
  EXPECT_EQ(expected, PairsOf(dictionary));
  EXPECT_EQ(static_cast<int32_t>(expected.size()), dictionary.count());
  for (const auto& [key1, key2] : expected) {
    std::string back;
    EXPECT_TRUE(dictionary.TryGetValue(key2, back)) << key2;
    EXPECT_EQ(key1, back);
  }
}

TEST(DoubleDictionaryTests, FindsEachKeyFromTheOther) {
  DoubleDictionary<std::string, int32_t> dictionary;
  dictionary.Add("a", 1);
  ExpectPairs(dictionary, {{"a", 1}});
  EXPECT_TRUE(dictionary.Contains(std::string("a")));
  EXPECT_TRUE(dictionary.Contains(1));
  int32_t key2 = 0;
  EXPECT_TRUE(dictionary.TryGetValue("a", key2));
  EXPECT_EQ(1, key2);
  EXPECT_EQ(1, dictionary["a"]);
  EXPECT_TRUE(dictionary.ContainsKey("a"));
  EXPECT_EQ(std::vector<std::string>{"a"}, dictionary.Keys().ToVector());
  EXPECT_EQ(std::vector<int32_t>{1}, dictionary.Values().ToVector());

  // Adding a pairing that already exists is accepted and leaves one entry.
  dictionary.Add("a", 1);
  ExpectPairs(dictionary, {{"a", 1}});
}

TEST(DoubleDictionaryTests, RemovingEitherKeyRemovesThePairing) {
  DoubleDictionary<std::string, int32_t> dictionary;
  dictionary.Add("a", 1);
  dictionary.Add("b", 2);
  dictionary.Remove(1);
  ExpectPairs(dictionary, {{"b", 2}});
  EXPECT_FALSE(dictionary.Contains(std::string("a")));
  dictionary.Remove(std::string("b"));
  ExpectPairs(dictionary, {});
  EXPECT_FALSE(dictionary.Contains(2));

  // Removing a key that is not there is silently accepted, for either key type.
  dictionary.Remove(std::string("missing"));
  dictionary.Remove(9);
  // Starts with a value that is not the default, so the check shows that a failed lookup
  // overwrites the output.
  std::string key1 = "kept";
  EXPECT_FALSE(dictionary.TryGetValue(9, key1));
  EXPECT_EQ("", key1) << "the default when absent";
  dictionary.Add("c", 3);
  dictionary.Clear();
  ExpectPairs(dictionary, {});
}

TEST(DoubleDictionaryTests, RepairingAKeyDropsTheOldPartnersOfBothKeys) {
  DoubleDictionary<std::string, int32_t> dictionary;
  dictionary.Add("a", 1);
  dictionary.Add("b", 2);
  // Each key may have one partner. Starting from a-1 and b-2, adding a-2 must drop both old
  // pairings, because a and 2 are each already taken; only a-2 is left.
  dictionary.Add("a", 2);
  ExpectPairs(dictionary, {{"a", 2}});
  EXPECT_FALSE(dictionary.Contains(1)) << "a's old partner";
  EXPECT_FALSE(dictionary.Contains(std::string("b"))) << "2's old partner";

  dictionary.Add("c", 2);
  ExpectPairs(dictionary, {{"c", 2}});
}

TEST(DoubleDictionaryTests, ReadingAnAbsentKeyThroughTheViewFails) {
  DoubleDictionary<std::string, int32_t> dictionary;
  try {
    // The index operator throws for an absent key and names the key in the message, where
    // TryGetValue returns false.
    dictionary["a"];
    FAIL() << "no failure";
  } catch (const Support::KeyNotFoundException& e) {
    EXPECT_EQ("The given key 'a' was not present in the dictionary.", e.Message());
  }
  DoubleDictionary<std::shared_ptr<int>, int32_t> byPointer;
  EXPECT_THROW(byPointer.Add(nullptr, 1), Support::ArgumentNullException);
}

TEST(DoubleDictionaryTests, KeysOfOneTypeUseTheSecondKeyOperationsByName) {
  // With equal key types an overload cannot tell which side is meant. The plain names then search
  // the first key and the names ending in 2 search the second, so Contains(10) is false although
  // 10 is stored as a second key.
  DoubleDictionary<int32_t, int32_t> dictionary;
  dictionary.Add(1, 10);
  int32_t key = 0;
  EXPECT_TRUE(dictionary.TryGetValue2(10, key));
  EXPECT_EQ(1, key);
  EXPECT_TRUE(dictionary.Contains2(10));
  EXPECT_FALSE(dictionary.Contains(10));
  dictionary.Remove2(10);
  EXPECT_EQ(0, dictionary.count());
}

// Text keys that ignore case, through a comparer given at construction.
class IgnoreCase final : public Support::IEqualityComparer<std::string> {
 public:
  // Folds ASCII letters only; other bytes pass through unchanged.
  static std::string Lower(std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  }
  bool Equals(const std::string& a, const std::string& b) const override { return Lower(a) == Lower(b); }
  // Hashes the lowered text because keys that Equals accepts must share a hash, or a lookup could
  // search the wrong bucket.
  int32_t GetHashCode(const std::string& v) const override { return Support::Hash(Lower(v)); }
};

TEST(DoubleDictionaryTests, UsesTheComparersItIsGiven) {
  DoubleDictionary<std::string, int32_t> dictionary(std::make_shared<IgnoreCase>());
  dictionary.Add("Ann", 1);
  EXPECT_TRUE(dictionary.Contains(std::string("ANN")));
  // The comparer sees this as the same key as Ann, so the pairing with 1 goes, and the stored
  // spelling becomes the new one.
  dictionary.Add("aNN", 2);
  ExpectPairs(dictionary, {{"aNN", 2}});
}

}  // namespace
