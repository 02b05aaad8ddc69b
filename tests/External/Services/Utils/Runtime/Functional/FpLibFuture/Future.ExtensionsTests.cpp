/*
 * Exercises Future's own operations for mapping, chaining, filtering and shaping results, and the
 * FutureExts functions that turn containers of futures inside out. The cases feed them values
 * known at once, heap futures completed beforehand, pending futures completed later through a
 * promise, and the shared unfulfilled future. The kind of a result is checked along with its
 * value: known sources can often be resolved on the spot, while a pending one needs an ASync
 * result that is filled during the source's completion. That is why a value rejected late leaves
 * an ASync future incomplete, where Filter and Collect answer Unfulfilled for one rejected at
 * once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "tests/common/TestFutures.hpp"

namespace {

using namespace Fablet::core::concurrent;
using Fablet::core::functional::Try;
using Quillon::Services::Functional::Either;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;

template <class A>
struct Pending : TestCommon::Pending<A> {
  // Reads the count from the heap future behind the public handle, which lets a test see how many
  // callbacks an operation left on its source.
  uint32_t listeners() const { return detail::HeapOf(this->future).listenersCount(); }
};
using TestCommon::CompletedHeapFuture;

// ---- Map and DiscardValue ----

TEST(FutureMap, KnownSourcesAreMappedAtOnce) {
  int runs = 0;
  auto addOne = [&](int v) {
    ++runs;
    return v + 1;
  };
  Future<int> mapped = Future<>::Successful(3).Map(addOne);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(mapped.type(), FutureType::Successful);
  EXPECT_EQ(mapped.value(), Option<int>::Some(4));

  EXPECT_EQ(Future<int>::unfulfilled.Map(addOne).type(), FutureType::Unfulfilled);
  // Still 1 from the first Map: an unfulfilled source has no value to hand to the mapper.
  EXPECT_EQ(runs, 1);

  Future<int> done = CompletedHeapFuture(7);
  Future<int> fromDone = done.Map(addOne);
  // A heap future that is already complete has its value read on the spot, so the result is
  // Successful and not ASync.
  EXPECT_EQ(fromDone.type(), FutureType::Successful);
  EXPECT_EQ(fromDone.value(), Option<int>::Some(8));
}

TEST(FutureMap, APendingSourceCompletesTheResultInsideItsCompletion) {
  Pending<int> source;
  int runs = 0;
  Future<std::string> mapped = source.future.Map([&](int v) {
    ++runs;
    return std::to_string(v);
  });
  EXPECT_EQ(mapped.type(), FutureType::ASync);
  EXPECT_FALSE(mapped.isCompleted());
  // Map leaves one listener on the source. The two subscriptions made next go to the mapped
  // future, so they share one mapper run instead of causing more.
  EXPECT_EQ(source.listeners(), 1u);
  mapped.Subscribe([](const std::string&) {});
  mapped.Subscribe([](const std::string&) {});
  bool completeWhenNextListenerRan = false;
  // Has to be subscribed after Map: listeners run in order of subscription, so this one sees
  // whether the mapped future was filled before the source moved on.
  source.future.Subscribe([&](int) { completeWhenNextListenerRan = mapped.isCompleted(); });
  source.promise->Complete(12);
  EXPECT_TRUE(completeWhenNextListenerRan);
  EXPECT_EQ(mapped.value(), Option<std::string>::Some("12"));
  EXPECT_EQ(runs, 1);
}

TEST(FutureMap, TheMapperRunsEvenWhenNobodyHoldsTheResult) {
  Pending<int> source;
  int seen = 0;
  (void)source.future.Map([&](int v) { return seen = v; });
  // The mapped future was dropped at once, yet the listener on the source still runs the mapper,
  // so callers can use Map for its side effect.
  source.promise->Complete(5);
  EXPECT_EQ(seen, 5);
}

TEST(FutureMap, ASourceThatNeverCompletesNeverRunsTheMapper) {
  Pending<int> source;
  bool ran = false;
  Future<int> mapped = source.future.Map([&](int v) {
    ran = true;
    return v;
  });
  EXPECT_FALSE(mapped.isCompleted());
  EXPECT_FALSE(ran);
}

TEST(FutureMap, TheDataFormPassesItsData) {
  Pending<int> source;
  // Takes the data as a second argument instead of a capture. A known 2 with 10 gives 20, and a
  // pending 3 with 100 gives 300.
  auto scale = [](int v, const int& factor) { return v * factor; };
  EXPECT_EQ(Future<>::Successful(2).Map(10, scale).value(), Option<int>::Some(20));
  Future<int> mapped = source.future.Map(100, scale);
  source.promise->Complete(3);
  EXPECT_EQ(mapped.value(), Option<int>::Some(300));
}

TEST(FutureMap, ChainsCompleteDepthFirstWithinOneCall) {
  Pending<int> source;
  std::vector<std::string> log;
  Future<int> r1 = source.future.Map([&](int v) {
    log.push_back("r1");
    return v + 1;
  });
  Future<int> r2 = r1.Map([&](int v) {
    log.push_back("r2");
    return v + 1;
  });
  Future<int> r3 = r2.Map([&](int v) {
    log.push_back("r3");
    return v + 1;
  });
  source.future.Subscribe([&](int) { log.push_back("next listener"); });
  source.promise->Complete(0);
  // Completing r1 runs its listeners before control returns to the source's list, so the whole
  // chain finishes ahead of the source's second listener. The value goes 0, 1, 2, 3 on the way.
  EXPECT_EQ(log, (std::vector<std::string>{"r1", "r2", "r3", "next listener"}));
  EXPECT_EQ(r3.value(), Option<int>::Some(3));
}

TEST(FutureMap, AThrowingMapperReachesWhoeverRanIt) {
  auto boom = [](int) -> int { throw Support::Exception("mapper"); };
  // With a known source the mapper runs inside Map, so the exception leaves from there. With the
  // pending source below it leaves from Complete, and the code that completes the promise has to
  // deal with it.
  EXPECT_THROW(Future<>::Successful(1).Map(boom), Support::Exception);

  Pending<int> source;
  Future<int> mapped = source.future.Map(boom);
  bool laterListenerRan = false;
  source.future.Subscribe([&](int) { laterListenerRan = true; });
  EXPECT_THROW(source.promise->Complete(1), Support::Exception);
  // The source stores its value before it calls listeners, so it counts as completed although
  // Complete threw. The exception ends the round of listeners: the mapped future gets no value,
  // and the listener behind it is skipped.
  EXPECT_TRUE(source.future.isCompleted());
  EXPECT_FALSE(mapped.isCompleted());
  EXPECT_FALSE(laterListenerRan);
}

TEST(FutureMap, DiscardValueKeepsOnlyTheCompletion) {
  // Unit replaces the 5, so the result still tells that the source completed but no longer with
  // what.
  EXPECT_EQ(Future<>::Successful(5).DiscardValue().value(), Option<Unit>::Some(Unit::_));
  Pending<std::string> source;
  Future<Unit> done = source.future.DiscardValue();
  EXPECT_FALSE(done.isCompleted());
  source.promise->Complete("x");
  EXPECT_TRUE(done.isCompleted());
}

// ---- FlatMap and Flatten ----

TEST(FutureFlatMap, AKnownSourceGivesTheInnerFutureItself) {
  Pending<int> inner;
  Future<int> viaSuccessful = Future<>::Successful(1).FlatMap([&](int) { return inner.future; });
  // Comparing heap pointers shows that the mapper's future is returned as it is, with no wrapper
  // that would have to follow it.
  EXPECT_EQ(viaSuccessful.unsafeGetHeapFuture(), inner.future.unsafeGetHeapFuture());
  Future<int> viaCompleted = CompletedHeapFuture(1).FlatMap([&](int) { return inner.future; });
  EXPECT_EQ(viaCompleted.unsafeGetHeapFuture(), inner.future.unsafeGetHeapFuture());
  EXPECT_EQ(Future<>::Successful(1).FlatMap([](int) { return Future<int>::unfulfilled; }).type(),
            FutureType::Unfulfilled);
  EXPECT_EQ(Future<int>::unfulfilled.FlatMap([&](int) { return inner.future; }).type(), FutureType::Unfulfilled);
}

TEST(FutureFlatMap, APendingSourceFollowsTheInnerFuture) {
  Pending<int> source;
  Pending<std::string> inner;
  Future<std::string> result = source.future.FlatMap([&](int) { return inner.future; });
  source.promise->Complete(1);
  // The source's completion merely selects the inner future. The result needs that future's value
  // as well.
  EXPECT_FALSE(result.isCompleted());
  inner.promise->Complete("inner");
  EXPECT_EQ(result.value(), Option<std::string>::Some("inner"));

  Pending<int> second;
  Future<int> immediate = second.future.FlatMap([](int v) { return Future<>::Successful(v * 2); });
  second.promise->Complete(21);
  EXPECT_EQ(immediate.value(), Option<int>::Some(42));

  Pending<int> third;
  Future<int> stuck = third.future.FlatMap([](int) { return Future<int>::unfulfilled; });
  third.promise->Complete(0);
  // The result was handed out as ASync before the mapper could run, and its kind can't change
  // afterwards. An unfulfilled inner future therefore shows up as a result that stays incomplete.
  EXPECT_EQ(stuck.type(), FutureType::ASync);
  EXPECT_FALSE(stuck.isCompleted());
}

TEST(FutureFlatMap, TheJoinedFormCombinesBothValues) {
  auto join = [](int a, const std::string& b) { return std::to_string(a) + b; };
  Pending<std::string> inner;
  // The join function receives the source's value first and the inner value second, so 1 and "x"
  // give "1x".
  Future<std::string> known = Future<>::Successful(1).FlatMap([&](int) { return inner.future; }, join);
  inner.promise->Complete("x");
  EXPECT_EQ(known.value(), Option<std::string>::Some("1x"));

  Pending<int> source;
  Pending<std::string> later;
  Future<std::string> pending = source.future.FlatMap([&](int) { return later.future; }, join);
  source.promise->Complete(2);
  // The source's 2 has to be kept until the inner value arrives, since the join needs both.
  EXPECT_FALSE(pending.isCompleted());
  later.promise->Complete("y");
  EXPECT_EQ(pending.value(), Option<std::string>::Some("2y"));
  EXPECT_EQ(Future<int>::unfulfilled.FlatMap([&](int) { return later.future; }, join).type(), FutureType::Unfulfilled);
}

TEST(FutureFlatMap, FlattenUnwrapsOneLevel) {
  Pending<int> inner;
  Future<Future<int>> nested = Future<>::Successful(inner.future);
  // The outer future is known, so Flatten can return the inner one itself, pending or not.
  EXPECT_EQ(nested.Flatten().unsafeGetHeapFuture(), inner.future.unsafeGetHeapFuture());

  Pending<Future<int>> outer;
  Future<int> flat = outer.future.Flatten();
  outer.promise->Complete(inner.future);
  // Completing the outer future only delivers another future, so two completions are needed before
  // a value comes through.
  EXPECT_FALSE(flat.isCompleted());
  inner.promise->Complete(9);
  EXPECT_EQ(flat.value(), Option<int>::Some(9));
}

// ---- Filter and Collect ----

TEST(FutureFilter, GivesTheKindsItsRulesName) {
  auto isEven = [](int v) { return v % 2 == 0; };
  EXPECT_EQ(Future<>::Successful(3).Filter(isEven).type(), FutureType::Unfulfilled);
  EXPECT_EQ(Future<>::Successful(4).Filter(isEven).value(), Option<int>::Some(4));
  EXPECT_EQ(Future<int>::unfulfilled.Filter(isEven).type(), FutureType::Unfulfilled);
  // A completed heap future is judged at once like a known value, so a rejected 3 gives
  // Unfulfilled.
  EXPECT_EQ(CompletedHeapFuture(3).Filter(isEven).type(), FutureType::Unfulfilled);
  Future<int> done = CompletedHeapFuture(4);
  // An accepted value needs no new future: the source itself comes back.
  EXPECT_EQ(done.Filter(isEven).unsafeGetHeapFuture(), done.unsafeGetHeapFuture());

  Pending<int> rejected;
  Future<int> never = rejected.future.Filter(isEven);
  rejected.promise->Complete(5);
  // The predicate ran after the result had been handed out, so rejecting 5 can't turn it into
  // Unfulfilled. Callers can't tell this state from a source that is merely slow.
  EXPECT_EQ(never.type(), FutureType::ASync);
  EXPECT_FALSE(never.isCompleted());

  Pending<int> accepted;
  Future<int> passes = accepted.future.Filter(isEven);
  accepted.promise->Complete(6);
  EXPECT_EQ(passes.value(), Option<int>::Some(6));
}

TEST(FutureCollect, KeepsTheSomeAndNeverCompletesOnNone) {
  // Filters and maps in one step: 8 becomes Some(4), while 7 becomes None and counts as rejected.
  auto half = [](int v) { return v % 2 == 0 ? Option<int>::Some(v / 2) : Option<int>::None; };
  EXPECT_EQ(Future<>::Successful(8).Collect(half).value(), Option<int>::Some(4));
  EXPECT_EQ(Future<>::Successful(7).Collect(half).type(), FutureType::Unfulfilled);
  EXPECT_EQ(CompletedHeapFuture(7).Collect(half).type(), FutureType::Unfulfilled);
  EXPECT_EQ(Future<int>::unfulfilled.Collect(half).type(), FutureType::Unfulfilled);

  Pending<int> odd;
  Future<int> never = odd.future.Collect(half);
  odd.promise->Complete(7);
  EXPECT_EQ(never.type(), FutureType::ASync);
  EXPECT_FALSE(never.isCompleted());

  Pending<int> even;
  Future<int> collected = even.future.Collect(half);
  even.promise->Complete(10);
  EXPECT_EQ(collected.value(), Option<int>::Some(5));
}

// ---- Result shaping ----

using Result = Either<std::string, int>;

TEST(FutureResultShaping, OfSuccessAndOfFailurePickOneSide) {
  // The outer Option tells whether the future has completed, the inner one whether it held the
  // wanted side. A Left asked for its success is thus Some(None): an answer, not a missing one.
  EXPECT_EQ(Future<>::Successful(Result::Left("e")).OfSuccess().value(), Option<Option<int>>::Some(Option<int>::None));
  EXPECT_EQ(Future<>::Successful(Result::Right(2)).OfSuccess().value(), Option<Option<int>>::Some(Option<int>::Some(2)));
  EXPECT_EQ(Future<>::Successful(Result::Left("e")).OfFailure().value(),
            Option<Option<std::string>>::Some(Option<std::string>::Some("e")));
  Pending<Result> pending;
  Future<Option<int>> success = pending.future.OfSuccess();
  EXPECT_FALSE(success.isCompleted());
  pending.promise->Complete(Result::Right(3));
  EXPECT_EQ(success.value(), Option<Option<int>>::Some(Option<int>::Some(3)));

  auto error = Support::ExceptionRef::Make<Support::Exception>("failed");
  Future<Try<int>> failed = Future<>::Successful(Try<int>::Failed(error));
  // Try follows the same rule with the exception as its failure side, and the exception that comes
  // out has to equal the one put in.
  EXPECT_EQ(failed.OfFailure().value().unsafeGet(), Option<Support::ExceptionRef>::Some(error));
  EXPECT_TRUE(failed.OfSuccess().value().unsafeGet().isNone());
  Future<Try<int>> fine = Future<>::Successful(Try<int>::Value(4));
  EXPECT_TRUE(fine.OfFailure().value().unsafeGet().isNone());
  EXPECT_EQ(fine.OfSuccess().value().unsafeGet(), Option<int>::Some(4));
}

TEST(FutureResultShaping, DropErrorIsAlwaysASyncAndLosesLefts) {
  Future<int> right = Future<>::Successful(Result::Right(5)).DropError();
  // The result is ASync even though its value is already there, so code that branches on the kind
  // must not take ASync to mean pending.
  EXPECT_EQ(right.type(), FutureType::ASync);
  EXPECT_EQ(right.value(), Option<int>::Some(5));
  Future<int> left = Future<>::Successful(Result::Left("e")).DropError();
  EXPECT_EQ(left.type(), FutureType::ASync);
  // A Left gives neither an error nor an Unfulfilled future, just one that doesn't complete.
  // Anything waiting on it keeps waiting.
  EXPECT_FALSE(left.isCompleted());
  Future<int> never = Future<Result>::unfulfilled.DropError();
  EXPECT_EQ(never.type(), FutureType::ASync);
  EXPECT_FALSE(never.isCompleted());
  Pending<Result> pending;
  Future<int> laterLeft = pending.future.DropError();
  pending.promise->Complete(Result::Left("late"));
  EXPECT_FALSE(laterLeft.isCompleted());
}

TEST(FutureResultShaping, RecoverWithAValueRepairsOnlyLefts) {
  int calls = 0;
  // Turns the error into a number, which also changes the left type from string to int. Right(1)
  // is carried into the new type without a call, while "abc" has three characters and becomes
  // Right(3).
  auto recover = [&](const std::string& e) {
    ++calls;
    return Either<int, int>::Right(static_cast<int>(e.size()));
  };
  Future<Either<int, int>> kept = Future<>::Successful(Result::Right(1)).RecoverWith(recover);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(kept.value().unsafeGet(), (Either<int, int>::Right(1)));
  Future<Either<int, int>> repaired = Future<>::Successful(Result::Left("abc")).RecoverWith(recover);
  EXPECT_EQ(repaired.type(), FutureType::Successful);
  EXPECT_EQ(repaired.value().unsafeGet(), (Either<int, int>::Right(3)));
}

TEST(FutureResultShaping, RecoverWithAFutureContinuesWithIt) {
  Pending<Result> recovery;
  auto recover = [&](const std::string&) { return recovery.future; };
  Future<Result> direct = Future<>::Successful(Result::Left("e")).RecoverWith(recover);
  // For a known Left, the future returned by the recovery function is passed on itself, still
  // pending.
  EXPECT_EQ(direct.unsafeGetHeapFuture(), recovery.future.unsafeGetHeapFuture());
  EXPECT_EQ(Future<>::Successful(Result::Right(2)).RecoverWith(recover).value().unsafeGet(), Result::Right(2));

  Pending<Result> source;
  Future<Result> later = source.future.RecoverWith(recover);
  source.promise->Complete(Result::Left("late"));
  // The late Left starts the recovery but doesn't settle the result, which now depends on the
  // second promise.
  EXPECT_FALSE(later.isCompleted());
  recovery.promise->Complete(Result::Right(7));
  EXPECT_EQ(later.value().unsafeGet(), Result::Right(7));
}

TEST(FutureResultShaping, ExtractOfAFutureOfOption) {
  Pending<Option<int>> none;
  Future<int> never = none.future.Extract();
  none.promise->Complete(Option<int>::None);
  EXPECT_FALSE(never.isCompleted());
  Pending<Option<int>> some;
  Future<int> value = some.future.Extract();
  some.promise->Complete(Option<int>::Some(3));
  EXPECT_EQ(value.value(), Option<int>::Some(3));
  // When the None is known at once the result can say so by its kind. The pending None above could
  // only leave its result incomplete.
  EXPECT_EQ(Future<>::Successful(Option<int>::None).Extract().type(), FutureType::Unfulfilled);
}

TEST(FutureResultShaping, DelayUntilSignalWaitsForTheLaterOfBoth) {
  Pending<int> before;
  auto [delayedBefore, signalBefore] = before.future.DelayUntilSignal();
  // Signalled before there is a value, so the signal has to be remembered: the value is then
  // released as soon as it arrives.
  signalBefore();
  EXPECT_FALSE(delayedBefore.isCompleted());
  before.promise->Complete(1);
  EXPECT_EQ(delayedBefore.value(), Option<int>::Some(1));

  Pending<int> after;
  auto [delayedAfter, signalAfter] = after.future.DelayUntilSignal();
  after.promise->Complete(2);
  EXPECT_FALSE(delayedAfter.isCompleted());
  signalAfter();
  EXPECT_EQ(delayedAfter.value(), Option<int>::Some(2));
  // A repeated signal must leave the completed result alone and not try to complete it a second
  // time.
  signalAfter();
  EXPECT_EQ(delayedAfter.value(), Option<int>::Some(2));

  auto [fromSuccessful, signalSuccessful] = Future<>::Successful(3).DelayUntilSignal();
  // Even a value known from the start is held back until the signal comes.
  EXPECT_FALSE(fromSuccessful.isCompleted());
  signalSuccessful();
  EXPECT_EQ(fromSuccessful.value(), Option<int>::Some(3));

  auto [never, signalNever] = Future<int>::unfulfilled.DelayUntilSignal();
  signalNever();
  // With no value to release, the signal has no effect and the kind stays Unfulfilled.
  EXPECT_EQ(never.type(), FutureType::Unfulfilled);
}

// ---- Containers turned inside out ----

TEST(FutureExtsExtract, OptionsOfFutures) {
  EXPECT_EQ(FutureExts::Extract(Option<Future<int>>::None).type(), FutureType::Unfulfilled);
  Pending<int> inner;
  EXPECT_EQ(FutureExts::Extract(Option<Future<int>>::Some(inner.future)).unsafeGetHeapFuture(),
            inner.future.unsafeGetHeapFuture());
  // Extract treats a missing future as one that can't complete, while ExtractOpt keeps the absence
  // as a value and completes with None. Choose by whether the caller must be told.
  Future<Option<int>> none = FutureExts::ExtractOpt(Option<Future<int>>::None);
  EXPECT_EQ(none.type(), FutureType::Successful);
  EXPECT_EQ(none.value().unsafeGet(), Option<int>::None);
  Future<Option<int>> some = FutureExts::ExtractOpt(Option<Future<int>>::Some(inner.future));
  inner.promise->Complete(2);
  EXPECT_EQ(some.value().unsafeGet(), Option<int>::Some(2));
  EXPECT_EQ(FutureExts::ToFuture(Option<int>::Some(1)).value(), Option<int>::Some(1));
  EXPECT_EQ(FutureExts::ToFuture(Option<int>::None).type(), FutureType::Unfulfilled);
  EXPECT_EQ(FutureExts::SuccessfulFuture(std::string("s")).value(), Option<std::string>::Some("s"));
}

TEST(FutureExtsExtract, TriesAndEithersOfFutures) {
  auto error = Support::ExceptionRef::Make<Support::Exception>("e");
  Future<Try<int>> failed = FutureExts::Extract(Try<Future<int>>::Failed(error));
  // A failed Try holds no future to wait for, so the result is known at once and carries the same
  // exception.
  EXPECT_EQ(failed.type(), FutureType::Successful);
  EXPECT_EQ(failed.value().unsafeGet().unsafeException(), error);
  Pending<int> inner;
  Future<Try<int>> wrapped = FutureExts::Extract(Try<Future<int>>::Value(inner.future));
  inner.promise->Complete(3);
  EXPECT_EQ(wrapped.value().unsafeGet(), Try<int>::Value(3));

  Pending<Try<int>> innerTry;
  Future<Try<int>> same = FutureExts::Extract(Try<Future<Try<int>>>::Value(innerTry.future));
  // The inner future already yields a Try, so no second layer is wrapped around it and the future
  // itself is returned.
  EXPECT_EQ(same.unsafeGetHeapFuture(), innerTry.future.unsafeGetHeapFuture());
  EXPECT_EQ(FutureExts::Extract(Try<Future<Try<int>>>::Failed(error)).value().unsafeGet().unsafeException(), error);

  using Held = Either<std::string, Future<int>>;
  // A Left has nothing to wait for and is available immediately. The Right below completes
  // together with the future it holds.
  EXPECT_EQ(FutureExts::Extract(Held::Left("no")).value().unsafeGet(), (Either<std::string, int>::Left("no")));
  Pending<int> right;
  Future<Either<std::string, int>> fromRight = FutureExts::Extract(Held::Right(right.future));
  right.promise->Complete(4);
  EXPECT_EQ(fromRight.value().unsafeGet(), (Either<std::string, int>::Right(4)));
}

}  // namespace
