/*
 * Checks how a stream delivers values and looks after its subscription records. Submitting runs a
 * pass over the subscribers; values submitted meanwhile wait in a queue, and records added or
 * ended during the pass are settled when it finishes. The tests write short log lines from the
 * handlers and compare them with the counts, the tracker and the recorded errors. A second fixture
 * adds a derived stream that attaches to a source for its first subscriber and detaches after its
 * last, and checks that this holds with immediate emission, lost handles and dropped owners.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/NoOpDisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/SubscriptionExts.hpp"
#include "support/Exceptions.hpp"
#include "support/ToText.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::ISubscription;
using Fablet::core::reactive::NoOpDisposableTracker;
using Fablet::core::reactive::Observable;
using Fablet::core::reactive::Subject2;
using Fablet::core::reactive::SubscribeToSource;
using Fablet::core::reactive::Subscription;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;

// The full text logged for a subscription whose handle nobody holds any more. Tests compare it
// exactly, including the trailing space.
constexpr const char* kLost =
    "Active subscription was garbage collected! You should always properly track your subscriptions. ";

// A stream, a tracker, and a log of "name:value" lines written by the subscribers.
class ObservableTest : public TestCommon::ReactiveTest<> {
 protected:
  // The fixture's tracker owns the subscription, so callers may ignore the returned handle. Keep
  // it only to end this one subscriber early.
  std::shared_ptr<ISubscription> Record(const std::string& name) {
    return Ops::Subscribe(stream, tracker, [this, name](const int& v) { Note(name, v); });
  }
  void Note(const std::string& name, int v) { got.push_back(name + ":" + std::to_string(v)); }

  std::shared_ptr<Subject2<int>> stream = std::make_shared<Subject2<int>>();
  std::vector<std::string> got;
};

using Lines = std::vector<std::string>;

// The whole log is compared, so the order of subscribers within a value is checked as well as the
// order of values.
TEST_F(ObservableTest, SubscribersReceiveInSubscriptionOrder) {
  stream->Submit(0);  // nobody listens: lost
  Record("a");
  Record("b");
  Record("c");
  stream->Submit(1);
  stream->Submit(2);
  EXPECT_EQ(got, (Lines{"a:1", "b:1", "c:1", "a:2", "b:2", "c:2"}));
  EXPECT_EQ(stream->subscriberCount(), 3);
}

// A nested Submit does not deliver at once: b receives 1 before a receives 2. After 1 the queue is
// 2, 3, 4; handling 2 appends 5, giving 3, 4, 5.
TEST_F(ObservableTest, ValuesSubmittedDuringADeliveryArriveFirstInFirstOut) {
  Ops::Subscribe(stream, tracker, [this](const int& v) {
    Note("a", v);
    if (v == 1) {
      stream->Submit(2);
      stream->Submit(3);
      stream->Submit(4);
    }
    if (v == 2) stream->Submit(5);  // queued behind 3 and 4
  });
  Record("b");
  stream->Submit(1);
  EXPECT_EQ(got, (Lines{"a:1", "b:1", "a:2", "b:2", "a:3", "b:3", "a:4", "b:4", "a:5", "b:5"}));
}

TEST_F(ObservableTest, AValueSubmittedFromACleanUpIsQueuedBehindTheEarlierOnes) {
  // The hook submits 100 each time the lost handle is reported. The pass for 1 queues 100, then b
  // queues 2, then the clean-up after the pass queues another 100, so b sees 1, 100, 2, 100.
  Observable<>::onError() = [this](const std::string&) { stream->Submit(100); };
  Ops::Subscribe(stream, NoOpDisposableTracker::instance, [](const int&) {});  // reported in the pass and the clean-up
  Ops::Subscribe(stream, tracker, [this](const int& v) {
    Note("b", v);
    if (v == 1) stream->Submit(2);
  });
  stream->Submit(1);
  EXPECT_EQ(got, (Lines{"b:1", "b:100", "b:2", "b:100"}));
}

// The new subscriber misses 1, whose pass is already running, but gets 2 although that was queued
// before it subscribed: what counts is whether it is active when the pass for a value begins.
TEST_F(ObservableTest, ASubscriberAddedDuringADeliveryGetsOnlyTheQueuedAndLaterValues) {
  Ops::Subscribe(stream, tracker, [this](const int& v) {
    Note("a", v);
    if (v == 1) {
      stream->Submit(2);  // queued before the new subscriber exists
      EXPECT_EQ(stream->subscriberCount(), 1);
      Record("late");
      EXPECT_EQ(stream->subscriberCount(), 1) << "not counted before the pass ends";
      // The record exists at once, so subscriptionsCount is already 2 while subscriberCount still
      // reports the one active subscriber.
      EXPECT_EQ(stream->subscriptionsCount(), 2);
      stream->Submit(3);
    }
  });
  stream->Submit(1);
  stream->Submit(4);
  EXPECT_EQ(got, (Lines{"a:1", "a:2", "late:2", "a:3", "late:3", "a:4", "late:4"}));
  EXPECT_EQ(stream->subscriberCount(), 2);
}

TEST_F(ObservableTest, ASubscriberUnsubscribedDuringADeliveryGetsNothingMore) {
  // Declared before the first subscriber because that handler captures it by reference and it is
  // filled in afterwards. The handler expects Unsubscribe to return true, which happens once, so
  // the test submits a single value.
  std::shared_ptr<ISubscription> later;
  Ops::Subscribe(stream, tracker, [&](const int& v) {
    Note("a", v);
    EXPECT_TRUE(later->Unsubscribe());
    // The active count drops immediately, while the record stays in the list so that the running
    // pass is not disturbed.
    EXPECT_EQ(stream->subscriberCount(), 1);
    EXPECT_EQ(stream->subscriptionsCount(), 2) << "removed only after the pass";
  });
  later = Record("later");
  stream->Submit(1);
  EXPECT_EQ(got, (Lines{"a:1"}));
  EXPECT_EQ(stream->subscriptionsCount(), 1);
}

TEST_F(ObservableTest, TheSubscriptionsViewShowsTheRecordsAsTheDeliveryLeavesThem) {
  std::vector<std::string> seen;
  std::shared_ptr<ISubscription> later;
  auto first = Ops::Subscribe(stream, tracker, [&](const int&) {
    EXPECT_TRUE(later->Unsubscribe());
    Record("added");
    for (const auto& record : stream->subscriptions()) seen.push_back(record->ToString());
  });
  later = Record("later");
  EXPECT_EQ(stream->subscriptions().ToVector().size(), 2u);
  stream->Submit(1);
  // The first flag is true for an active record and the second for one that has been ended. Seen
  // from inside the pass, in subscription order, first is active, later has just ended and added
  // is neither yet.
  EXPECT_EQ(seen, (Lines{"ObservableSubscription(True, False)", "ObservableSubscription(False, True)",
                         "ObservableSubscription(False, False)"}));
  seen.clear();
  for (const auto& record : stream->subscriptions()) seen.push_back(record->ToString());
  // Once the pass is over, the ended record is gone and the added one has become active.
  EXPECT_EQ(seen, (Lines{"ObservableSubscription(True, False)", "ObservableSubscription(True, False)"}));
  EXPECT_FALSE(Observable<>::onException());  // a hook nobody sets
}

// Ending a handle returns true the first time and false after that. No delivery is running here,
// so the records leave the list at once.
TEST_F(ObservableTest, UnsubscribingEndsTheSubscriptionOnceAndRemovesItFromItsTracker) {
  auto a = Record("a");
  Record("b");
  EXPECT_EQ(tracker->trackedCount(), 2);
  EXPECT_TRUE(a->isSubscribed());
  EXPECT_TRUE(a->Unsubscribe());
  EXPECT_FALSE(a->isSubscribed());
  EXPECT_FALSE(a->Unsubscribe());
  EXPECT_EQ(tracker->trackedCount(), 1);
  EXPECT_EQ(stream->subscriberCount(), 1);
  stream->Submit(1);
  tracker->Dispose();
  stream->Submit(2);
  EXPECT_EQ(got, (Lines{"b:1"}));
  EXPECT_EQ(stream->subscriberCount(), 0);
  EXPECT_EQ(stream->subscriptionsCount(), 0);
}

TEST_F(ObservableTest, AThrowingSubscriberIsLoggedAndUnsubscribedWhileTheOthersStillReceive) {
  // Keeps a reference to one exception so the test can check that the logged exception is the one
  // thrown and not a copy made on the way.
  auto failure = Support::ExceptionRef::Make<Support::InvalidOperationException>("bad");
  Record("a");
  auto thrower = Ops::Subscribe(stream, tracker, [&](const int&) { failure.Throw(); });
  Record("c");
  stream->Submit(1);
  stream->Submit(2);
  EXPECT_EQ(got, (Lines{"a:1", "c:1", "a:2", "c:2"}));
  // Two values were submitted but one exception was logged, because the thrower was ended after
  // the first.
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0], failure);
  EXPECT_EQ(customKeys,
            (Lines{"message=Exception on event, unsubscribing! System.InvalidOperationException: bad\n\n"}));
  EXPECT_EQ(stream->subscriberCount(), 2);
  EXPECT_TRUE(thrower->isSubscribed()) << "its handle is not touched";
  EXPECT_TRUE(thrower->Unsubscribe()) << "ending it only repeats the record's end";
  EXPECT_EQ(stream->subscriberCount(), 2);
}

// A thrown int carries no exception type or message, so the log falls back to a generic exception
// text while b still receives the value.
TEST_F(ObservableTest, AThrowerOfAnythingElseIsReportedAsAnUnknownException) {
  Ops::Subscribe(stream, tracker, [](const int&) { throw 7; });
  Record("b");
  stream->Submit(1);
  EXPECT_EQ(got, (Lines{"b:1"}));
  EXPECT_EQ(customKeys, (Lines{"message=Exception on event, unsubscribing! System.Exception: Unknown exception\n\n"}));
}

// A subscriber without a callback never takes the delivery's unchecked call: it fails as any thrower
// does, once, and the others still receive.
TEST_F(ObservableTest, ASubscriberWithoutACallbackFailsOnceAndTheOthersStillReceive) {
  Record("a");
  auto empty = Ops::Subscribe(stream, tracker, std::function<void(const int&)>());
  Record("c");
  stream->Submit(1);
  stream->Submit(2);
  EXPECT_EQ(got, (Lines{"a:1", "c:1", "a:2", "c:2"}));
  ASSERT_EQ(customKeys.size(), 1u);
  // Compares the prefix alone, so the test does not depend on the wording of the exception that
  // follows it.
  EXPECT_TRUE(customKeys[0].starts_with("message=Exception on event, unsubscribing! ")) << customKeys[0];
  EXPECT_EQ(stream->subscriberCount(), 2);
}

// The throw ends the record first, then the second subscriber ends the same one through its
// handle. Counting both would bring the active count from 2 down to 0 instead of 1.
TEST_F(ObservableTest, AThrowerUnsubscribedByItsHandleInTheSamePassIsCountedOnce) {
  std::shared_ptr<ISubscription> thrower;
  thrower = Ops::Subscribe(stream, tracker, [](const int&) { throw std::runtime_error("x"); });
  Ops::Subscribe(stream, tracker, [&](const int&) {
    thrower->Unsubscribe();
    EXPECT_EQ(stream->subscriberCount(), 1);
  });
  stream->Submit(1);
  EXPECT_EQ(stream->subscriberCount(), 1);
}

// The lost handler does not run. The pass reports it once and the clean-up after the pass once
// more, both to the error log and to the hook; after that the record is gone and the next value
// adds no report.
TEST_F(ObservableTest, ALostHandleIsReportedByTheDeliveryThatMeetsItAndByTheCleanUp) {
  std::vector<std::string> hooked;
  Observable<>::onError() = [&](const std::string& m) { hooked.push_back(m); };
  Ops::Subscribe(stream, NoOpDisposableTracker::instance, [this](const int& v) { Note("lost", v); });
  Record("kept");
  EXPECT_EQ(stream->subscriberCount(), 2) << "nothing looks at the record until the next delivery";
  stream->Submit(1);
  EXPECT_EQ(got, (Lines{"kept:1"}));
  EXPECT_EQ(errors, (Lines{kLost, kLost}));
  EXPECT_EQ(hooked, (Lines{kLost, kLost}));
  EXPECT_EQ(stream->subscriptionsCount(), 1);
  stream->Submit(2);
  EXPECT_EQ(errors.size(), 2u);
}

// Unsubscribing outside a delivery starts a clean-up at once. It meets the lost record before any
// pass has, so there is one report instead of two.
TEST_F(ObservableTest, ACleanUpThatComesFirstReportsALostHandleOnce) {
  Ops::Subscribe(stream, NoOpDisposableTracker::instance, [](const int&) {});
  Record("a")->Unsubscribe();
  EXPECT_EQ(errors, (Lines{kLost}));
  EXPECT_EQ(stream->subscriptionsCount(), 0);
}

TEST_F(ObservableTest, ADeliveryMayDropTheLastReferenceToItsOwnStream) {
  std::weak_ptr<Subject2<int>> weak = stream;
  // The handler empties the stream member, so the test submits through a raw pointer. That pointer
  // must not be used after the Push.
  Subject2<int>* raw = stream.get();
  Ops::Subscribe(stream, tracker, [this](const int& v) {
    Note("a", v);
    stream.reset();
  });
  Record("b");
  raw->Push(1);  // the subscriber drops the only owner
  // The stream has to keep itself alive until the pass ends: b still gets 1 after a dropped the
  // owner, and the stream is destroyed only then. Disposing the tracker afterwards must cope with
  // handles whose stream is gone.
  EXPECT_EQ(got, (Lines{"a:1", "b:1"}));
  EXPECT_TRUE(weak.expired());
  tracker->Dispose();
}

// Its tracker holds the handle; the handler holds the handle and the stream's only owner.
TEST_F(ObservableTest, AnUnsubscribedHandlerMayOwnItsOwnHandleAndTheStream) {
  std::weak_ptr<Subject2<int>> weak = stream;
  auto owner = std::exchange(stream, nullptr);
  // A raw pointer is taken so that the test itself adds no owner; it stays valid while the tracker
  // holds the handle.
  ISubscription* handle =
      Ops::Subscribe(owner, tracker, [owner](const int&, const std::shared_ptr<ISubscription>&) {}).get();
  owner.reset();
  EXPECT_EQ(tracker->trackedCount(), 1);
  // Unsubscribing removes the handle from the tracker and has to break the ring of handler, handle
  // and stream, or the weak pointer would not expire. The handle must survive until its own call
  // returns, and must not be used after it.
  EXPECT_TRUE(handle->Unsubscribe());
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(tracker->trackedCount(), 0);
}

// The override delivers first and throws afterwards for 1. The 2 queued during that delivery still
// goes out before the exception reaches the caller, and Submit(3) shows that the stream is not
// left stuck in its delivering state.
TEST_F(ObservableTest, AFailingDeliveryOverridePropagatesAfterTheQueueIsDrained) {
  struct Failing : Observable<int> {
    bool SubmitWhenNotIterating(const int& a) override {
      bool broken = Observable<int>::SubmitWhenNotIterating(a);
      if (a == 1) throw std::runtime_error("override");
      return broken;
    }
  };
  auto failing = std::make_shared<Failing>();
  std::vector<int> seen;
  Ops::Subscribe(failing, tracker, [&](const int& v) {
    seen.push_back(v);
    if (v == 1) failing->Submit(2);
  });
  EXPECT_THROW(failing->Submit(1), std::runtime_error);
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  failing->Submit(3);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

// The check on the tracker comes before the record is added, so a refused call leaves the stream
// with no records. A null stream is refused with the same exception type.
TEST_F(ObservableTest, ANullTrackerIsRefusedBeforeAnythingChanges) {
  EXPECT_THROW(Ops::Subscribe(stream, nullptr, [](const int&) {}), Support::NullReferenceException);
  EXPECT_EQ(stream->subscriptionsCount(), 0);
  std::shared_ptr<Subject2<int>> none;
  EXPECT_THROW(Ops::Subscribe(none, tracker, [](const int&) {}), Support::NullReferenceException);
}

TEST_F(ObservableTest, AStreamPrintsItsTypeAndARecordItsState) {
  EXPECT_EQ(Support::Text(std::make_shared<Observable<int>>()), "Fablet.core.reactive.Observable<System.Int32>");
  // The constructor argument sets the first flag, so this record starts out active; Unsubscribe
  // clears that flag and sets the second.
  Fablet::core::reactive::ObservableSubscription record(true);
  EXPECT_EQ(record.ToString(), "ObservableSubscription(True, False)");
  record.Unsubscribe();
  EXPECT_EQ(record.ToString(), "ObservableSubscription(False, True)");
}

// A stream over an upstream subject, with a log of its attachments.
class UpstreamTest : public ObservableTest {
 protected:
  // Builds a stream that forwards source. The attach function runs when the stream needs its
  // upstream and returns the handle that ends the link; AndThen counts when that handle ends. The
  // lambda captures the fixture, so the stream must not attach or detach after the fixture is
  // gone.
  std::shared_ptr<Observable<int>> MakeDerived() {
    return std::make_shared<Observable<int>>(SubscribeToSource<int>(
        [this](const std::function<void(const int&)>& push) -> std::shared_ptr<ISubscription> {
          ++attaches;
          // No tracker holds this link, so the derived stream must keep the returned handle, or
          // source would report it as lost.
          auto upstream = Ops::Subscribe(source, NoOpDisposableTracker::instance, push);
          return Fablet::core::reactive::SubscriptionExts::AndThen(upstream, [this] { ++detaches; });
        }));
  }
  std::shared_ptr<Subject2<int>> source = std::make_shared<Subject2<int>>();
  int attaches = 0;
  int detaches = 0;
};

TEST_F(UpstreamTest, AttachesAtTheFirstSubscriberAndDetachesAfterTheLast) {
  auto derived = MakeDerived();
  EXPECT_EQ(attaches, 0);
  // A derived stream carries its attach function even while it is idle; a plain subject has none.
  EXPECT_TRUE(derived->maybeSubscribeToSource().isSome());
  EXPECT_TRUE(stream->maybeSubscribeToSource().isNone());
  auto a = Ops::Subscribe(derived, tracker, [this](const int& v) { Note("a", v); });
  auto b = Ops::Subscribe(derived, tracker, [this](const int& v) { Note("b", v); });
  EXPECT_EQ(attaches, 1);
  EXPECT_EQ(source->subscriberCount(), 1);
  source->Push(1);
  a->Unsubscribe();
  EXPECT_EQ(detaches, 0);
  b->Unsubscribe();
  EXPECT_EQ(detaches, 1);
  EXPECT_EQ(source->subscriberCount(), 0);
  // Nobody is subscribed to the derived stream at this point, so 2 is lost and not replayed to c,
  // which causes a second attachment.
  source->Push(2);
  Ops::Subscribe(derived, tracker, [this](const int& v) { Note("c", v); });
  EXPECT_EQ(attaches, 2);
  source->Push(3);
  EXPECT_EQ(got, (Lines{"a:1", "b:1", "c:3"}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(UpstreamTest, TheLastSubscriberLeavingDuringADeliveryDetachesWhenThePassEnds) {
  auto derived = MakeDerived();
  Ops::Subscribe(derived, tracker, [&](const int& v, const std::shared_ptr<ISubscription>& self) {
    Note("a", v);
    self->Unsubscribe();
    // The subscriber has already left, but detaching waits until the running pass is over.
    EXPECT_EQ(detaches, 0);
  });
  source->Push(1);
  EXPECT_EQ(detaches, 1);
  source->Push(2);
  EXPECT_EQ(got, (Lines{"a:1"}));
}

TEST_F(UpstreamTest, AnUpstreamThatEmitsAtOnceReachesTheNewSubscriber) {
  auto immediate = std::make_shared<Observable<int>>(SubscribeToSource<int>(
      [](const std::function<void(const int&)>& push) -> std::shared_ptr<ISubscription> {
        // Pushes before the attach function has returned, so the new subscriber must be registered
        // before attaching starts or 7 would be lost.
        push(7);
        return Subscription::Empty;
      }));
  Ops::Subscribe(immediate, tracker, [this](const int& v) { Note("a", v); });
  EXPECT_EQ(got, (Lines{"a:7"}));
}

// The single subscriber leaves on 7, while the attach function is still running and its handle
// does not exist yet. The stream must notice this once the handle is returned and end it, which
// ended confirms.
TEST_F(UpstreamTest, ASubscriberThatLeavesDuringTheImmediateEmissionLeavesNothingAttached) {
  int ended = 0;
  auto immediate = std::make_shared<Observable<int>>(SubscribeToSource<int>(
      [&](const std::function<void(const int&)>& push) -> std::shared_ptr<ISubscription> {
        push(7);
        return std::make_shared<Subscription>([&] { ++ended; });
      }));
  Ops::subscribeForOneEvent(immediate, tracker, [this](const int& v) { Note("a", v); });
  EXPECT_EQ(got, (Lines{"a:7"}));
  EXPECT_EQ(immediate->subscriberCount(), 0);
  EXPECT_EQ(ended, 1);
}

TEST_F(UpstreamTest, ADerivedStreamLivesWhileAttachedThroughItsUpstreamAlone) {
  auto derived = MakeDerived();
  std::weak_ptr<Observable<int>> weak = derived;
  Ops::Subscribe(derived, tracker, [this](const int& v) { Note("a", v); });
  derived.reset();  // only the subscriber's tracker and the upstream know it now
  // The attached upstream keeps the derived stream alive. Disposing the tracker removes the last
  // subscriber, which detaches the upstream and so frees the stream.
  EXPECT_FALSE(weak.expired());
  source->Push(1);
  tracker->Dispose();
  EXPECT_EQ(detaches, 1);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(source->subscriberCount(), 0);
  EXPECT_EQ(got, (Lines{"a:1"}));
}

// The next event finds the lost handle, reports it in the pass and in the clean-up, and leaves the
// derived stream without subscribers. It therefore detaches and is freed, and the handler never
// runs.
TEST_F(UpstreamTest, ADerivedStreamWhoseSubscribersLostTheirHandlesDetachesAtTheNextEvent) {
  auto derived = MakeDerived();
  std::weak_ptr<Observable<int>> weak = derived;
  Ops::Subscribe(derived, NoOpDisposableTracker::instance, [this](const int& v) { Note("a", v); });
  derived.reset();
  source->Push(1);
  EXPECT_EQ(errors, (Lines{kLost, kLost}));
  EXPECT_EQ(detaches, 1);
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(got.empty());
}

}  // namespace
