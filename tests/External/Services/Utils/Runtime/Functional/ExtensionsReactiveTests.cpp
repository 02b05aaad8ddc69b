/*
 * Tests the adapters that turn futures, reactive properties, engine events and minimal sources
 * into reactive values or streams. A reactive value can be read at any time and also pushes
 * changes to subscribers, so the tests check both routes, including reads after the last
 * subscriber has left. Streams have no current value and deliver only what happens while someone
 * listens. The fixture's Record collects into a vector, and disposing the fixture's tracker ends
 * those subscriptions.
 */
#include "External/Services/Utils/Runtime/Functional/Extensions.Reactive.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "engine/async/AsyncReactiveProperty.hpp"
#include "tests/common/ReactiveTest.hpp"
#include "tests/common/TestFutures.hpp"

namespace {

namespace Extensions = Quillon::Services::Functional::Extensions;
namespace ObservableSubscribeOps = Fablet::core::reactive::ObservableSubscribeOps;
using Fablet::core::concurrent::Future;
using Fablet::core::concurrent::Promise;
using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::RxVersion;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;

using TestCommon::Pending;

class ExtensionsReactiveTest : public TestCommon::ReactiveTest<::testing::Test> {};

TEST_F(ExtensionsReactiveTest, FutureAsOptionValue) {
  auto done = Extensions::ToRxVal(Future<>::Successful(2));
  EXPECT_EQ(done->value(), Option<int>::Some(2));
  // A completed future counts as one change from None, so the version is already 1; an unfulfilled
  // one keeps the default version.
  EXPECT_EQ(done->version().version(), 1u);
  std::vector<Option<int>> fromDone;
  Record(done, fromDone);
  EXPECT_EQ(fromDone, (std::vector<Option<int>>{Option<int>::Some(2)}));

  auto never = Extensions::ToRxVal(Future<int>(Future<>::unfulfilled));
  EXPECT_EQ(never->value(), Option<int>::None);
  EXPECT_EQ(never->version(), RxVersion());

  auto [future, promise] = Pending<int>();
  auto pending = Extensions::ToRxVal(future);
  std::vector<Option<int>> got;
  Record(pending, got);
  EXPECT_EQ(future.unsafeGetHeapFuture()->value(), Option<int>::None);
  promise->Complete(7);
  EXPECT_EQ(got, (std::vector<Option<int>>{Option<int>::None, Option<int>::Some(7)}));
  EXPECT_EQ(pending->version().version(), 1u);

  auto [later, laterPromise] = Pending<int>();
  auto unsubscribed = Extensions::ToRxVal(later);
  EXPECT_EQ(unsubscribed->value(), Option<int>::None);
  laterPromise->Complete(3);
  // Nobody is subscribed, so the read itself has to pick up the completed value from the future.
  EXPECT_EQ(unsubscribed->value(), Option<int>::Some(3));
}

TEST_F(ExtensionsReactiveTest, FutureWithAnInitialValue) {
  auto [future, promise] = Pending<std::string>();
  auto rx = Extensions::ToRxVal(future, std::string("known"));
  std::vector<std::string> got;
  Record(rx, got);
  promise->Complete("known");
  EXPECT_EQ(got, (std::vector<std::string>{"known"}));
  // Completing with a value equal to the initial one is no change: subscribers hear nothing and
  // the version stays at its default.
  EXPECT_EQ(rx->version(), RxVersion());

  auto [other, otherPromise] = Pending<std::string>();
  auto changing = Extensions::ToRxVal(other, std::string("known"));
  std::vector<std::string> changes;
  Record(changing, changes);
  otherPromise->Complete("remote");
  EXPECT_EQ(changes, (std::vector<std::string>{"known", "remote"}));
}

TEST_F(ExtensionsReactiveTest, TheLastSubscriberLeavingRemovesTheFutureListener) {
  auto [future, promise] = Pending<int>();
  auto rx = Extensions::ToRxVal(future);
  std::vector<Option<int>> got;
  Record(rx, got);
  // Ends the only subscription before completion, so 1 is not recorded. The value read below still
  // becomes Some(1), because reading does not depend on a subscription.
  tracker->Dispose();
  promise->Complete(1);
  EXPECT_EQ(got, (std::vector<Option<int>>{Option<int>::None}));
  EXPECT_EQ(rx->value(), Option<int>::Some(1));
}

TEST_F(ExtensionsReactiveTest, ReactivePropertyIsFollowed) {
  Engine::AsyncReactiveProperty<int> property(1);
  auto rx = Extensions::ToRxVal(property.ReadOnly());
  property.set_value(2);
  EXPECT_EQ(rx->value(), 2);
  std::vector<int> got;
  Record(rx, got);
  property.set_value(3);
  // Setting the same value again must not reach subscribers, so 3 appears once in the recorded
  // list.
  property.set_value(3);
  property.set_value(4);
  EXPECT_EQ(got, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(rx->value(), 4);
  tracker->Dispose();
  property.set_value(5);
  EXPECT_EQ(got.size(), 3u);
  // After the last subscriber has left, a read still returns the property's current value and not
  // the last one pushed.
  EXPECT_EQ(rx->value(), 5);
}

TEST_F(ExtensionsReactiveTest, ClickEventUntilTheTrackerIsDisposed) {
  Engine::EngineEvent<> onClick;
  // Owns the link from the event to the stream. It is separate from the fixture's tracker, so the
  // source can be cut off while both subscribers remain subscribed.
  auto sourceTracker = DisposableTracker::New();
  auto clicks = Extensions::ToRxObservable(onClick, sourceTracker);
  onClick.Invoke();  // nobody listens yet: lost
  std::vector<std::string> got;
  ObservableSubscribeOps::Subscribe(clicks, tracker, [&got](const Unit&) { got.push_back("first"); });
  ObservableSubscribeOps::Subscribe(clicks, tracker, [&got](const Unit&) { got.push_back("second"); });
  onClick.Invoke();
  // Removes the listener from the event itself, so the Invoke further down reaches neither
  // subscriber.
  sourceTracker->Dispose();
  EXPECT_EQ(onClick.listenerCount(), 0);
  onClick.Invoke();
  EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ExtensionsReactiveTest, FutureAsStreamEmitsOnlyAtCompletion) {
  std::vector<int> got;
  // Completion has already happened, so this stream has nothing left to emit and 1 never appears
  // in the list.
  Record(Extensions::ToRxObservable(Future<>::Successful(1)), got);
  auto [future, promise] = Pending<int>();
  Record(Extensions::ToRxObservable(future), got);
  promise->Complete(2);
  EXPECT_EQ(got, (std::vector<int>{2}));
}

TEST_F(ExtensionsReactiveTest, TriggerAndMinimalSourceUntilTheTrackerIsDisposed) {
  Engine::AsyncEvent<int> trigger;
  auto subject = std::make_shared<Quillon::Services::Functional::Subject<int>>();
  auto sourceTracker = DisposableTracker::New();
  auto fromTrigger = Extensions::ToRxObservable(trigger, sourceTracker);
  auto fromSubject = Extensions::ToRxObservable(
      std::shared_ptr<Quillon::Services::Functional::IRxObservable<int>>(subject), sourceTracker);
  std::vector<int> got;
  Record(fromTrigger, got);
  Record(fromSubject, got);
  trigger.Invoke(1);
  subject->Push(10);
  // One tracker ends both conversions at once: 2 and 20 are sent afterwards and neither is
  // recorded.
  sourceTracker->Dispose();
  trigger.Invoke(2);
  subject->Push(20);
  EXPECT_EQ(got, (std::vector<int>{1, 10}));
}

TEST_F(ExtensionsReactiveTest, MapTAndFlatMapTKeepNone) {
  auto source = RxRef<>::A(Option<int>::None);
  int calls = 0;
  auto mapped = Extensions::MapT(source, [&calls](const int& v) {
    ++calls;
    return std::to_string(v);
  });
  auto flat = Extensions::FlatMapT(source, [](const int& v) { return v > 0 ? Option<int>::Some(v) : Option<int>::None; });
  EXPECT_EQ(mapped->value(), Option<std::string>::None);
  // The function must not run for None, since there is no payload to pass to it.
  EXPECT_EQ(calls, 0);
  source->set_value(Option<int>::Some(4));
  EXPECT_EQ(mapped->value(), Option<std::string>::Some("4"));
  EXPECT_EQ(flat->value(), Option<int>::Some(4));
  // The source holds a value, but the function itself answers None for -1. FlatMapT must return
  // that None directly and not wrap it in a Some.
  source->set_value(Option<int>::Some(-1));
  EXPECT_EQ(flat->value(), Option<int>::None);
}

}  // namespace
