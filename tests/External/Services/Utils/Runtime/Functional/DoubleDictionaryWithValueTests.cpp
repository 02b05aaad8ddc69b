/*
 * Covers the two-key dictionary that also stores a value with each pairing. Entries are added once
 * and read from both sides, and the tests check that the value and the opposite key agree in each
 * direction. Re-pairing and removal must keep both directions in step.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/DoubleDictionaryWithValue.hpp"
#include "support/Exceptions.hpp"

namespace {

using Quillon::Services::Collections::DoubleDictionaryWithValue;
using Dictionary = DoubleDictionaryWithValue<std::string, int32_t, float>;

TEST(DoubleDictionaryWithValueTests, GetsTheValueAndTheOtherKeyFromEitherSide) {
  Dictionary dictionary;
  dictionary.Add("a", 1, 5.0f);
  // Get returns the value before the other key, the reverse of the pair that the index operator
  // returns.
  EXPECT_EQ("Some((5, 1))", dictionary.Get(std::string("a")).ToString()) << "the value first";
  EXPECT_EQ("Some((5, a))", dictionary.Get(1).ToString());
  EXPECT_TRUE(dictionary.Get(2).isNone());
  EXPECT_EQ((std::pair<int32_t, float>(1, 5.0f)), dictionary["a"]) << "the view has the other key first";

  float value = 0;
  std::string key1;
  EXPECT_TRUE(dictionary.TryGetValue(1, value, key1));
  EXPECT_EQ("a", key1);
  EXPECT_EQ(5.0f, value);
  // A failed lookup resets both outputs: key2 goes from 7 to 0, and value from the 5 read above to
  // 0.
  int32_t key2 = 7;
  EXPECT_FALSE(dictionary.TryGetValue("b", value, key2));
  EXPECT_EQ(0, key2);
  EXPECT_EQ(0.0f, value);
  EXPECT_THROW(dictionary["b"], Support::KeyNotFoundException);
}

TEST(DoubleDictionaryWithValueTests, RemovingOrRepairingKeepsTheDirectionsMirrored) {
  Dictionary dictionary;
  dictionary.Add("a", 1, 1.0f);
  dictionary.Add("b", 2, 2.0f);
  // Joins a and 2, which both have partners. The pairings a-1 and b-2 disappear with their values,
  // leaving one entry that holds 3.
  dictionary.Add("a", 2, 3.0f);
  EXPECT_EQ(1, dictionary.count());
  EXPECT_FALSE(dictionary.Contains(1));
  EXPECT_FALSE(dictionary.Contains(std::string("b")));
  EXPECT_EQ("Some((3, a))", dictionary.Get(2).ToString());

  dictionary.Remove(2);
  EXPECT_EQ(0, dictionary.count());
  EXPECT_FALSE(dictionary.Contains(std::string("a")));
  dictionary.Add("c", 3, 0.5f);
  dictionary.Remove(std::string("c"));
  EXPECT_FALSE(dictionary.Contains(3));

  // When both keys are int32_t, Get2 and Remove2 pick the second key by name. Get2(10) gives the
  // value 2 and the first key 1.
  DoubleDictionaryWithValue<int32_t, int32_t, float> same;
  same.Add(1, 10, 2.0f);
  EXPECT_EQ("Some((2, 1))", same.Get2(10).ToString());
  same.Remove2(10);
  EXPECT_FALSE(same.Contains(1));
}

TEST(DoubleDictionaryWithValueTests, EnumeratesTheForwardDirection) {
  Dictionary dictionary;
  dictionary.Add("a", 1, 1.0f);
  dictionary.Add("b", 2, 2.0f);
  std::vector<std::string> keys;
  // The entry holds the second key first and the value second, so "a" joined with entry.first
  // gives a1.
  for (const auto& [key1, entry] : dictionary) keys.push_back(key1 + std::to_string(entry.first));
  EXPECT_EQ((std::vector<std::string>{"a1", "b2"}), keys);
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), dictionary.Keys().ToVector());
  dictionary.Clear();
  EXPECT_EQ(0, dictionary.Count());
}

}  // namespace
