/*
 * Drives a ListSynchronizer through changing lists and checks which instances it creates, updates
 * and disposes, and in what order. The test subclass supplies the list as a reactive value and
 * logs each callback, while its instances are strings carrying a generation number. The fixture
 * calls Initialize during construction, so the first three "init" calls are already logged when a
 * test body starts, and most tests clear the log before writing a new list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ListSynchronizer.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "support/Format.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxRef;
using Fablet::core::reactive::IRxVal;
using Fablet::core::reactive::ListSynchronizer;
using Fablet::core::reactive::RxRef;
using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;

using Items = std::shared_ptr<const std::vector<int>>;
// Each call makes a new vector, so two lists with equal contents are still different pointers. The
// refusal test relies on this when it writes the same numbers twice.
Items List(std::vector<int> items) { return std::make_shared<const std::vector<int>>(std::move(items)); }

// Instances are "item#generation"; every call is logged.
class Synchronizer final : public ListSynchronizer<int, std::string> {
 public:
  explicit Synchronizer(std::shared_ptr<IRxRef<Items>> items) : items_(std::move(items)) {}
  std::vector<std::string> calls;
  // Items for which the matching callback returns None. The call is logged before the refusal, so
  // the tests still see that the item was offered.
  std::set<int> refuseInit, refuseUpdate;

 protected:
  std::shared_ptr<IRxVal<Items>> itemsRx() const override { return items_; }
  Option<std::string> InitializeItemInstance(const int& item) override {
    calls.push_back(Support::Format("init {0}", item));
    if (refuseInit.contains(item)) return None::_;
    return Option<std::string>::Some(Support::Format("{0}#0", item));
  }
  Option<std::string> UpdateItemInstance(const int& item, const std::string& instance) override {
    calls.push_back(Support::Format("update {0}", instance));
    if (refuseUpdate.contains(item)) return None::_;
    // Takes the generation from the last character and adds one: "3#0" gives '0' - '0' + 1 = 1 and
    // so "3#1". This reads one digit, so generations have to stay below ten before an update.
    return Option<std::string>::Some(Support::Format("{0}#{1}", item, instance.back() - '0' + 1));
  }
  void DisposeOfItemInstance(const int&, const std::string& instance) override {
    calls.push_back(Support::Format("dispose {0}", instance));
  }

 private:
  std::shared_ptr<IRxRef<Items>> items_;
};

class ListSynchronizerTest : public TestCommon::ReactiveTest<> {
 protected:
  std::vector<std::string> Instances() const {
    std::vector<std::string> out;
    for (const auto& [item, instance] : *result->value()) out.push_back(instance);
    return out;
  }
  // The order of these three members matters, since `sync` is built from `items` and `result`
  // comes from calling Initialize on `sync`.
  std::shared_ptr<IRxRef<Items>> items = RxRef<>::A(List({1, 2, 3}));
  std::shared_ptr<Synchronizer> sync = std::make_shared<Synchronizer>(items);
  std::shared_ptr<IRxVal<Synchronizer::Pairs>> result = sync->Initialize(tracker);
};

TEST_F(ListSynchronizerTest, InitializeMakesTheInstancesOfTheCurrentList) {
  EXPECT_EQ(sync->calls, (std::vector<std::string>{"init 1", "init 2", "init 3"}));
  EXPECT_EQ(Instances(), (std::vector<std::string>{"1#0", "2#0", "3#0"}));
}

// The old list 1, 2, 3 is walked first: 1 and 3 are updated and 2, now absent, is disposed. Only
// then is 4 created, and it goes to the end although the new list starts with it.
TEST_F(ListSynchronizerTest, DisposesAndUpdatesInThePreviousOrderThenCreatesKeepingPlaces) {
  sync->calls.clear();
  items->set_value(List({4, 3, 1}));
  EXPECT_EQ(sync->calls, (std::vector<std::string>{"update 1#0", "dispose 2#0", "update 3#0", "init 4"}));
  EXPECT_EQ(Instances(), (std::vector<std::string>{"1#1", "3#1", "4#0"}));

  sync->calls.clear();
  // The same items in another order: each is updated once, and the instances keep their places 1,
  // 3, 4.
  items->set_value(List({3, 1, 4}));
  EXPECT_EQ(sync->calls, (std::vector<std::string>{"update 1#1", "update 3#1", "update 4#0"}));
  EXPECT_EQ(Instances(), (std::vector<std::string>{"1#2", "3#2", "4#1"}));
}

// A refused update drops the instance without a dispose call, so "1#0" disappears from the result
// and only 2 and 3 remain.
TEST_F(ListSynchronizerTest, RefusedItemsAreOfferedAgainAsNew) {
  sync->refuseInit = {5};
  sync->refuseUpdate = {1};
  sync->calls.clear();
  items->set_value(List({1, 2, 3, 5}));
  EXPECT_EQ(sync->calls, (std::vector<std::string>{"update 1#0", "update 2#0", "update 3#0", "init 5"}));
  EXPECT_EQ(Instances(), (std::vector<std::string>{"2#1", "3#1"}));

  sync->refuseInit.clear();
  sync->calls.clear();
  items->set_value(List({1, 2, 3, 5}));
  // Item 1 is still in `refuseUpdate`, but it no longer has an instance, so it goes through "init"
  // along with 5.
  EXPECT_EQ(sync->calls, (std::vector<std::string>{"update 2#1", "update 3#1", "init 1", "init 5"}));
}

// The second 6 causes an error message and no second instance. Items 2 and 3 are missing from the
// new list and leave the result.
TEST_F(ListSynchronizerTest, ARepeatedItemIsLoggedAndCountsOnce) {
  sync->calls.clear();
  items->set_value(List({1, 6, 6}));
  EXPECT_EQ(errors, (std::vector<std::string>{"ListSynchronizer: item 6 is in the list twice, keeping the first"}));
  EXPECT_EQ(Instances(), (std::vector<std::string>{"1#1", "6#0"}));
}

TEST_F(ListSynchronizerTest, DisposingTheTrackerDisposesAllAndCreatesNothingMore) {
  sync->calls.clear();
  tracker->Dispose();
  EXPECT_EQ(sync->calls, (std::vector<std::string>{"dispose 1#0", "dispose 2#0", "dispose 3#0"}));
  sync->calls.clear();
  // Written after the tracker ended the synchronization: the result stays empty and no callback
  // runs for 7.
  items->set_value(List({7}));
  EXPECT_TRUE(result->value()->empty());
  EXPECT_TRUE(sync->calls.empty());
}

// An object on the stack has no shared_ptr owning it, and Initialize refuses to run on such an
// object by throwing.
TEST(ListSynchronizer, NeedsSharedOwnership) {
  auto items = RxRef<>::A(List({}));
  Synchronizer plain(items);
  EXPECT_THROW(plain.Initialize(DisposableTracker::New()), Support::InvalidOperationException);
}

}  // namespace
