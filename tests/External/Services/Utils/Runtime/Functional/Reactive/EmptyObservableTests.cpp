/*
 * Checks that the empty stream is one shared object for its value type, whichever accessor returns
 * it, and that subscribing to it costs nothing. Subscribe hands back the shared, already ended
 * subscription, so neither the tracker nor the stream gains an entry and the handler is never
 * called.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/EmptyObservable.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "engine/context/ScopedContext.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::EmptyObservable;
using Fablet::core::reactive::Observable;
using Fablet::core::reactive::Subscription;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;

TEST(EmptyObservableTest, IsOneSharedStreamPerTypeThatNeverEmitsAndTracksNothing) {
  Engine::ScopedContext context;
  EXPECT_EQ(Observable<>::Empty<int>(), EmptyObservable<int>::Instance);
  EXPECT_EQ(Observable<int>::empty(), EmptyObservable<int>::Instance);
  const auto& empty = Observable<>::Empty<int>();
  auto tracker = DisposableTracker::New();
  bool called = false;
  auto sub = Ops::Subscribe(empty, tracker, [&](const int&) { called = true; });
  // Compares the handle itself: a newly made one would fail here even if it were already
  // unsubscribed.
  EXPECT_EQ(sub, Subscription::Empty);
  EXPECT_FALSE(sub->isSubscribed());
  EXPECT_EQ(tracker->trackedCount(), 0);
  EXPECT_EQ(empty->subscriberCount(), 0);
  EXPECT_TRUE(empty->maybeSubscribeToSource().isNone());
  EXPECT_FALSE(called);
}

}  // namespace
