/*
 * Exercises a DisposableTracker by putting named items in it and comparing the exact order in
 * which their names reach a shared log. The fixture makes one tracker and three items a, b and c
 * per test, and the items write into the fixture's `disposed` vector when the tracker disposes
 * them. Extra steps passed to an item run in the middle of a disposal pass, which is how the tests
 * reach re-entrant tracking, untracking, nested disposal and failures. What the tracker reports is
 * read from the `errors` and `exceptions` lists of the recorder base class. The last tests cover
 * sub-trackers, the action extension and the no-op tracker.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/TrackerExts.hpp"
#include "support/Exceptions.hpp"
#include "tests/common/LogRecorder.hpp"

namespace {

using Fablet::core::data::CallerData;
using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::NoOpDisposableTracker;
using Fablet::core::reactive::Subscription;
using Fablet::core::reactive::TrackedDisposable;
namespace TrackerExts = Fablet::core::reactive::TrackerExts;

// The error texts expected below are built from these three values, as in
// "source=./game/Owner.cpp:12 in Owner", so a change here must be repeated there.
constexpr CallerData kCaller{"Owner", "./game/Owner.cpp", 12};

// A disposable that records its name when disposed and then runs an optional extra step.
class Item final : public Support::IDisposable {
 public:
  // The log is held by reference, so the vector must outlive the item.
  Item(std::vector<std::string>& log, std::string name, std::function<void()> then = {})
      : log_(log), name_(std::move(name)), then_(std::move(then)) {}
  void Dispose() override {
    // The name goes in before the extra step runs, so an item whose step throws or calls back into
    // the tracker is still logged, and ahead of whatever that step disposes.
    log_.push_back(name_);
    if (then_) then_();
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  std::function<void()> then_;
};

class DisposableTrackerTest : public TestCommon::LogRecorder {
 protected:
  std::shared_ptr<Item> MakeItem(std::string name, std::function<void()> then = {}) {
    return std::make_shared<Item>(disposed, std::move(name), std::move(then));
  }
  // Reads the table in its own order and turns each entry back into a letter by comparing pointers
  // with the fixture's items. An entry for anything else shows as "?".
  std::vector<std::string> Names(const DisposableTracker& t) {
    std::vector<std::string> names;
    for (const TrackedDisposable& entry : t.trackedDisposables())
      names.push_back(entry.disposable() == a ? "a" : entry.disposable() == b ? "b" : entry.disposable() == c ? "c" : "?");
    return names;
  }

  // Declared ahead of the items because their initializers bind a reference to it, and members are
  // destroyed in reverse order, so it also outlives them.
  std::vector<std::string> disposed;
  std::shared_ptr<DisposableTracker> tracker = DisposableTracker::New(kCaller);
  std::shared_ptr<Item> a = MakeItem("a"), b = MakeItem("b"), c = MakeItem("c");
};

// The table starts as [a, b, c]. Untracking c and then a frees the third and then the first place,
// d fills the first and e the third, so disposal runs over [d, b, e].
TEST_F(DisposableTrackerTest, DisposesInTrackingOrderAndReusesTheMostRecentlyFreedSlot) {
  auto d = MakeItem("d");
  auto e = MakeItem("e");
  tracker->Track(a);
  tracker->Track(b);
  tracker->Track(c);
  tracker->Untrack(c);
  tracker->Untrack(a);
  tracker->Track(d);  // takes a's place, the one freed last
  tracker->Track(e);  // then c's
  EXPECT_EQ(tracker->trackedCount(), 3);
  tracker->Dispose();
  EXPECT_EQ(disposed, (std::vector<std::string>{"d", "b", "e"}));
  EXPECT_EQ(tracker->trackedCount(), 0);
}

// The second Track(a) neither adds an entry nor moves the first one: a keeps its place ahead of b.
TEST_F(DisposableTrackerTest, AnItemTrackedTwiceIsDisposedOnce) {
  tracker->Track(a);
  tracker->Track(b);
  tracker->Track(a);
  EXPECT_EQ(tracker->trackedCount(), 2);
  EXPECT_EQ(Names(*tracker), (std::vector<std::string>{"a", "b"}));
  tracker->Dispose();
  EXPECT_EQ(disposed, (std::vector<std::string>{"a", "b"}));
}

// Untracking only removes the entry. The subscription is not disposed at that point, and the later
// Dispose no longer reaches it.
TEST_F(DisposableTrackerTest, AnUntrackedSubscriptionStaysSubscribed) {
  auto sub = std::make_shared<Subscription>([] {});
  tracker->Track(sub);
  tracker->Untrack(sub);
  tracker->Untrack(a);  // not tracked: nothing happens
  tracker->Dispose();
  EXPECT_TRUE(sub->isSubscribed());
}

TEST_F(DisposableTrackerTest, TrackedDisposablesIsALiveViewInTableOrder) {
  // Taken while the table is empty, yet it shows two entries further down, so the view reads the
  // table at the time of use.
  auto view = tracker->trackedDisposables();
  EXPECT_EQ(Names(*tracker), std::vector<std::string>{});
  tracker->Track(c);
  tracker->Track(a);
  EXPECT_EQ(Names(*tracker), (std::vector<std::string>{"c", "a"}));
  EXPECT_EQ(view.ToVector().size(), 2u);
  EXPECT_THROW(
      {
        for (const TrackedDisposable& entry : view) {
          (void)entry;
          // Changing the table inside the loop makes the enumeration throw. Two entries are
          // present, so the loop still has a step to take after this call.
          tracker->Track(b);
        }
      },
      Support::InvalidOperationException);
}

// "late" lands between "first" and "a" because it is disposed inside the Track call, while the
// pass is still at the first entry. It never enters the table, and the attempt is reported as an
// error.
TEST_F(DisposableTrackerTest, TrackingWhileDisposingDisposesTheItemAtOnceAndLeavesTheTableEmpty) {
  auto late = MakeItem("late");
  tracker->Track(MakeItem("first", [&] { tracker->Track(late); }));
  tracker->Track(a);
  tracker->Dispose();
  EXPECT_EQ(disposed, (std::vector<std::string>{"first", "late", "a"}));
  EXPECT_EQ(errors, (std::vector<std::string>{"Tried to track Fablet.core.reactive.TrackedDisposable while disposing, "
                                              "auto-disposing the disposable!"}));
  EXPECT_EQ(tracker->trackedCount(), 0);
}

// The first item tries to remove b before the pass gets to it. The request has no effect, so b is
// disposed in its turn.
TEST_F(DisposableTrackerTest, UntrackWhileDisposingIsIgnored) {
  tracker->Track(MakeItem("first", [&] { tracker->Untrack(b); }));
  tracker->Track(b);
  tracker->Dispose();
  EXPECT_EQ(disposed, (std::vector<std::string>{"first", "b"}));
}

// The inner Dispose returns after logging an exception instead of starting a second pass, so
// "first" is not disposed again and a is still reached.
TEST_F(DisposableTrackerTest, ANestedDisposeIsLoggedOnceAndTheOuterPassFinishes) {
  tracker->Track(MakeItem("first", [&] { tracker->Dispose(); }));
  tracker->Track(a);
  tracker->Dispose();
  EXPECT_EQ(disposed, (std::vector<std::string>{"first", "a"}));
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0].ToString(),
            "System.Exception: Dispose() invoked while inside of Dispose(), for Fablet.core.reactive.DisposableTracker, "
            "this will lead to endless-loop and a stack overflow!");
  EXPECT_EQ(tracker->trackedCount(), 0);
}

TEST_F(DisposableTrackerTest, AFailingItemIsLoggedWithTheCallerAndTheOthersAreStillDisposed) {
  // Keeping the exception in a reference lets the test check later that the logged object is this
  // very one and not merely one with the same message.
  auto failure = Support::ExceptionRef::Make<Support::InvalidOperationException>("boom");
  tracker->Track(a);
  tracker->Track(MakeItem("failing", [&] { failure.Throw(); }));
  // An int is not an exception type, so no message can be taken from it and the log falls back to
  // "Unknown exception".
  tracker->Track(MakeItem("odd", [] { throw 42; }));
  tracker->Track(c);
  tracker->Dispose();
  // Both failing items stand between a and c, which shows that a throw ends neither the pass nor
  // the disposal of what follows.
  EXPECT_EQ(disposed, (std::vector<std::string>{"a", "failing", "odd", "c"}));
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Disposing of a tracker which failed with an exception! See next exception in log! "
                        "source=./game/Owner.cpp:12 in Owner\n\nSystem.InvalidOperationException: boom",
                        "Disposing of a tracker which failed with an exception! See next exception in log! "
                        "source=./game/Owner.cpp:12 in Owner\n\nSystem.Exception: Unknown exception"}));
  ASSERT_EQ(exceptions.size(), 2u);
  EXPECT_EQ(exceptions[0], failure);
  EXPECT_EQ(exceptions[1].ToString(), "System.Exception: Unknown exception");
  EXPECT_EQ(tracker->trackedCount(), 0);
}

TEST_F(DisposableTrackerTest, ItCanBeUsedAgainAfterDisposing) {
  tracker->Track(a);
  tracker->Dispose();
  // The first call emptied the table, so this one finds nothing: a is not logged twice and no
  // error is raised.
  tracker->Dispose();
  EXPECT_EQ(disposed, (std::vector<std::string>{"a"}));
  tracker->Track(b);
  EXPECT_EQ(tracker->trackedCount(), 1);
  tracker->Dispose();
  EXPECT_EQ(disposed, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(errors.empty());
}

// Two releases but a single expected error: the tracker that never held anything goes quietly, and
// the one still holding a is reported.
TEST_F(DisposableTrackerTest, ReleasingATrackerThatStillHoldsItemsReportsItsCallerAndDisposesNothing) {
  auto unused = DisposableTracker::New(kCaller);
  unused.reset();
  tracker->Track(a);
  // Drops the fixture's reference to the tracker. The item a lives on in the fixture, and its name
  // stays out of the log because release is not disposal.
  tracker.reset();
  EXPECT_TRUE(disposed.empty());
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "DisposableTracker had not disposed things upon finalization (when it was collected by the "
                        "garbage collector). This should never be the case, as you should always dispose of the tracker "
                        "before losing a reference.  Called from: ./game/Owner.cpp:12 in Owner"}));
}

TEST_F(DisposableTrackerTest, TheDefaultCallerIsTheCallSite) {
  // Keep the next line directly below this one, with nothing in between, because it computes this
  // line's number as `__LINE__ - 1`. The path expected after it must follow the file if it moves,
  // and "TestBody" is the method googletest generates for a test.
  auto here = DisposableTracker::New();
  EXPECT_EQ(here->callerLineNumber(), __LINE__ - 1);
  EXPECT_EQ(here->callerFilePath(), "./tests/External/Services/Utils/Runtime/Functional/Reactive/DisposableTrackerTests.cpp");
  EXPECT_EQ(here->callerMemberName(), "TestBody");
  here->SetCallerInfo(kCaller);
  EXPECT_EQ(here->callerMemberName(), "Owner");
  EXPECT_EQ(here->ToString(), "Fablet.core.reactive.DisposableTracker");
}

// The sub-tracker takes its place in the main tracker when it is created, before b is tracked, so
// its item a is disposed first.
TEST_F(DisposableTrackerTest, DisposingTheMainTrackerDisposesTheSubTrackersItems) {
  auto sub = DisposableTracker::CreateSubTracker(tracker);
  sub->Track(a);
  tracker->Track(b);
  tracker->Dispose();
  EXPECT_EQ(disposed, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(sub->trackedCount(), 0);
  EXPECT_TRUE(errors.empty());
}

TEST_F(DisposableTrackerTest, DisposingASubTrackerAloneRemovesItFromTheMainTracker) {
  tracker->Track(b);
  auto sub = DisposableTracker::CreateSubTracker(tracker);
  sub->Track(a);
  // One entry is b and the other is the sub-tracker itself; a counts only in the sub-tracker.
  EXPECT_EQ(tracker->trackedCount(), 2);
  sub->Dispose();
  EXPECT_EQ(disposed, (std::vector<std::string>{"a"}));
  EXPECT_EQ(tracker->trackedCount(), 1);
  sub->Track(c);  // no longer registered: disposing the main tracker leaves it alone
  tracker->Dispose();
  EXPECT_EQ(disposed, (std::vector<std::string>{"a", "b"}));
  // The sub-tracker still holds c here, and releasing it in that state would be reported as an
  // error.
  sub->Dispose();
}

// The action is dropped from the tracker together with its entry, so the second Dispose has
// nothing left to run.
TEST_F(DisposableTrackerTest, TrackExtsRunsTheActionOnceWhenTheTrackerIsDisposed) {
  int runs = 0;
  TrackerExts::Track(tracker, [&] { ++runs; });
  tracker->Dispose();
  tracker->Dispose();
  EXPECT_EQ(runs, 1);
}

TEST_F(DisposableTrackerTest, TheNoOpTrackerKeepsNothingAndDisposesNothing) {
  // The instance is shared, and the calls below leave no trace in it: trackedCount stays 0 and
  // neither Untrack nor Dispose reaches a or b.
  const auto& noOp = NoOpDisposableTracker::instance;
  EXPECT_EQ(noOp, NoOpDisposableTracker::instance);
  noOp->Track(a);
  noOp->Untrack(a);
  noOp->Track(b);
  noOp->Dispose();
  EXPECT_EQ(noOp->trackedCount(), 0);
  EXPECT_TRUE(noOp->trackedDisposables().ToVector().empty());
  EXPECT_TRUE(disposed.empty());
}

}  // namespace
