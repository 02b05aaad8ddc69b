/*
 * Checks the hashed containers, whose iteration order is part of their contract. Entries are
 * visited slot by slot; a removal frees its slot, and the next addition fills the slot freed last,
 * so order matches insertion only until something is removed. The tests also cover growth, failed
 * lookups, error texts and changes during iteration.
 */
#include "support/Dictionary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/HashSet.hpp"

namespace {

using Support::Dictionary;

// Joins the keys in iteration order, so with one-letter keys the string shows the slot order.
std::string Keys(const Dictionary<std::string, int>& d) {
  std::string keys;
  for (const auto& [key, value] : d) keys += key;
  return keys;
}

TEST(DictionaryTest, IteratesInInsertionOrderAndReusesTheLastFreedSlot) {
  Dictionary<std::string, int> d;
  for (const char* k : {"a", "b", "c", "d"}) d.Add(k, 1);
  EXPECT_EQ(Keys(d), "abcd");
  d.Remove("b");
  d.Remove("d");
  d.Add("x", 2);  // takes d's slot, the most recently freed
  d.Add("y", 3);  // then b's
  EXPECT_EQ(Keys(d), "aycx");
  d.set_Item("a", 9);  // replaced in place
  EXPECT_EQ(Keys(d), "aycx");
  EXPECT_EQ(d["a"], 9);
  EXPECT_EQ(d.Count(), 4);
}

TEST(DictionaryTest, GrowsAndFindsManyKeys) {
  Dictionary<int, int> d;
  for (int i = 0; i < 1000; ++i) d.Add(i * 7, i);
  for (int i = 0; i < 1000; i += 2) EXPECT_TRUE(d.Remove(i * 7));
  int value = -1;
  EXPECT_TRUE(d.TryGetValue(7 * 999, value));
  EXPECT_EQ(value, 999);
  // Key 0 was removed with the even numbers. A failed lookup also overwrites the output, here from
  // 999 to 0.
  EXPECT_FALSE(d.TryGetValue(0, value));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(d.Count(), 500);
  // Nothing was added after the removals, so the freed slots are skipped and the odd values still
  // come in rising order.
  int previous = -1;
  for (const auto& [key, v] : d) {
    EXPECT_GT(v, previous);
    previous = v;
  }
}

// A key in another form: found by its hash and the test, and its slot is the next one reused.
TEST(DictionaryTest, RemoveMatchingTakesTheKeyTheTestRecognises) {
  Dictionary<std::string, int> d;
  for (const char* k : {"a", "b", "c"}) d.Add(k, 1);
  const std::string_view b = "b";
  auto isB = [b](const std::string& key) { return key == b; };
  EXPECT_FALSE(d.RemoveMatching(Support::Hash(std::string("a")), isB));  // right test, wrong hash
  EXPECT_TRUE(d.RemoveMatching(Support::Hash(std::string(b)), isB));
  EXPECT_FALSE(d.RemoveMatching(Support::Hash(std::string(b)), isB));
  d.Add("x", 2);
  EXPECT_EQ(Keys(d), "axc");
}

TEST(DictionaryTest, ErrorsUseThePlatformTexts) {
  Dictionary<std::string, int> d;
  d.Add("k", 1);
  try {
    d.Add("k", 2);
    // Reached only if nothing was thrown, so a missing exception fails the test.
    FAIL();
  } catch (const Support::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "An item with the same key has already been added. Key: k");
  }
  try {
    (void)d["missing"];
    FAIL();
  } catch (const Support::KeyNotFoundException& e) {
    EXPECT_EQ(e.Message(), "The given key 'missing' was not present in the dictionary.");
  }
  EXPECT_FALSE(d.TryAdd("k", 3));
  // Neither the refused Add nor TryAdd touched the stored value.
  EXPECT_EQ(d["k"], 1);
}

TEST(DictionaryTest, ChangingWhileIteratingThrows) {
  Dictionary<int, int> d;
  d.Add(1, 1);
  d.Add(2, 2);
  // Removing an entry counts as a change, even though it is the one being visited.
  EXPECT_THROW(
      {
        for (const auto& entry : d) d.Remove(entry.first);
      },
      Support::InvalidOperationException);
}

TEST(HashSetTest, KeepsOrderAndRejectsDuplicates) {
  Support::HashSet<int> s{3, 1, 2};
  EXPECT_FALSE(s.Add(1));
  s.Remove(1);
  s.Add(5);
  std::vector<int> items(s.begin(), s.end());
  // The 5 takes the slot that 1 left between 3 and 2.
  EXPECT_EQ(items, (std::vector<int>{3, 5, 2}));
  EXPECT_TRUE(s.Contains(5));
}

}  // namespace
