/*
 * Checks the future value type, which comes in three kinds: completed with a value it carries
 * itself, never completing, or backed by a shared heap object that a promise completes later. The
 * tests go from reading, comparing and printing futures to creating them, deriving others and
 * subscribing. The first two kinds answer at once and allocate nothing, while the third asks its
 * heap object, so copies see the completion too. Some allocation counts and object sizes are
 * asserted, so a change in how futures or listeners are stored can fail here even when the results
 * stay right.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "tests/common/AllocationCounter.hpp"
#include "tests/common/TestFutures.hpp"

namespace {

using namespace Fablet::core::concurrent;
using Fablet::core::functional::Try;
using Quillon::Services::Functional::Either;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;
using TestCommon::AllocationCounter;

using Pending = TestCommon::Pending<int>;
using TestCommon::CompletedHeapFuture;

// The value 7 lies outside the three kinds and is forced in by a cast, to reach the branches that
// handle an unknown kind.
const Future<int> broken(static_cast<FutureType>(7), 0, nullptr);

// ---- The value type ----

TEST(Future, ZeroValueIsSuccessfulWithTheDefault) {
  // Default construction gives a completed future, not a pending one, so a variable that was never
  // assigned reads as Some(0).
  Future<int> zero;
  EXPECT_EQ(zero.type(), FutureType::Successful);
  EXPECT_TRUE(zero.isCompleted());
  EXPECT_EQ(zero.value(), Option<int>::Some(0));
  EXPECT_EQ(Future<std::string>().value(), Option<std::string>::Some(""));
}

TEST(Future, SuccessfulOfNullIsSomeNull) {
  // A null payload is still a value: the future is completed with Some(null), unlike an
  // unfulfilled one, which gives None.
  auto future = Future<>::Successful(std::shared_ptr<int>());
  EXPECT_TRUE(future.value().isSome());
  EXPECT_EQ(future.value().unsafeGet(), nullptr);
}

TEST(Future, UnfulfilledNeverHasAValue) {
  // The untyped marker converts to the payload type of its target, and the loop holds it to the
  // same rules as the typed constant.
  Future<bool> fromMarker = Future<>::unfulfilled;
  for (const Future<bool>& future : {Future<bool>::unfulfilled, fromMarker}) {
    EXPECT_EQ(future.type(), FutureType::Unfulfilled);
    EXPECT_TRUE(future.value().isNone());
    EXPECT_FALSE(future.isCompleted());
    EXPECT_TRUE(future.asHeapFuture().isNone());
  }
}

TEST(Future, AsHeapFutureIsSomeOnlyForASync) {
  Pending pending;
  EXPECT_TRUE(Future<>::Successful(1).asHeapFuture().isNone());
  ASSERT_TRUE(pending.future.asHeapFuture().isSome());
  // Both calls give the same object, not a wrapper around it.
  EXPECT_EQ(pending.future.asHeapFuture().unsafeGet(), pending.future.unsafeGetHeapFuture());
}

TEST(Future, ASyncMirrorsItsHeapFuture) {
  Pending pending;
  // Copied while pending. The later completion shows in the copy because both refer to one heap
  // object.
  Future<int> copy = pending.future;
  EXPECT_FALSE(copy.isCompleted());
  pending.promise->Complete(5);
  EXPECT_EQ(copy.value(), Option<int>::Some(5));
  EXPECT_TRUE(CompletedHeapFuture(3).isCompleted());
  EXPECT_EQ(CompletedHeapFuture(3).type(), FutureType::ASync);
}

TEST(Future, EqualityComparesTheCurrentValuesOnly) {
  Pending pending;
  EXPECT_EQ(Future<>::Successful(5), CompletedHeapFuture(5));
  // The kind plays no part in equality. An unfulfilled future and a pending one both have the
  // value None, so they are equal for as long as the pending one waits.
  EXPECT_EQ(Future<int>::unfulfilled, pending.future);
  EXPECT_NE(Future<>::Successful(5), Future<int>::unfulfilled);
  EXPECT_EQ(Future<>::Successful(5).GetHashCode(), Option<int>::Some(5).GetHashCode());
  pending.promise->Complete(5);
  // Completing the promise changes what its future equals: None before, Some(5) now. A pending
  // future is therefore a poor key for a hashed container.
  EXPECT_NE(Future<int>::unfulfilled, pending.future);
  EXPECT_EQ(Future<>::Successful(5), pending.future);
}

TEST(Future, TextNamesThePayloadTypeAndTheKind) {
  Pending pending;
  EXPECT_EQ(Future<int>::unfulfilled.ToString(), "Future<System.Int32>.Unfulfilled");
  EXPECT_EQ(Future<>::Successful(5).ToString(), "Future<System.Int32>.Successful(5)");
  // A heap future prints its optional value, None and later Some(5), while a successful one prints
  // the bare 5.
  EXPECT_EQ(pending.future.ToString(), "Future<System.Int32>.ASync(None)");
  pending.promise->Complete(5);
  EXPECT_EQ(pending.future.ToString(), "Future<System.Int32>.ASync(Some(5))");
  EXPECT_EQ(Future<>::unit.ToString(), "Future<Quillon.Services.Functional.Unit>.Successful(Quillon.Services.Functional.Unit)");
}

TEST(Future, AKindOutsideTheThreeIsReported) {
  auto developerError = [](const Support::Exception& e) { EXPECT_EQ(e.Message(), "developer error"); };
  try {
    (void)broken.value();
    FAIL();
  } catch (const Support::Exception& e) {
    developerError(e);
  }
  EXPECT_THROW((void)broken.isCompleted(), Support::Exception);
  EXPECT_THROW((void)broken.ToString(), Support::Exception);
  // The bad kind is not reported alike everywhere: reading the value gives "developer error",
  // Subscribe throws an out-of-range exception and Map says "unreachable".
  EXPECT_THROW(broken.Subscribe([](int) {}), Support::ArgumentOutOfRangeException);
  try {
    (void)broken.Map([](int v) { return v; });
    FAIL();
  } catch (const Support::Exception& e) {
    EXPECT_EQ(e.Message(), "unreachable");
  }
}

TEST(Future, AnASyncFutureNeedsItsHeapFuture) {
  // A null heap future is refused by both constructors, so the mistake shows at construction and
  // not at the first read.
  EXPECT_THROW(Future<int>(std::shared_ptr<IHeapFuture<int>>()), Support::ArgumentNullException);
  EXPECT_THROW(Future<int>(FutureType::ASync, 0, nullptr), Support::ArgumentNullException);
}

// Known futures are values: nothing of theirs, nor what is derived from them, touches the heap.
TEST(Future, KnownFuturesAllocateNothing) {
  std::vector<int> seen;
  // Reserved before counting starts, so that push_back inside the callbacks adds no allocation of
  // its own.
  seen.reserve(8);
  AllocationCounter allocations;
  Future<int> five = Future<>::Successful(5);
  Future<int> never = Future<>::unfulfilled;
  EXPECT_TRUE(five.isCompleted() && !never.isCompleted());
  EXPECT_TRUE(five.value().isSome() && never.value().isNone());
  EXPECT_FALSE(five.Equals(never));
  (void)five.GetHashCode();
  five.Subscribe([&](int v) { seen.push_back(v); });
  never.Subscribe([&](int v) { seen.push_back(v); });
  Future<int> mapped = five.Map([](int v) { return v + 1; });
  Future<int> filtered = five.Filter([](int v) { return v > 10; });
  Future<int> collected = five.Collect([](int v) { return Option<int>::Some(v * 2); });
  Future<int> flat = five.FlatMap([](int v) { return Future<>::Successful(v * 3); });
  Future<int> zipped = five.zip(mapped, [](int a, int b) { return a + b; });
  Future<int> neverMapped = never.Map([](int v) { return v; });
  // Read before the checks below, because building the expected vector allocates.
  EXPECT_EQ(allocations.count(), 0);
  EXPECT_EQ(seen, std::vector<int>{5});
  EXPECT_EQ(mapped.type(), FutureType::Successful);
  // 5 > 10 is false, and a value that fails the filter leaves a future that never completes, not
  // an empty result.
  EXPECT_EQ(filtered.type(), FutureType::Unfulfilled);
  EXPECT_EQ(collected.value(), Option<int>::Some(10));
  EXPECT_EQ(flat.value(), Option<int>::Some(15));
  // 5 from the first future plus 6 from mapped.
  EXPECT_EQ(zipped.value(), Option<int>::Some(11));
  EXPECT_EQ(neverMapped.type(), FutureType::Unfulfilled);
}

// A pending future costs its own object, one per Map step, and the listener array (4, 8, then 16
// slots for 10 listeners); the handles of the last future's listeners lend their blocks to the next.
TEST(Future, PendingFuturesAllocateTheirObjectsArrayAndNoHandles) {
  int64_t sum = 0;
  auto completeWithListeners = [&sum](int listeners) {
    std::shared_ptr<Promise<int>> promise;
    Future<int> future = Future<>::Async(promise);
    for (int i = 0; i < listeners; ++i) future.Subscribe([&sum](int v) { sum += v; });
    promise->Complete(1);
  };
  // An uncounted first round leaves handle blocks behind for reuse; without it the next count
  // would include the handles as well.
  completeWithListeners(10);
  {
    AllocationCounter allocations;
    completeWithListeners(10);
    // One allocation for the future object and one for each array size on the way to ten
    // listeners: 4, 8 and 16 slots.
    EXPECT_EQ(allocations.count(), 4);
  }
  {
    AllocationCounter allocations;
    completeWithListeners(1);
    // A lone listener needs no array, so only the future object is counted.
    EXPECT_EQ(allocations.count(), 1);
  }
  // Ten, ten and one callbacks, each adding the completed value 1.
  EXPECT_EQ(sum, 21);

  AllocationCounter allocations;
  std::shared_ptr<Promise<int>> promise;
  Future<int> future = Future<>::Async(promise);
  auto step = [](int v) { return v + 1; };
  Future<int> last = future.Map(step).Map(step).Map(step).Map(step).Map(step).Map(step).Map(step).Map(step);
  promise->Complete(0);
  // The source and eight Map results, one allocation each. The value 0 goes through eight
  // increments and arrives as 8.
  EXPECT_EQ(allocations.count(), 9);
  EXPECT_EQ(last.value(), Option<int>::Some(8));
}

// A heap future of a small payload, and the result of a Map with a mapper that captures nothing, take
// at most 104 bytes: with the 16 bytes of their shared_ptr's counts they fit a 128-byte block, a size
// that mimalloc and the C library's malloc both serve from cheap per-size lists, the latter also once
// its per-thread cache is full, as when a chain of futures is freed together.
TEST(Future, SmallHeapFuturesFitTheAllocatorsCheapBlocks) {
  // Used only for its type: a callable without captures, so the size below shows the smallest cost
  // of a continuation.
  auto mapStep = [](const auto&, const int&) {};
  // 104 plus the 16 bytes of counts is 120, so even a small new field can push the object over the
  // limit.
  EXPECT_LE(sizeof(FutureImpl<int>), 104u);
  EXPECT_LE(sizeof(detail::Continuation<int, decltype(mapStep)>), 104u);
}

// ---- Factories ----

TEST(FutureFactories, AsyncWithABodyRunsItBeforeReturning) {
  Future<int> body2;
  // The body receives the promise together with the future that Async will return. Completing
  // inside the body therefore hands the caller a future that is already completed.
  Future<int> done = Future<>::Async<int>([&](const std::shared_ptr<Promise<int>>& p, const Future<int>& f) {
    body2 = f;
    p->Complete(4);
  });
  EXPECT_TRUE(done.isCompleted());
  EXPECT_EQ(body2.unsafeGetHeapFuture(), done.unsafeGetHeapFuture());
  int seen = 0;
  done.Subscribe([&](int v) { seen = v; });
  EXPECT_EQ(seen, 4);

  std::shared_ptr<Promise<int>> kept;
  // This body only stores the promise, so the future comes back pending and completes when the
  // stored promise does.
  Future<int> later = Future<>::A<int>([&](const std::shared_ptr<Promise<int>>& p) { kept = p; });
  EXPECT_FALSE(later.isCompleted());
  kept->Complete(2);
  EXPECT_EQ(later.value(), Option<int>::Some(2));
}

TEST(FutureFactories, ABodyThatThrowsReturnsNoFuture) {
  // The body runs inside the call, so its exception goes straight to the caller and is not stored
  // in a future.
  EXPECT_THROW(Future<>::Async<int>([](const std::shared_ptr<Promise<int>>&) { throw Support::Exception("body"); }),
               Support::Exception);
}

TEST(FutureFactories, PairsAndHeapFutures) {
  auto [future, promise] = Future<>::AsyncTuple<std::string>();
  promise->Complete("x");
  EXPECT_EQ(future.value(), Option<std::string>::Some("x"));

  std::shared_ptr<Promise<int>> out;
  Future<int> viaA = Future<>::A(out);
  out->Complete(1);
  EXPECT_TRUE(viaA.isCompleted());

  auto impl = std::make_shared<FutureImpl<int>>();
  // An existing heap future is adopted as it is, so completing impl would complete the returned
  // future as well.
  EXPECT_EQ(Future<>::A<int>(impl).unsafeGetHeapFuture(), impl);
  EXPECT_EQ(Future<>::Async<int>(impl).type(), FutureType::ASync);
  EXPECT_EQ(Future<>::unit.value(), Option<Unit>::Some(Unit::_));
}

// ---- Completion callbacks ----

TEST(FutureSubscribe, KnownFuturesAnswerAtOnceWithTheEmptyHandle) {
  int seen = 0;
  // The callback has already run when Subscribe returns, so there is nothing to withdraw and the
  // empty handle is enough.
  auto handle = Future<>::Successful(5).Subscribe([&](int v) { seen = v; });
  EXPECT_EQ(seen, 5);
  EXPECT_EQ(handle, Fablet::core::reactive::Subscription::Empty);

  // This callback would set seen to -1; the 5 checked below shows that it was not called.
  auto never = Future<int>::unfulfilled.Subscribe([&](int) { seen = -1; });
  EXPECT_EQ(never, Fablet::core::reactive::Subscription::Empty);
  EXPECT_FALSE(never->Unsubscribe());
  EXPECT_EQ(seen, 5);
}

TEST(FutureSubscribe, APendingFutureCallsBackInsideTheCompletion) {
  Pending pending;
  std::vector<std::string> log;
  auto handle = pending.future.Subscribe([&](int v) { log.push_back("got " + std::to_string(v)); });
  EXPECT_TRUE(handle->isSubscribed());
  // The entries before and after Complete show that the callback runs inside that call and is not
  // queued for later.
  log.push_back("completing");
  pending.promise->Complete(3);
  log.push_back("completed");
  EXPECT_EQ(log, (std::vector<std::string>{"completing", "got 3", "completed"}));
  EXPECT_TRUE(handle->Unsubscribe());  // the handle still ends once, harmlessly
  EXPECT_FALSE(handle->Unsubscribe());
}

TEST(FutureSubscribe, UnsubscribingBeforeCompletionWithdrawsTheCallback) {
  Pending pending;
  int calls = 0;
  auto handle = pending.future.Subscribe([&](int) { ++calls; });
  EXPECT_TRUE(handle->Unsubscribe());
  EXPECT_FALSE(handle->isSubscribed());
  pending.promise->Complete(1);
  EXPECT_EQ(calls, 0);
}

TEST(FutureSubscribe, EitherAndTryFormsCallOneSide) {
  using E = Either<std::string, int>;
  std::vector<std::string> log;
  auto onError = [&](const std::string& e) { log.push_back("error " + e); };
  auto onSuccess = [&](int v) { log.push_back("ok " + std::to_string(v)); };
  Future<>::Successful(E::Left("bad")).Subscribe(onError, onSuccess);
  Future<>::Successful(E::Right(1)).Subscribe(onError, onSuccess);
  // OnSuccess ignores a Left and OnFailure ignores a Right, so only four of these six calls leave
  // an entry.
  Future<>::Successful(E::Left("x")).OnSuccess(onSuccess);
  Future<>::Successful(E::Right(2)).OnSuccess(onSuccess);
  Future<>::Successful(E::Right(3)).OnFailure(onError);
  Future<>::Successful(E::Left("y")).OnFailure(onError);
  EXPECT_EQ(log, (std::vector<std::string>{"error bad", "ok 1", "ok 2", "error y"}));

  // One exception serves all the failures, so what reaches the callbacks can be compared with what
  // was put in.
  auto exception = Support::ExceptionRef::Make<Support::Exception>("boom");
  std::vector<Support::ExceptionRef> errors;
  std::vector<int> values;
  auto onException = [&](const Support::ExceptionRef& e) { errors.push_back(e); };
  auto onValue = [&](int v) { values.push_back(v); };
  Future<>::Successful(Try<int>::Failed(exception)).Subscribe(onException, onValue);
  Future<>::Successful(Try<int>::Value(7)).Subscribe(onException, onValue);
  Future<>::Successful(Try<int>::Failed(exception)).OnSuccess(onValue);
  Future<>::Successful(Try<int>::Value(8)).OnFailure(onException);
  Future<>::Successful(Try<int>::Value(9)).OnSuccess(onValue);
  Future<>::Successful(Try<int>::Failed(exception)).OnFailure(onException);
  // 8 is absent because it was offered only to OnFailure, which skips a success.
  EXPECT_EQ(values, (std::vector<int>{7, 9}));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], exception);
  EXPECT_EQ(errors[1], exception);
}

TEST(FutureSubscribe, CancellableFormCanBeWithdrawn) {
  Pending pending;
  int calls = 0;
  // Withdrawn at once. Adding 1 here and 10 below lets the sum tell which callback ran: 10 means
  // only the kept one.
  pending.future.OnCompleteCancellable([&](int) { ++calls; })->Unsubscribe();
  auto kept = pending.future.OnCompleteCancellable([&](int) { calls += 10; });
  pending.promise->Complete(0);
  EXPECT_EQ(calls, 10);
}

TEST(FutureSubscribe, NowAndOnCompleteReportsTheCurrentValueFirst) {
  std::vector<Option<int>> seen;
  auto record = [&](const Option<int>& v) { seen.push_back(v); };
  Pending pending;
  // Calls back at once with None and again with Some(4) on completion, so the callback must expect
  // two calls and an empty first one.
  pending.future.nowAndOnComplete(record);
  EXPECT_EQ(seen, std::vector<Option<int>>{Option<int>::None});
  pending.promise->Complete(4);
  EXPECT_EQ(seen, (std::vector<Option<int>>{Option<int>::None, Option<int>::Some(4)}));

  seen.clear();
  // A future that is already completed reports once: Some(2) is the current value and is not
  // repeated as a completion.
  Future<>::Successful(2).nowAndOnComplete(record);
  Future<int>::unfulfilled.nowAndOnComplete(record);
  EXPECT_EQ(seen, (std::vector<Option<int>>{Option<int>::Some(2), Option<int>::None}));
}

TEST(FutureSubscribe, ACallbackThatThrowsAtOnceReachesTheSubscriber) {
  EXPECT_THROW(Future<>::Successful(1).Subscribe([](int) { throw Support::Exception("cb"); }), Support::Exception);
  // A completed heap future also calls back inside Subscribe, so the exception reaches the
  // subscriber just as it does with a successful one.
  EXPECT_THROW(CompletedHeapFuture(1).Subscribe([](int) { throw Support::Exception("cb"); }), Support::Exception);
}

}  // namespace
