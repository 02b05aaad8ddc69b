/*
 * Runs one subscription-lifecycle check over a table of derived streams built with the
 * ObservableOps functions. Each row builds its stream from a fresh set of subjects and hides the
 * element type behind a common subscribe function, so a single parameterised test can drive
 * streams of different types. The test subscribes, ends and resubscribes through two trackers and
 * reads the subjects' subscriber counts between the steps. It pushes no events, so the rows check
 * attaching and detaching, not the values the operators compute.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Async/ObservableOps.Timed.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxObservableToIRxValMode.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "tests/common/LogRecorder.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::ISubscription;
using Fablet::core::reactive::ITracker;
using Fablet::core::reactive::RxObservableToIRxValMode;
using Fablet::core::reactive::Subject2;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;
namespace Ops = Fablet::core::reactive::ObservableOps;
namespace Sub = Fablet::core::reactive::ObservableSubscribeOps;

struct Sources {
  std::shared_ptr<Subject2<int>> a = std::make_shared<Subject2<int>>();
  std::shared_ptr<Subject2<int>> b = std::make_shared<Subject2<int>>();
  std::shared_ptr<Subject2<bool>> flags = std::make_shared<Subject2<bool>>();
  std::shared_ptr<Subject2<Unit>> units = std::make_shared<Subject2<Unit>>();
  std::shared_ptr<Subject2<Option<int>>> options = std::make_shared<Subject2<Option<int>>>();
  // Sums all five subjects, so a row need not say which ones it uses: Join on a and b gives 1 + 1
  // = 2, Map on a gives 1.
  int32_t subscribed() const {
    return a->subscriberCount() + b->subscriberCount() + flags->subscriberCount() + units->subscriberCount() +
           options->subscriberCount();
  }
};

using Subscriber = std::function<std::shared_ptr<ISubscription>(const std::shared_ptr<ITracker>&)>;

// Erases the element type. The returned function keeps the stream alive through its captured
// pointer and subscribes a handler that ignores the event; A is needed to spell out that handler's
// parameter.
template <class S, class A = Sub::EventOf<S>>
Subscriber SubscriberOf(std::shared_ptr<S> stream) {
  return [stream](const std::shared_ptr<ITracker>& tracker) {
    return Sub::Subscribe(stream, tracker, [](const A&) {});
  };
}

// sourcesUsed is the number of upstream subscriptions expected while the stream has a subscriber
// and no event has arrived. make must build the stream without subscribing to it, since the test
// expects a count of 0 right after it.
struct Case {
  std::string name;
  int32_t sourcesUsed;
  std::function<Subscriber(const Sources&)> make;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DerivedStreamLifecycleTest : public TestCommon::LogRecorder, public testing::WithParamInterface<Case> {
 protected:
  void TearDown() override {
    // Disposed here as well, so that a test body cut short leaves no tracked subscriptions behind
    // when the recorder's own TearDown runs.
    tracker1->Dispose();
    tracker2->Dispose();
    LogRecorder::TearDown();
  }
  std::shared_ptr<DisposableTracker> tracker1 = DisposableTracker::New();
  std::shared_ptr<DisposableTracker> tracker2 = DisposableTracker::New();
};

// Each derived stream holds one upstream subscription per source exactly while it has subscribers.
TEST_P(DerivedStreamLifecycleTest, SubscribesUpstreamAtTheFirstSubscriberAndLetsGoAtTheLast) {
  Sources sources;
  const Case& c = GetParam();
  Subscriber subscribe = c.make(sources);
  EXPECT_EQ(sources.subscribed(), 0) << "nothing before the first subscriber";
  auto first = subscribe(tracker1);
  EXPECT_EQ(sources.subscribed(), c.sourcesUsed);
  auto second = subscribe(tracker2);
  EXPECT_EQ(sources.subscribed(), c.sourcesUsed) << "one upstream subscription for all subscribers";
  // One subscriber leaves through its tracker and the other through its handle, so both ways of
  // ending are counted. The second one still holds the upstream here.
  tracker1->Dispose();
  EXPECT_EQ(sources.subscribed(), c.sourcesUsed);
  second->Unsubscribe();
  EXPECT_EQ(sources.subscribed(), 0) << "nothing after the last subscriber";
  // The returned handle can be dropped because tracker1 holds it; a tracker accepts new
  // subscriptions after a Dispose.
  subscribe(tracker1);
  EXPECT_EQ(sources.subscribed(), c.sourcesUsed) << "a new activation";
  tracker1->Dispose();
  EXPECT_EQ(sources.subscribed(), 0);
}

using Subjects = std::vector<std::shared_ptr<Subject2<int>>>;
int Plus1(const int& v) { return v + 1; }
bool Positive(const int& v) { return v > 0; }
Option<int> Some(const int& v) { return Option<int>::Some(v); }
// The braces make a one-element vector, not a vector of v zeros: Once(3) is {3}.
std::vector<int> Once(const int& v) { return {v}; }
// A missing previous value counts as 0: Sum(None, 5) is 5 and Sum(Some(3), 4) is 7.
int Sum(const Option<int>& last, const int& v) { return last.GetOrElse(0) + v; }
bool Never(const Option<int>&, const int&) { return false; }
int Add(const int& v, const int& old) { return old + v; }
int One() { return 1; }
const RxObservableToIRxValMode& kNotUpdated = RxObservableToIRxValMode::notUpdatedWithoutSubscribers;

// FlatMapStream expects 1 although it also uses b: its function needs an event from a before it
// can return b, and the test sends none.
const Case kCases[] = {
    {"Map", 1, [](const Sources& s) { return SubscriberOf(Ops::Map(s.a, Plus1)); }},
    {"Filter", 1, [](const Sources& s) { return SubscriberOf(Ops::Filter(s.a, Positive)); }},
    {"FilterBool", 1, [](const Sources& s) { return SubscriberOf(Ops::FilterBool(s.flags, true)); }},
    {"Collect", 1, [](const Sources& s) { return SubscriberOf(Ops::Collect(s.a, Some)); }},
    {"DiscardValue", 1, [](const Sources& s) { return SubscriberOf(Ops::DiscardValue(s.a)); }},
    {"Skip", 1, [](const Sources& s) { return SubscriberOf(Ops::Skip(s.a, 1)); }},
    {"ZipWithIndex", 1, [](const Sources& s) { return SubscriberOf(Ops::ZipWithIndex(s.a)); }},
    {"FlatMapSequence", 1, [](const Sources& s) { return SubscriberOf(Ops::FlatMap(s.a, Once)); }},
    {"FlatMapStream", 1,
     [](const Sources& s) { return SubscriberOf(Ops::FlatMap(s.a, [b = s.b](const int&) { return b; })); }},
    {"Join", 2, [](const Sources& s) { return SubscriberOf(Ops::Join(s.a, s.b)); }},
    {"JoinAll", 2, [](const Sources& s) { return SubscriberOf(Ops::JoinAll(Subjects{s.a, s.b})); }},
    {"JoinAllWithOthers", 2, [](const Sources& s) { return SubscriberOf(Ops::JoinAll(s.a, Subjects{s.b})); }},
    {"JoinDiscard", 2, [](const Sources& s) { return SubscriberOf(Ops::JoinDiscard(s.a, s.flags)); }},
    {"ChangesOpt", 1, [](const Sources& s) { return SubscriberOf(Ops::ChangesOpt(s.a)); }},
    {"ChangesOptWithZipper", 1, [](const Sources& s) { return SubscriberOf(Ops::ChangesOpt(s.a, Sum)); }},
    {"Changes", 1, [](const Sources& s) { return SubscriberOf(Ops::Changes(s.a)); }},
    {"ChangedValues", 1, [](const Sources& s) { return SubscriberOf(Ops::ChangedValues(s.a)); }},
    {"OncePerTick", 2, [](const Sources& s) { return SubscriberOf(Ops::OncePerTick(s.a, s.flags)); }},
    {"DelayWithPredicate", 1,
     [](const Sources& s) { return SubscriberOf(Ops::DelayWithPredicate(s.a, 1.0f, Never, Sum)); }},
    {"ToRxVal", 1, [](const Sources& s) { return SubscriberOf(Ops::ToRxVal(s.a, kNotUpdated, 0)); }},
    {"ToRxValMapped", 1, [](const Sources& s) { return SubscriberOf(Ops::ToRxVal(s.a, kNotUpdated, 0, Plus1)); }},
    {"ToRxValOldAndNew", 1, [](const Sources& s) { return SubscriberOf(Ops::ToRxVal(s.a, kNotUpdated, 0, Add)); }},
    {"ToRxValComputed", 1, [](const Sources& s) { return SubscriberOf(Ops::ToRxVal(s.units, One)); }},
    {"ToRxValOfUnits", 1, [](const Sources& s) { return SubscriberOf(Ops::ToRxVal(s.units, kNotUpdated, One)); }},
    {"CollectLastValue", 1,
     [](const Sources& s) { return SubscriberOf(Ops::CollectLastValue(s.options, kNotUpdated, 0)); }},
};

// The row name becomes the last part of the test name, so names must be unique and hold only
// characters GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Operators, DerivedStreamLifecycleTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
