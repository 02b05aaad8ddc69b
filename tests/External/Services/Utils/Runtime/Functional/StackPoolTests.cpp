/*
 * Checks a pool that lends stacks through a handle: Get fills in the caller's stack, and disposing
 * the handle clears it and gives it back. Returned stacks are lent again, separately for each
 * element type, up to a limit on how many stay idle. The caller's variable still refers to the
 * stack after the return, which lets the tests look at it.
 */
#include "External/Services/Utils/Runtime/Functional/StackPool.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/context/ScopedContext.hpp"

namespace {

using Quillon::Services::Collections::StackPool;
using Stack = StackPool<std::string>::Stack;

class StackPoolTests : public testing::Test {
  Engine::ScopedContext context_;  // a fresh, empty pool per test
};

TEST_F(StackPoolTests, AReturnedStackComesBackEmptyAndIsReused) {
  Stack stack;
  auto handle = StackPool<std::string>::Get(stack);
  stack->push_back("a");
  stack->push_back("b");
  stack->push_back("c");
  handle.Dispose();
  EXPECT_TRUE(stack->empty()) << "cleared on return";

  Stack again;
  StackPool<std::string>::Get(again).Dispose();
  EXPECT_EQ(again, stack);
}

TEST_F(StackPoolTests, OutstandingStacksAreDistinctAndEachElementTypeHasItsOwnPool) {
  Stack a, b;
  auto ha = StackPool<std::string>::Get(a);
  auto hb = StackPool<std::string>::Get(b);
  EXPECT_NE(a, b);
  ha.Dispose();
  hb.Dispose();

  StackPool<int>::Stack numbers;
  auto hn = StackPool<int>::Get(numbers);
  numbers->push_back(1);
  hn.Dispose();
  Stack text;
  auto ht = StackPool<std::string>::Get(text);
  // Two string stacks are idle, and either may come back; the order is left open.
  EXPECT_TRUE(text == a || text == b);
  ht.Dispose();
}

TEST_F(StackPoolTests, KeepsAtMostTenThousandIdleStacks) {
  // One more than the limit. All are out together, so they are distinct; on return 10000 stay idle
  // and one is discarded, so the second round finds 10000 known stacks.
  constexpr int kBorrowed = 10001;
  auto borrowAll = [] {
    std::vector<Stack> stacks(kBorrowed);
    std::vector<Quillon::Services::Collections::PooledObject<Stack>> handles;
    for (auto& stack : stacks) handles.push_back(StackPool<std::string>::Get(stack));
    for (auto& stack : stacks) stack->push_back("x");
    for (auto& handle : handles) handle.Dispose();
    return stacks;
  };
  auto first = borrowAll();
  // The last stack returned is the one that meets a full pool.
  EXPECT_TRUE(first.back()->empty()) << "the discarded stack is cleared too";
  std::set<Stack> known(first.begin(), first.end());
  auto second = borrowAll();
  int reused = 0;
  for (const auto& stack : second) reused += known.count(stack) ? 1 : 0;
  EXPECT_EQ(reused, 10000);
}

TEST_F(StackPoolTests, ReturningTheSameStackTwiceIsRefused) {
  Stack stack;
  auto handle = StackPool<std::string>::Get(stack);
  handle.Dispose();
  // Accepting it would leave one stack in the pool twice, to be lent to two borrowers at once.
  EXPECT_THROW(handle.Dispose(), Support::InvalidOperationException);
}

}  // namespace
