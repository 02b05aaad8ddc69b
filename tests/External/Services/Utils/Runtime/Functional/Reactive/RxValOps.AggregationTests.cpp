/*
 * Checks the operators that combine a list of reactive values into one: a general traverse, joins
 * into a list or a fold, and searches for a matching member. The tests cover a first computation
 * at creation, then recomputation on a read after a member has changed, or as changes arrive while
 * there is a subscriber. A result equal to the previous one is not delivered. Members are written
 * through the refs that the test keeps, and Record collects what a subscriber receives, starting
 * with the current value.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Aggregation.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using namespace Fablet::core::reactive;
using Quillon::Services::Functional::Option;
using IntList = std::shared_ptr<const std::vector<int>>;

// Turns settable refs into the read-only members the operators take. The list shares ownership
// with refs and does not copy values, so a later write through refs[i] reaches the combined value.
// An empty brace list gives no type to deduce, so callers name it, as in ListOf<int>({}).
template <class A>
std::shared_ptr<const RxValOps::RxValList<A>> ListOf(const std::vector<std::shared_ptr<IRxRef<A>>>& refs) {
  auto list = std::make_shared<RxValOps::RxValList<A>>();
  for (const auto& ref : refs) list->push_back(ref);
  return list;
}

std::vector<std::shared_ptr<IRxRef<int>>> Refs(std::vector<int> values) {
  std::vector<std::shared_ptr<IRxRef<int>>> refs;
  for (int v : values) refs.push_back(RxRef<>::A(v));
  return refs;
}

class RxValOpsAggregationTest : public TestCommon::ReactiveTest<::testing::Test> {};

TEST_F(RxValOpsAggregationTest, TraverseRunsOncePerChangeAndSwallowsEqualResults) {
  auto refs = Refs({1, 2});
  int calls = 0;
  auto parity = RxValOps::Traverse(ListOf(refs), [&calls](const RxValOps::RxValList<int>& members) {
    ++calls;
    return (members[0]->value() + members[1]->value()) % 2;
  });
  // Creation has already run the function once, giving (1 + 2) % 2 = 1, and the read below reuses
  // that.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(parity->value(), 1);
  EXPECT_EQ(calls, 1);  // no member moved: no recomputation
  refs[0]->set_value(3);
  EXPECT_EQ(parity->value(), 1);
  // The read had to recompute because a member moved, even though (3 + 2) % 2 is 1 again.
  EXPECT_EQ(calls, 2);
  std::vector<int> got;
  Record(parity, got);
  refs[1]->set_value(4);  // parity stays 1: not delivered
  refs[1]->set_value(5);
  // Two more runs, one for each write while subscribed: (3 + 4) % 2 = 1 is swallowed and (3 + 5) %
  // 2 = 0 is delivered. Subscribing added no run, since the read before it had left the value up
  // to date.
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(got, (std::vector<int>{1, 0}));
}

TEST_F(RxValOpsAggregationTest, TraverseOverAnEmptyListHoldsNoSubscription) {
  auto empty = std::make_shared<const RxValOps::RxValList<int>>();
  auto rx = RxValOps::Traverse(empty, [](const RxValOps::RxValList<int>& members) { return members.size(); });
  std::vector<size_t> got;
  Record(rx, got);
  EXPECT_EQ(got, (std::vector<size_t>{0}));
  // With no members nothing can move the result, so the version stays at its default.
  EXPECT_EQ(rx->version(), RxVersion());
}

TEST_F(RxValOpsAggregationTest, JoinAllListsTheMembers) {
  // No members gives an empty list and not a null pointer, so callers can dereference the result
  // without a check.
  EXPECT_TRUE(RxValOps::JoinAll(ListOf<int>({}))->value()->empty());

  auto single = Refs({4});
  auto one = RxValOps::JoinAll(ListOf(single));
  EXPECT_EQ(*one->value(), (std::vector<int>{4}));
  single[0]->set_value(5);
  EXPECT_EQ(*one->value(), (std::vector<int>{5}));

  auto refs = Refs({1, 2, 3});
  auto all = RxValOps::JoinAll(ListOf(refs));
  EXPECT_EQ(*all->value(), (std::vector<int>{1, 2, 3}));
  std::vector<IntList> got;
  Record(all, got);
  refs[2]->set_value(9);
  // Stops the test if the second delivery is missing, as got[1] below would then be out of range.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(*got[1], (std::vector<int>{1, 2, 9}));
}

TEST_F(RxValOpsAggregationTest, JoinAllFoldsFromZero) {
  auto plus = [](const int& a, const int& b) { return a + b; };
  // With nothing to fold, the result is the starting value.
  EXPECT_EQ(RxValOps::JoinAll(ListOf<int>({}), 0, plus)->value(), 0);
  auto refs = Refs({1, 2, 3});
  auto sum = RxValOps::JoinAll(ListOf(refs), 0, plus);
  EXPECT_EQ(sum->value(), 6);
  std::vector<int> got;
  Record(sum, got);
  refs[1]->set_value(5);
  // The 6 is the emit at subscription; replacing the 2 by 5 then gives 1 + 5 + 3 = 9.
  EXPECT_EQ(got, (std::vector<int>{6, 9}));
}

TEST_F(RxValOpsAggregationTest, JoinAllOptionsSkipsNone) {
  std::vector<std::shared_ptr<IRxRef<Option<int>>>> refs{
      RxRef<>::A(Option<int>::Some(1)), RxRef<>::A(Option<int>::None), RxRef<>::A(Option<int>::Some(3))};
  auto present = RxValOps::JoinAllOptions(ListOf(refs));
  EXPECT_EQ(*present->value(), (std::vector<int>{1, 3}));
  // Once present, the 2 lands between 1 and 3: the result follows the order of the list, not the
  // order in which members got a value.
  refs[1]->set_value(Option<int>::Some(2));
  EXPECT_EQ(*present->value(), (std::vector<int>{1, 2, 3}));
}

TEST_F(RxValOpsAggregationTest, AnyThatFindsTheFirstMatchOnPulls) {
  auto refs = Refs({1, 5, 7});
  int computes = 0;
  // The last argument counts whole computations, not predicate calls: finding 5 tests the 1 first,
  // yet computes is 1.
  auto found = RxValOps::AnyThat(ListOf(refs), [](const int& v) { return v > 3; }, [&computes] { ++computes; });
  EXPECT_EQ(computes, 1);
  EXPECT_EQ(found->value(), Option<int>::Some(5));
  EXPECT_EQ(computes, 1);
  refs[0]->set_value(4);
  // The first member now matches and stands ahead of the 5, so a pull returns it although the old
  // match still holds.
  EXPECT_EQ(found->value(), Option<int>::Some(4));
  EXPECT_EQ(computes, 2);
  EXPECT_EQ(RxValOps::AnyThat(ListOf<int>({}), [](const int&) { return true; })->value(), Option<int>::None);
}

TEST_F(RxValOpsAggregationTest, AnyThatUpdatesIncrementallyWhileSubscribed) {
  auto refs = Refs({5, 7});
  int computes = 0;
  auto found = RxValOps::AnyThat(ListOf(refs), [](const int& v) { return v > 3; }, [&computes] { ++computes; });
  std::vector<Option<int>> got;
  Record(found, got);
  // Nothing is delivered, so subscribers keep Some(5) while the member holds 6. During a
  // subscription the result is a match as it was found, which can differ from what that member
  // holds now.
  refs[0]->set_value(6);  // still matching: the result stays
  refs[0]->set_value(1);  // stops matching: the remaining match
  refs[1]->set_value(2);  // nothing matches
  refs[1]->set_value(8);  // a new match
  // The four writes were handled without a full search; the one computation counted is the one at
  // creation.
  EXPECT_EQ(computes, 1);
  EXPECT_EQ(got, (std::vector<Option<int>>{Option<int>::Some(5), Option<int>::Some(7), Option<int>::None,
                                           Option<int>::Some(8)}));
  EXPECT_EQ(found->value(), Option<int>::Some(8));
}

TEST_F(RxValOpsAggregationTest, AnyOfForms) {
  struct Case {
    std::vector<bool> values;
    bool searchFor;
    bool expected;
  };
  // The flag is the value looked for, so a list holding both true and false matches either way,
  // {true, true} has no false to find, and an empty list gives false whichever is sought.
  for (const Case& c : std::vector<Case>{{{false, true, false}, true, true},
                                         {{false, true, false}, false, true},
                                         {{true, true}, false, false},
                                         {{}, true, false}}) {
    std::vector<std::shared_ptr<IRxRef<bool>>> refs;
    for (bool v : c.values) refs.push_back(RxRef<>::A(v));
    EXPECT_EQ(RxValOps::AnyOf(ListOf(refs), c.searchFor)->value(), c.expected);
  }

  auto refs = Refs({1, 3});
  auto anyEven = RxValOps::AnyOf(ListOf(refs), [](const int& v) { return v % 2 == 0; });
  // The final false asks for a member that fails the predicate, so this is true for 1 and 3,
  // neither of which is even. After the write of 4 below, the 1 would still satisfy it.
  auto anyOdd = RxValOps::AnyOf(ListOf(refs), [](const int& v) { return v % 2 == 0; }, false);
  // Passing a value instead of a predicate looks for an equal member, so replacing the 3 by 4
  // makes this false.
  auto anyThree = RxValOps::AnyOf(ListOf(refs), 3);
  std::vector<bool> got;
  Record(anyEven, got);
  EXPECT_TRUE(anyOdd->value());
  EXPECT_TRUE(anyThree->value());
  refs[1]->set_value(4);
  EXPECT_FALSE(anyThree->value());
  EXPECT_EQ(got, (std::vector<bool>{false, true}));
}

}  // namespace
