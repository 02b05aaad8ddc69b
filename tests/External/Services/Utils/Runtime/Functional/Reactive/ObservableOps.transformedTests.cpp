/*
 * Checks the operators that combine the latest values of two to seven sources, either into a new
 * stream or straight into a handler. Each source has a slot; nothing is delivered until all slots
 * are filled, and from then on each new value is combined with what the other slots hold. The
 * zipped stream connects to its sources only while subscribed and shares that connection, whereas
 * the subscribing forms attach at once and end with the tracker. One form also hands the handler a
 * tracker for things that should last only until the next run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.transformed.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subscription.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::ITracker;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::Subject2;
using Fablet::core::reactive::Subscription;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;

// Makes the origin of both halves visible in one string: 2 and "x" give "2x".
std::string Pair(int a, const std::string& b) { return Support::Format("{0}{1}", a, b); }

class ZippedStreamsTest : public TestCommon::ReactiveTest<> {
 protected:
  // A:1, A:2, B:x, A:3, B:y
  void PushSequence() {
    a->Push(1);
    a->Push(2);
    b->Push("x");
    a->Push(3);
    b->Push("y");
  }
  std::shared_ptr<Subject2<int>> a = std::make_shared<Subject2<int>>();
  std::shared_ptr<Subject2<std::string>> b = std::make_shared<Subject2<std::string>>();
  std::vector<std::string> seen;
};

TEST_F(ZippedStreamsTest, ZipObservableJoinsLatestValuesOnlyWhileSubscribed) {
  int zips = 0;
  auto joined = Ops::ZipObservable(a, b, [&](int x, const std::string& y) {
    ++zips;
    return Pair(x, y);
  });
  // Lost, because the zipped stream has not attached to its sources yet. It would otherwise show
  // up in a slot later.
  a->Push(7);
  EXPECT_EQ(a->subscriberCount(), 0);

  auto sub = Ops::Subscribe(joined, tracker, [&](const std::string& v) { seen.push_back(v); });
  EXPECT_EQ(a->subscriberCount(), 1);
  EXPECT_EQ(b->subscriberCount(), 1);
  // 1 and 2 fill only the first slot, where 2 replaces 1. Then x completes the pair as 2x, 3 gives
  // 3x and y gives 3y, so five pushes make three calls of the zipper.
  PushSequence();
  EXPECT_EQ(seen, (std::vector<std::string>{"2x", "3x", "3y"}));
  EXPECT_EQ(zips, 3);

  // A fresh attach starts from empty slots.
  sub->Unsubscribe();
  EXPECT_EQ(a->subscriberCount(), 0);
  EXPECT_EQ(b->subscriberCount(), 0);
  seen.clear();
  Ops::Subscribe(joined, tracker, [&](const std::string& v) { seen.push_back(v); });
  // If the second slot still held y from the earlier subscription, this push would give 4y at
  // once.
  a->Push(4);
  EXPECT_TRUE(seen.empty());
  b->Push("z");
  EXPECT_EQ(seen, (std::vector<std::string>{"4z"}));
}

TEST_F(ZippedStreamsTest, ZipObservableSharesOneConnectionBetweenSubscribers) {
  int zips = 0;
  auto joined = Ops::ZipObservable(a, b, [&](int x, const std::string& y) {
    ++zips;
    return Pair(x, y);
  });
  std::vector<std::string> other;
  Ops::Subscribe(joined, tracker, [&](const std::string& v) { seen.push_back(v); });
  Ops::Subscribe(joined, tracker, [&](const std::string& v) { other.push_back(v); });
  a->Push(1);
  b->Push("q");
  // Two subscribers but one call: the pair is zipped once and the result is handed to both.
  EXPECT_EQ(zips, 1);
  EXPECT_EQ(seen, (std::vector<std::string>{"1q"}));
  EXPECT_EQ(other, seen);
}

TEST_F(ZippedStreamsTest, ZipObservableOfReactiveValuesEmitsToItsFirstSubscriberAtOnce) {
  auto x = RxRef<>::A(1);
  auto y = RxRef<>::A(10);
  auto joined = Ops::ZipObservable(x, y, [](int p, int q) { return p + q; });
  std::vector<int> first, second;
  // This first subscriber causes the connection to x and y, whose current values fill both slots
  // and give 1 + 10 = 11. The second subscriber joins the existing connection, gets no replay and
  // first hears of the 21.
  Ops::Subscribe(joined, tracker, [&](const int& v) { first.push_back(v); });
  Ops::Subscribe(joined, tracker, [&](const int& v) { second.push_back(v); });
  EXPECT_EQ(first, (std::vector<int>{11}));
  EXPECT_TRUE(second.empty());
  y->set_value(20);
  EXPECT_EQ(first, (std::vector<int>{11, 21}));
  EXPECT_EQ(second, (std::vector<int>{21}));
}

TEST_F(ZippedStreamsTest, TheSameStreamTwiceCountsAsTwoSources) {
  std::vector<std::pair<int, int>> pairs;
  // Each push reaches the same subject's two subscriptions one after the other. The first 1 fills
  // one slot and then the other, giving (1, 1). The 2 updates the left slot first, giving (2, 1),
  // and then the right one, giving (2, 2).
  Ops::ZipSubscribe(a, a, tracker, [&](int p, int q) { pairs.emplace_back(p, q); });
  a->Push(1);
  a->Push(2);
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 2}}));
}

TEST_F(ZippedStreamsTest, ZipSubscribeFollowsLatestValuesUntilEnded) {
  auto sub = Ops::ZipSubscribe(a, b, tracker, [&](int x, const std::string& y) { seen.push_back(Pair(x, y)); });
  PushSequence();
  EXPECT_EQ(seen, (std::vector<std::string>{"2x", "3x", "3y"}));
  // The tracker holds one entry for each source, and the single returned subscription removes
  // both.
  EXPECT_EQ(tracker->count(), 2);
  EXPECT_TRUE(sub->isSubscribed());
  EXPECT_TRUE(sub->Unsubscribe());
  // The return value tells whether this call ended anything, so the second call gives false.
  EXPECT_FALSE(sub->Unsubscribe());
  EXPECT_EQ(tracker->count(), 0);
  a->Push(9);
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ZippedStreamsTest, ZipSubscribeEndsWithItsTracker) {
  auto sub = Ops::ZipSubscribe(a, b, tracker, [&](int x, const std::string& y) { seen.push_back(Pair(x, y)); });
  tracker->Dispose();
  EXPECT_FALSE(sub->isSubscribed());
  PushSequence();
  EXPECT_TRUE(seen.empty());
}

TEST_F(ZippedStreamsTest, ANullReferenceFillsItsSlot) {
  auto refs = std::make_shared<Subject2<std::shared_ptr<int>>>();
  int calls = 0;
  // Whether a slot is filled doesn't depend on its content: a pushed null completes the pair just
  // like any other value.
  Ops::ZipSubscribe(a, refs, tracker, [&](int, const std::shared_ptr<int>& r) {
    ++calls;
    EXPECT_EQ(r, nullptr);
  });
  a->Push(1);
  refs->Push(nullptr);
  EXPECT_EQ(calls, 1);
}

TEST_F(ZippedStreamsTest, AThrowingHandlerLosesOnlyTheDeliveringSource) {
  // The slot for a is updated before the handler runs, so the failed 2 stays there. The later 5 is
  // lost because a is no longer subscribed, and y then combines with the 2 to give 2y.
  Ops::ZipSubscribe(a, b, tracker, [&](int x, const std::string& y) {
    if (x == 2 && y == "x") throw Support::InvalidOperationException("boom");
    seen.push_back(Pair(x, y));
  });
  b->Push("x");
  a->Push(2);  // fails: a's subscription ends, its slot keeps 2
  // The exception does not escape from Push but ends up in the fixture's list.
  EXPECT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(a->subscriberCount(), 0);
  a->Push(5);
  b->Push("y");
  EXPECT_EQ(seen, (std::vector<std::string>{"2y"}));
}

TEST_F(ZippedStreamsTest, SubTrackerIsEmptiedBeforeEachRunAndEndsWithTheTracker) {
  std::vector<int> disposed;
  int run = 0;
  std::shared_ptr<ITracker> given;
  Ops::ZipSubscribeWithSubTracker(a, b, tracker, [&](int, const std::string&, const std::shared_ptr<ITracker>& sub) {
    // Kept beyond the handler so that the caller data of the tracker can be examined at the end of
    // the test.
    given = sub;
    const int mine = ++run;
    // The run number is captured by value. By reference, each entry would report the number
    // current at its disposal and not that of the run that made it.
    sub->Track(std::make_shared<Subscription>([&disposed, mine] { disposed.push_back(mine); }));
  });
  a->Push(1);
  EXPECT_EQ(run, 0);
  b->Push("x");
  EXPECT_TRUE(disposed.empty());
  // Starts the second run, before which the entry tracked by the first one is disposed. The entry
  // of the second run lives until the main tracker is disposed.
  a->Push(2);
  EXPECT_EQ(disposed, (std::vector<int>{1}));
  tracker->Dispose();
  EXPECT_EQ(disposed, (std::vector<int>{1, 2}));

  // The caller data is read through the concrete tracker type, hence the cast. The expected name,
  // path and line are fixed and don't follow the place of the call in this test.
  auto subTracker = std::dynamic_pointer_cast<DisposableTracker>(given);
  ASSERT_NE(subTracker, nullptr);
  EXPECT_EQ(subTracker->callerMemberName(), "ZipSubscribeWithSubTracker");
  EXPECT_EQ(subTracker->callerFilePath(),
            "./External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.transformed");
  EXPECT_EQ(subTracker->callerLineNumber(), 62);
}

TEST_F(ZippedStreamsTest, SevenSourcesAndTheirFixedCallerLines) {
  std::vector<std::shared_ptr<Subject2<int>>> s;
  for (int i = 0; i < 7; ++i) s.push_back(std::make_shared<Subject2<int>>());
  std::vector<int> sums;
  auto joined = Ops::ZipObservable(
      s[0], s[1], s[2], s[3], s[4], s[5], s[6], [](int a1, int a2, int a3, int a4, int a5, int a6, int a7) {
        // Each source gets its own decimal place, so a swapped argument would change the digits.
        // With 1 to 7 pushed in order, the sum is 7654321.
        return a1 + 10 * a2 + 100 * a3 + 1000 * a4 + 10000 * a5 + 100000 * a6 + 1000000 * a7;
      });
  Ops::Subscribe(joined, tracker, [&](const int& v) { sums.push_back(v); });
  int32_t line = 0;
  Ops::ZipSubscribeWithSubTracker(s[0], s[1], s[2], s[3], s[4], s[5], s[6], tracker,
                                  [&](int, int, int, int, int, int, int, const std::shared_ptr<ITracker>& sub) {
                                    line = std::dynamic_pointer_cast<DisposableTracker>(sub)->callerLineNumber();
                                  });
  // Only the seventh push finds all slots filled, so there is exactly one sum and line is set by
  // then.
  for (int i = 0; i < 7; ++i) s[static_cast<size_t>(i)]->Push(i + 1);
  EXPECT_EQ(sums, (std::vector<int>{7654321}));
  EXPECT_EQ(line, 580);

  // Pairs of the number of sources and the caller line expected for that overload.
  const std::vector<std::pair<int32_t, int32_t>> lines{{3, 138}, {4, 227}, {5, 331}, {6, 448}};
  for (auto [arity, expected] : lines) {
    int32_t got = 0;
    auto take = [&](const std::shared_ptr<ITracker>& sub) {
      got = std::dynamic_pointer_cast<DisposableTracker>(sub)->callerLineNumber();
    };
    // One reactive value serves as every source. Its current 0 fills each slot during the
    // subscribing, so the handler has run before got is compared and no push is needed. Don't
    // change r after its iteration: the handlers refer to take and got, which are local to it.
    auto r = RxRef<>::A(0);
    if (arity == 3) Ops::ZipSubscribeWithSubTracker(r, r, r, tracker, [&](int, int, int, const auto& t) { take(t); });
    if (arity == 4)
      Ops::ZipSubscribeWithSubTracker(r, r, r, r, tracker, [&](int, int, int, int, const auto& t) { take(t); });
    if (arity == 5)
      Ops::ZipSubscribeWithSubTracker(r, r, r, r, r, tracker, [&](int, int, int, int, int, const auto& t) { take(t); });
    if (arity == 6)
      Ops::ZipSubscribeWithSubTracker(r, r, r, r, r, r, tracker,
                                      [&](int, int, int, int, int, int, const auto& t) { take(t); });
    EXPECT_EQ(got, expected) << arity;
  }
}

}  // namespace
