/*
 * Checks a dictionary that holds each key's value in an observable slot and announces additions
 * and removals as events. The fixture logs those events, and optionally the changes of one slot,
 * into a single list, so the tests can compare the order in which slot and events change. Further
 * tests cover views read on demand, whole-dictionary snapshots and a mapped dictionary that
 * follows its source until its tracker ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ReactiveDict.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ReactiveDictExts.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::ReactiveDict;
using Fablet::core::reactive::RxVersion;
using Quillon::Services::Functional::Option;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;
namespace Exts = Fablet::core::reactive::ReactiveDictExts;

using Dict = ReactiveDict<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

class ReactiveDictTest : public TestCommon::ReactiveTest<> {
 protected:
  void SetUp() override {
    ReactiveTest::SetUp();
    Ops::Subscribe(dict->onAdded(), tracker, [this](const std::pair<std::string, int>& p) {
      log.push_back(Support::Format("added {0}={1}", p.first, p.second));
    });
    // Reads the slot from inside the removal event, which reveals whether the slot still holds the
    // old value at that moment.
    Ops::Subscribe(dict->onRemoved(), tracker, [this](const std::pair<std::string, int>& p) {
      log.push_back(Support::Format("removed {0}={1} while slot={2}", p.first, p.second, dict->Get(p.first)->value()));
    });
  }
  // Subscribing to a slot logs its current value at once, so tests clear the log after calling
  // this.
  void FollowSlot(const std::string& key) {
    Ops::Subscribe(dict->Get(key), tracker,
                   [this, key](const Option<int>& v) { log.push_back(Support::Format("slot {0}={1}", key, v)); });
  }
  std::shared_ptr<Dict> dict = std::make_shared<Dict>();
  std::vector<std::string> log;
};

TEST_F(ReactiveDictTest, AReplacementIsRemovedWhileTheSlotHoldsTheOldValueThenChangedThenAdded) {
  dict->Set("a", 1);
  FollowSlot("a");
  log.clear();
  dict->Set("a", 2);
  EXPECT_EQ(log, (std::vector<std::string>{"removed a=1 while slot=Some(1)", "slot a=Some(2)", "added a=2"}));
}

// The order differs from a replacement: the slot becomes None first and the removal is reported
// afterwards. The emptied slot stays in the dictionary, so existing followers see the later
// Set("a", 3).
TEST_F(ReactiveDictTest, ARemovalChangesTheSlotThenReportsAndKeepsTheSlot) {
  dict->Set("a", 1);
  FollowSlot("a");
  log.clear();
  dict->Remove("a");
  EXPECT_EQ(log, (std::vector<std::string>{"slot a=None", "removed a=1 while slot=None"}));
  EXPECT_TRUE(dict->ContainsKey("a"));
  dict->Set("a", 3);
  EXPECT_EQ(log.back(), "added a=3");
  EXPECT_EQ(log[log.size() - 2], "slot a=Some(3)");
}

TEST_F(ReactiveDictTest, NoOpWritesDeliverNothing) {
  dict->Set("a", 1);
  auto slot = dict->Get("a");
  // Taken before the writes. Of the four that follow, only the first Remove("a") changes anything,
  // so the version moves by exactly one step.
  const RxVersion version = slot->version();
  log.clear();
  dict->Set("a", 1);
  dict->Remove("never");
  dict->Remove("a");
  dict->Remove("a");
  EXPECT_EQ(log, (std::vector<std::string>{"removed a=1 while slot=None"}));
  EXPECT_EQ(slot->version(), version.next());
}

// Get leaves an empty slot behind, so ContainsKey is true for a key without a value. values()
// skips such slots while allValues() counts them, and a later Set fills the very slot handed out
// earlier.
TEST_F(ReactiveDictTest, GetOfAMissingKeyMakesASlotButNoValue) {
  dict->Set("b", 2);
  auto missing = dict->Get("a");
  EXPECT_TRUE(missing->value().isNone());
  EXPECT_TRUE(dict->ContainsKey("a"));
  EXPECT_FALSE(dict->ContainsKey("c"));
  EXPECT_EQ(dict->values().ToVector(), (Entries{{"b", 2}}));
  EXPECT_EQ(dict->allValues().ToVector().size(), 2u);
  dict->Set("a", 1);
  EXPECT_EQ(missing->value(), Option<int>::Some(1));
}

// The view is taken while the dictionary is empty, yet shows both later entries and then the
// removal.
TEST_F(ReactiveDictTest, ValuesAreReadWhenEnumerated) {
  auto values = dict->values();
  dict->Set("a", 1);
  dict->Set("b", 2);
  EXPECT_EQ(values.ToVector(), (Entries{{"a", 1}, {"b", 2}}));
  dict->Remove("a");
  EXPECT_EQ(values.ToVector(), (Entries{{"b", 2}}));
}

TEST_F(ReactiveDictTest, GetRxPullsASnapshotPerReadAndPushesOnePerEvent) {
  dict->Set("a", 1);
  auto rx = dict->GetRx();
  const RxVersion before = rx->version();
  rx->value();
  // Reading advances the version too: the value() call and this version() call together account
  // for the 2.
  EXPECT_EQ(rx->version(), RxVersion(before.version() + 2));

  std::vector<Entries> snapshots;
  Ops::Subscribe(rx, tracker, [&](const Dict::Snapshot& map) {
    Entries entries;
    for (const auto& [key, value] : *map) entries.emplace_back(key, value);
    snapshots.push_back(entries);
  });
  // Drops what the subscribing itself delivered. The replacement then raises two events: at the
  // removal the map still holds a=1, at the addition it holds a=2.
  snapshots.clear();
  dict->Set("a", 2);
  EXPECT_EQ(snapshots, (std::vector<Entries>{{{"a", 1}}, {{"a", 2}}}));
}

TEST_F(ReactiveDictTest, MapStartsFromTheCurrentEntriesAndFollowsUntilTheTrackerEnds) {
  dict->Set("a", 1);
  auto mapTracker = DisposableTracker::New();
  // The first function turns a source entry into target entries, the second names the target keys
  // to remove when that entry goes. They must agree on the keys: ("b", 2) gives 20 and 21 in both,
  // and a value of 0 gives none.
  auto mapped = Exts::Map(
      dict, mapTracker,
      [](const std::pair<std::string, int>& p) {
        std::vector<std::pair<int, std::string>> out;
        for (int i = 0; i < p.second; ++i) out.emplace_back(p.second * 10 + i, p.first);
        return out;
      },
      [](const std::pair<std::string, int>& p) {
        std::vector<int> keys;
        for (int i = 0; i < p.second; ++i) keys.push_back(p.second * 10 + i);
        return keys;
      });
  using Mapped = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(mapped->values().ToVector(), (Mapped{{10, "a"}}));
  dict->Set("b", 2);
  dict->Set("z", 0);
  EXPECT_EQ(mapped->values().ToVector(), (Mapped{{10, "a"}, {20, "b"}, {21, "b"}}));
  dict->Set("a", 3);  // removes 10, adds 30..32
  EXPECT_EQ(mapped->values().ToVector(), (Mapped{{20, "b"}, {21, "b"}, {30, "a"}, {31, "a"}, {32, "a"}}));
  // The mapping has its own tracker, so it can end while the fixture's subscriptions live on.
  // Removing b afterwards leaves all five mapped entries in place.
  mapTracker->Dispose();
  dict->Remove("b");
  EXPECT_EQ(mapped->values().ToVector().size(), 5u);
}

TEST_F(ReactiveDictTest, AFailingMapperDuringTheFillReachesTheCaller) {
  dict->Set("a", 1);
  // The return type is spelled out because a body that only throws would otherwise be deduced as
  // void.
  auto fail = [](const std::pair<std::string, int>&) -> std::vector<std::pair<int, int>> {
    throw Support::InvalidOperationException("boom");
  };
  // The existing entry is mapped during the Map call itself, so the exception comes out of that
  // call instead of being caught and logged as in a delivery.
  EXPECT_THROW(Exts::Map(dict, tracker, fail, [](const std::pair<std::string, int>&) { return std::vector<int>{}; }),
               Support::InvalidOperationException);
}

}  // namespace
