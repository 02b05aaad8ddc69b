/*
 * Exercises a cache that runs a computation on the first lookup of a key and answers later lookups
 * from storage. The tests count the runs and read the cache directly, so both the answers and the
 * stored entries are checked.
 */
#include "External/Services/Utils/Runtime/Functional/Memo.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Quillon::Services::Functional::Memo;

std::vector<std::string> Keys(const Support::Dictionary<std::string, int>& cache) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : cache) keys.push_back(key);
  return keys;
}

TEST(MemoTests, ComputesEachKeyOnceUntilCleared) {
  int calls = 0;
  // The comma expression bumps the counter before yielding the key length, so calls tells a
  // computed answer from a cached one.
  auto memo = Memo<>::Create([&](const std::string& key) { return ++calls, static_cast<int>(key.size()); });
  const auto& cache = memo->cache();

  EXPECT_EQ((*memo)["abc"], 3);
  EXPECT_EQ((*memo)["abc"], 3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ((*memo)["de"], 2);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Keys(cache), (std::vector<std::string>{"abc", "de"}));

  memo->Clear();
  EXPECT_TRUE(Keys(cache).empty());
  EXPECT_EQ((*memo)["abc"], 3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Keys(cache), (std::vector<std::string>{"abc"}));
}

TEST(MemoTests, AFailingComputationCachesNothing) {
  int calls = 0;
  auto memo = Memo<>::Create([&](const std::string& key) -> int {
    ++calls;
    if (key == "bad") throw Support::InvalidOperationException("no");
    return 1;
  });
  EXPECT_THROW((*memo)["bad"], Support::InvalidOperationException);
  // The second lookup must run the computation again, taking calls to 2, because a failure is not
  // remembered.
  EXPECT_THROW((*memo)["bad"], Support::InvalidOperationException);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(memo->cache().ContainsKey("bad"));
}

TEST(MemoTests, TheAnswerReplacesWhatTheComputationStoredMeanwhile) {
  // Declared before it is assigned, because the lambda captures it by reference and looks up
  // another key through it.
  std::shared_ptr<Memo<int, int>> memo;
  memo = Memo<>::Create([&](const int& key) {
    if (key == 1) (*memo)[2];  // a nested lookup caches another key
    return key * 10;
  });
  EXPECT_EQ((*memo)[1], 10);
  EXPECT_EQ(memo->cache()[2], 20);
  EXPECT_EQ(memo->cache().Count(), 2);
}

TEST(MemoTests, AnAbsentKeyIsRefused) {
  auto memo = Memo<>::Create([](const std::shared_ptr<int>& key) { return *key; });
  // The lambda would dereference the null key, so the refusal has to come before the computation
  // runs.
  EXPECT_THROW((*memo)[nullptr], Support::ArgumentNullException);
  EXPECT_EQ((*memo)[std::make_shared<int>(4)], 4);
}

}  // namespace
