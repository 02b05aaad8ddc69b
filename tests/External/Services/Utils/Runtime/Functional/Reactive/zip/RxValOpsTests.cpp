/*
 * Checks two ways of combining 2 to 15 reactive values. Zip gives a derived value that is computed
 * at once and then cached: without subscribers a read recomputes it if a source's version moved,
 * with subscribers the sources' changes push into it. ZipSubscribe makes no value; it calls a
 * handler at once and again on delivered changes, and returns one handle over the source
 * subscriptions. The fixtures share the sources s1 = 1 and s2 = 10, a count of zipper calls and a
 * tracker that ends what was subscribed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxVal.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/zip/RxValOps.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxRef;
using Fablet::core::reactive::IRxVal;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::RxVal;
using Fablet::core::reactive::RxVersion;
namespace RxValOps = Corvid::Functional::Reactive::RxValOps;
namespace Subscribe = Fablet::core::reactive::ObservableSubscribeOps;

using Ref = std::shared_ptr<IRxRef<int>>;

// Asks whether the call would compile, without making it; the answer is false, not a build error,
// when no overload fits.
template <class... Args>
concept CanZip = requires(Args... args) {
  RxValOps::Zip(args...);
};
template <class... Args>
concept CanZipSubscribe = requires(Args... args) {
  RxValOps::ZipSubscribe(args...);
};

// Whether Check accepts N settable sources followed by Tail: the families exist for 2 to 15 sources
// only, so 1 and 16 must not compile.
template <size_t N, template <class...> class Check, class... Tail>
constexpr bool WithSources() {
  return []<size_t... I>(std::index_sequence<I...>) {
    return Check<std::tuple_element_t<0 * I, std::tuple<Ref>>..., Tail...>::value;
  }(std::make_index_sequence<N>{});
}
// A concept cannot stand in for the template <class...> class parameter of WithSources, so this
// struct carries its answer as ::value.
template <class... Args>
struct ZipAccepts : std::bool_constant<CanZip<Args...>> {};
template <class... Args>
struct ZipSubscribeAccepts : std::bool_constant<CanZipSubscribe<Args...>> {};

// Any number of int arguments, summed.
struct Sum {
  // The constraint accepts exactly int and converts nothing. The fold has no starting value, so it
  // needs at least one argument.
  int operator()(std::same_as<int> auto... values) const { return (values + ...); }
};
struct Ignore {
  void operator()(std::same_as<int> auto...) const {}
};
using Tracker = std::shared_ptr<Fablet::core::reactive::ITracker>;

static_assert(WithSources<2, ZipAccepts, Sum>() && WithSources<15, ZipAccepts, Sum>());
static_assert(!WithSources<1, ZipAccepts, Sum>() && !WithSources<16, ZipAccepts, Sum>());
static_assert(WithSources<2, ZipSubscribeAccepts, Tracker, Ignore>() &&
              WithSources<15, ZipSubscribeAccepts, Tracker, Ignore>());
static_assert(!WithSources<1, ZipSubscribeAccepts, Tracker, Ignore>() &&
              !WithSources<16, ZipSubscribeAccepts, Tracker, Ignore>());

class RxValZipTest : public TestCommon::ReactiveTest<> {
 protected:
  // Sums its arguments and counts its calls.
  auto CountingSum() {
    // Captures the fixture, so separate zips made in one test add to the same counter.
    return [this](int x, int y) {
      ++zips;
      return x + y;
    };
  }
  // Returns a copy of what subscribing emitted at once, while seen itself goes on growing with
  // later changes.
  std::vector<int> Follow(const std::shared_ptr<IRxVal<int>>& value) {
    seen.clear();
    Subscribe::Subscribe(value, tracker, [this](const int& v) { seen.push_back(v); });
    return seen;
  }
  Ref s1 = RxRef<>::A(1);
  Ref s2 = RxRef<>::A(10);
  int zips = 0;
  std::vector<int> seen;
};

TEST_F(RxValZipTest, UnsubscribedReadsRecomputeOnlyWhenAVersionMoved) {
  auto zipped = RxValOps::Zip(s1, s2, CountingSum());
  // The zipper already ran inside Zip; the reads of value and version that follow are answered
  // from the cache.
  EXPECT_EQ(zips, 1);
  EXPECT_EQ(zipped->value(), 11);
  EXPECT_EQ(zipped->version(), RxVersion(0));
  EXPECT_EQ(zips, 1);

  // The value returns to 1, but the version of s1 moved twice. The next read therefore runs the
  // zipper once, finds 11 equal to 11 and leaves the zip's own version at 0.
  s1->set_value(2);
  s1->set_value(1);
  EXPECT_EQ(zipped->value(), 11);
  EXPECT_EQ(zips, 2);
  EXPECT_EQ(zipped->version(), RxVersion(0));

  // 1 + 20 = 21 differs from 11, so this time the version steps to 1 along with the recomputation.
  s2->set_value(20);
  EXPECT_EQ(zipped->value(), 21);
  EXPECT_EQ(zipped->version(), RxVersion(1));
  EXPECT_EQ(zips, 3);
}

TEST_F(RxValZipTest, SubscribedChangesPushAndReadsCallNothing) {
  auto zipped = RxValOps::Zip(s1, s2, CountingSum());
  EXPECT_EQ(Follow(zipped), (std::vector<int>{11}));
  // Taken after Follow, so any zipper calls made by subscribing stay out of the count.
  const int before = zips;
  s2->set_value(20);
  EXPECT_EQ(zips, before + 1);
  EXPECT_EQ(zipped->value(), 21);
  EXPECT_EQ(zipped->version(), RxVersion(1));
  EXPECT_EQ(zips, before + 1);
  // Gives 0 + 20 = 20, and the next write 0 + 21 = 21. With the earlier 21 that makes three
  // changed results, hence version 3.
  s1->set_value(0);
  s2->set_value(21);
  EXPECT_EQ(seen, (std::vector<int>{11, 21, 20, 21}));
  EXPECT_EQ(zipped->version(), RxVersion(3));

  // The last subscriber leaving lets go of the sources; a change then runs nothing until a read.
  tracker->Dispose();
  EXPECT_EQ(s1->subscriberCount(), 0);
  EXPECT_EQ(s2->subscriberCount(), 0);
  const int idle = zips;
  s1->set_value(5);
  EXPECT_EQ(zips, idle);
  // The read notices that s1 moved while nobody was subscribed and catches up: 5 + 21 = 26.
  EXPECT_EQ(zipped->value(), 26);
}

TEST_F(RxValZipTest, AnEqualCombinedValueReachesNobody) {
  auto positive = RxValOps::Zip(s1, s2, [](int x, int y) { return x > 0 && y > 0; });
  std::vector<bool> got;
  Subscribe::Subscribe(positive, tracker, [&](const bool& v) { got.push_back(v); });
  // Runs the zipper on 3 and 10, but the result is true as before, so it neither pushes nor steps
  // the version.
  s1->set_value(3);
  EXPECT_EQ(got, (std::vector<bool>{true}));
  EXPECT_EQ(positive->version(), RxVersion(0));
}

TEST_F(RxValZipTest, AnInnerZipIsBroughtUpToDateByTheOuterPull) {
  auto inner = RxValOps::Zip(s1, s2, CountingSum());
  auto s3 = RxRef<>::A(100);
  auto outer = RxValOps::Zip(inner, s3, [](int x, int y) { return x * 1000 + y; });
  s1->set_value(5);
  // Only outer is read. Its pull refreshes inner to 5 + 10 = 15, which gives 15 * 1000 + 100 =
  // 15100.
  EXPECT_EQ(outer->value(), 15100);
}

TEST_F(RxValZipTest, TheSameSourceTwiceGivesOneNewValuePerChange) {
  std::vector<std::pair<int, int>> args;
  auto zipped = RxValOps::Zip(s1, s1, [&](int x, int y) {
    args.emplace_back(x, y);
    return x + y;
  });
  EXPECT_EQ(Follow(zipped), (std::vector<int>{2}));
  args.clear();
  // s1 delivers once for each position, and each time the zipper gets the current value for both,
  // hence {4, 4} twice. The second 8 equals the first and is not pushed.
  s1->set_value(4);
  EXPECT_EQ(args, (std::vector<std::pair<int, int>>{{4, 4}, {4, 4}}));
  EXPECT_EQ(seen, (std::vector<int>{2, 8}));
}

TEST_F(RxValZipTest, SubscribingWithoutEmitDoesNotCatchUp) {
  auto zipped = RxValOps::Zip(s1, s2, CountingSum());
  s1->set_value(2);
  zipped->SubscribeWithoutEmit(tracker, [this](const int& v) { seen.push_back(v); });
  EXPECT_TRUE(seen.empty());
  // While subscribed, a read does not compare versions, so the earlier write of 2 to s1 stays
  // unseen. The next delivery takes it in: 2 + 20 = 22.
  EXPECT_EQ(zipped->value(), 11);
  s2->set_value(20);
  EXPECT_EQ(seen, (std::vector<int>{22}));
}

TEST_F(RxValZipTest, AZipperFailingOnAPullKeepsTheOldValue) {
  bool fail = false;
  auto zipped = RxValOps::Zip(s1, s2, [&](int x, int y) {
    ++zips;
    if (fail) throw Support::InvalidOperationException("boom");
    return x + y;
  });
  fail = true;
  s1->set_value(2);
  EXPECT_THROW(zipped->value(), Support::InvalidOperationException);
  fail = false;
  const int before = zips;
  // The failed pull still counts the new source version as seen. This read finds nothing moved, so
  // it gives the old 11 and does not try the zipper again.
  EXPECT_EQ(zipped->value(), 11);
  EXPECT_EQ(zips, before);
}

TEST_F(RxValZipTest, AMissingSourceFailsBeforeTheZipperRuns) {
  Ref missing;
  // The null source is met while Zip is being called, so the failure shows there and not at a
  // later read.
  EXPECT_THROW(RxValOps::Zip(s1, missing, CountingSum()), Support::NullReferenceException);
  EXPECT_EQ(zips, 0);
}

TEST_F(RxValZipTest, FifteenSourcesOfMixedKinds) {
  std::vector<Ref> s;
  // The remainder keeps every value to one digit (1 to 9, then 0 to 4), so a character's place in
  // the text is its source's position.
  for (int i = 1; i <= 14; ++i) s.push_back(RxRef<>::A(i % 10));
  auto constant = RxVal<>::A(std::string("c"));
  auto zipped = RxValOps::Zip(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12], s[13],
                              constant, [](const auto&... v) {
                                // A comma fold runs from left to right, so the text follows the
                                // order of the sources.
                                std::string text;
                                ((text += Support::Format("{0}", v)), ...);
                                return text;
                              });
  EXPECT_EQ(zipped->value(), "12345678901234c");
  std::vector<std::string> got;
  Subscribe::Subscribe(zipped, tracker, [&](const std::string& v) { got.push_back(v); });
  // This is the fourteenth source, going from 4 to 0, so just the digit before "c" changes.
  s[13]->set_value(0);
  EXPECT_EQ(got, (std::vector<std::string>{"12345678901234c", "12345678901230c"}));
}

class RxValZipSubscribeTest : public RxValZipTest {
 protected:
  std::vector<std::pair<int, int>> calls;
  auto Record() {
    return [this](int x, int y) { calls.emplace_back(x, y); };
  }
};

TEST_F(RxValZipSubscribeTest, CallsAtOnceThenOncePerDeliveredChange) {
  auto sub = RxValOps::ZipSubscribe(s1, s2, tracker, Record());
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 10}}));
  s2->set_value(20);
  s1->set_value(2);
  // Writes 20 over 20, which the source does not deliver, so there is no fourth call.
  s2->set_value(20);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 10}, {1, 20}, {2, 20}}));
  // The tracker holds one entry per source, while sub ends both of them together.
  EXPECT_EQ(tracker->count(), 2);

  EXPECT_TRUE(sub->Unsubscribe());
  EXPECT_FALSE(sub->isSubscribed());
  EXPECT_FALSE(sub->Unsubscribe());
  s1->set_value(3);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(RxValZipSubscribeTest, EndsWithTheTracker) {
  auto sub = RxValOps::ZipSubscribe(s1, s2, tracker, Record());
  tracker->Dispose();
  // The handle reports the state of the source subscriptions, which the tracker has just ended.
  EXPECT_FALSE(sub->isSubscribed());
  s1->set_value(3);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(RxValZipSubscribeTest, ConstantsAddTheirValueAndNeverCall) {
  // The constant supplies 7 to each call, while only s1 can cause another one.
  auto sub = RxValOps::ZipSubscribe(RxVal<>::A(7), s1, tracker, Record());
  s1->set_value(2);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{7, 1}, {7, 2}}));
  sub->Unsubscribe();

  calls.clear();
  auto constants = RxValOps::ZipSubscribe(RxVal<>::A(1), RxVal<>::A(2), tracker, Record());
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 2}}));
  // With constants alone there is nothing to end: the handler ran its one time, and the handle
  // starts out unsubscribed.
  EXPECT_FALSE(constants->isSubscribed());
  EXPECT_FALSE(constants->Unsubscribe());
}

TEST_F(RxValZipSubscribeTest, TheSameSourceTwiceCallsLowerPositionFirst) {
  RxValOps::ZipSubscribe(s1, s1, tracker, Record());
  // Each position keeps the value last delivered to it, where Zip reads its sources anew. The
  // first delivery updates x alone and gives {5, 1}; the second brings y along and gives {5, 5}.
  s1->set_value(5);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 1}, {5, 1}, {5, 5}}));
}

TEST_F(RxValZipSubscribeTest, AFirstCallFailureReachesTheCallerAndTheSubscriptionsStay) {
  bool fail = true;
  auto handler = [&](int x, int y) {
    if (fail) throw Support::InvalidOperationException("first");
    calls.emplace_back(x, y);
  };
  // Both subscriptions exist before the first call, and its exception does not undo them. The
  // caller gets no handle, so the tracker is what can still end them.
  EXPECT_THROW(RxValOps::ZipSubscribe(s1, s2, tracker, handler), Support::InvalidOperationException);
  fail = false;
  s2->set_value(30);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 30}}));
}

TEST_F(RxValZipSubscribeTest, ALaterFailureDropsOnlyTheDeliveringSource) {
  RxValOps::ZipSubscribe(s1, s2, tracker, [&](int x, int y) {
    if (x == 2) throw Support::InvalidOperationException("later");
    calls.emplace_back(x, y);
  });
  // The exception goes to the fixture's list and not to the writer. The subscription to s1 is
  // dropped, while x keeps the 2 that caused it.
  s1->set_value(2);
  EXPECT_EQ(exceptions.size(), 1u);
  // Would record {-1, 10} if s1 still delivered; calls stays at the one entry from the start.
  s1->set_value(-1);
  EXPECT_EQ(calls.size(), 1u);
  s2->set_value(11);  // still sees source 1's failed value, and fails inside source 2's delivery
  EXPECT_EQ(exceptions.size(), 2u);
}

TEST_F(RxValZipSubscribeTest, HandlerWritesFollowTheSourcesDeliveryRules) {
  // Writing the delivering source: queued, so a second call follows the first.
  RxValOps::ZipSubscribe(s1, s2, tracker, [&](int x, int y) {
    calls.emplace_back(x, y);
    if (x == 2) s1->set_value(3);
  });
  s1->set_value(2);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 10}, {2, 10}, {3, 10}}));
  // Ends the first handler, which would otherwise answer the writes below too. The tracker accepts
  // new subscriptions afterwards, and s1 is left at 3.
  tracker->Dispose();

  // Writing another source: the handler runs again from inside itself, its own arguments unchanged.
  calls.clear();
  std::vector<std::pair<int, int>> finished;
  RxValOps::ZipSubscribe(s1, s2, tracker, [&](int x, int y) {
    calls.emplace_back(x, y);
    // The test on y stops the nested run, where x is still 4 but y is 40, from writing again.
    if (x == 4 && y == 10) s2->set_value(40);
    // Reached after the nested run has returned, so {4, 40} is recorded before the {4, 10} that
    // caused it.
    finished.emplace_back(x, y);
  });
  s1->set_value(4);
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{3, 10}, {4, 10}, {4, 40}}));
  EXPECT_EQ(finished, (std::vector<std::pair<int, int>>{{3, 10}, {4, 40}, {4, 10}}));
}

TEST_F(RxValZipSubscribeTest, ReadingSubscribedDerivedSourcesCallsNoZipper) {
  auto zipped = RxValOps::Zip(s1, s2, CountingSum());
  RxValOps::ZipSubscribe(zipped, s1, tracker, Record());
  // ZipSubscribe has subscribed to zipped by now, so zipped is kept current by pushes and the
  // reads below need no zipper call.
  const int before = zips;
  EXPECT_EQ(zipped->value(), 11);
  EXPECT_EQ(zipped->version(), RxVersion(0));
  EXPECT_EQ(zips, before);
  // s2 is no direct source of the handler: the change passes through zipped, 1 + 20 = 21, and
  // arrives as its first argument.
  s2->set_value(20);
  EXPECT_EQ(calls.back(), (std::pair<int, int>{21, 1}));
}

TEST_F(RxValZipSubscribeTest, FifteenSources) {
  std::vector<Ref> s;
  for (int i = 1; i <= 15; ++i) s.push_back(RxRef<>::A(i));
  std::vector<int> sums;
  RxValOps::ZipSubscribe(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12], s[13], s[14],
                         tracker, [&](auto... v) { sums.push_back((v + ...)); });
  // 1 + 2 + ... + 15 = 120, and turning the last source from 15 to 0 leaves 105.
  s[14]->set_value(0);
  EXPECT_EQ(sums, (std::vector<int>{120, 105}));
}

}  // namespace
