/*
 * Covers the functions that combine several futures: Parallel, which needs every source, and the
 * races, which settle on the first value, the first match or the first Right. Pending sources are
 * completed in chosen orders, so that input order and arrival order can be told apart.
 * FirstOfWhere and the FirstOfSuccessful forms also have to notice that all their sources have
 * come without a winner, and then report that as a value. Empty input, unfulfilled sources and
 * completions after the result is settled mark the limits.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "support/Seq.hpp"
#include "tests/common/TestFutures.hpp"

namespace {

using namespace Fablet::core::concurrent;
using Quillon::Services::Functional::Either;
using Quillon::Services::Functional::Option;
using Quillon::Services::Functional::Unit;

using TestCommon::Pending;

// An incomplete future gives {-1}, which matches none of the expected lists, so a result that is
// not ready fails the comparison instead of being unwrapped without a value.
std::vector<int> Values(const Future<std::shared_ptr<std::vector<int>>>& future) {
  return future.isCompleted() ? *future.value().unsafeGet() : std::vector<int>{-1};
}

// ---- Parallel ----

TEST(FutureParallel, AnEmptySequenceIsKnownAtOnce) {
  auto none = Future<>::Parallel(std::vector<Future<int>>{});
  // With no sources there is no completion to wait for, so the empty list has to be supplied at
  // once. The Unit form follows the same rule.
  EXPECT_EQ(none.type(), FutureType::Successful);
  EXPECT_TRUE(none.value().unsafeGet()->empty());
  EXPECT_EQ(Future<>::Parallel(std::vector<Future<Unit>>{}).type(), FutureType::Successful);
}

TEST(FutureParallel, ValuesStandInInputOrder) {
  Pending<int> p1;
  auto mixed = Future<>::Parallel(std::vector<Future<int>>{p1.future, Future<>::Successful(2)});
  EXPECT_FALSE(mixed.isCompleted());
  p1.promise->Complete(1);
  EXPECT_EQ(Values(mixed), (std::vector<int>{1, 2}));

  Pending<int> a, b, c;
  // Completed in the order c, a, b, yet the result reads 1, 2, 3: each value goes to its source's
  // position, not to the next free one.
  auto ordered = Future<>::Parallel(std::list<Future<int>>{a.future, b.future, c.future});
  c.promise->Complete(3);
  a.promise->Complete(1);
  EXPECT_FALSE(ordered.isCompleted());
  b.promise->Complete(2);
  EXPECT_EQ(Values(ordered), (std::vector<int>{1, 2, 3}));
}

TEST(FutureParallel, KnownSourcesGiveACompletedASyncFuture) {
  auto all = Future<>::Parallel(Support::Seq<Future<int>>::Of({Future<>::Successful(1), Future<>::Successful(2)}));
  // The kind is ASync although every value was known, unlike the empty case, so readers should
  // test for completion and not for the kind.
  EXPECT_EQ(all.type(), FutureType::ASync);
  EXPECT_EQ(Values(all), (std::vector<int>{1, 2}));
}

TEST(FutureParallel, AnUnfulfilledSourceHoldsItForEver) {
  Pending<int> p;
  auto stuck = Future<>::Parallel(std::vector<Future<int>>{p.future, Future<int>::unfulfilled});
  p.promise->Complete(1);
  // One of two values has arrived and the second can't come, so the count stays short by one.
  EXPECT_FALSE(stuck.isCompleted());
}

TEST(FutureParallel, TheUnitFormCountsCompletions) {
  Pending<Unit> a, b;
  // The known unit in the middle counts as one completion. After a there are two of three, and b
  // brings the last.
  Future<Unit> both = Future<>::Parallel(std::vector<Future<Unit>>{a.future, Future<>::unit, b.future});
  a.promise->Complete(Unit::_);
  EXPECT_FALSE(both.isCompleted());
  b.promise->Complete(Unit::_);
  EXPECT_TRUE(both.isCompleted());
}

// ---- Races ----

TEST(FutureFirst, TheFirstToCompleteWins) {
  EXPECT_EQ(Future<>::Successful(1).First(Future<>::Successful(2)).value(), Option<int>::Some(1));
  EXPECT_EQ(Future<int>::unfulfilled.First(Future<>::Successful(2)).value(), Option<int>::Some(2));
  Future<int> never = Future<int>::unfulfilled.First(Future<int>::unfulfilled);
  // Even two unfulfilled sources give an ASync race, so the kind doesn't reveal that it can't
  // complete.
  EXPECT_EQ(never.type(), FutureType::ASync);
  EXPECT_FALSE(never.isCompleted());

  Pending<int> a, b;
  Future<int> race = a.future.First(b.future);
  b.promise->Complete(2);
  // The loser still completes its own promise, which must neither replace the winner's 2 nor fail.
  a.promise->Complete(1);
  EXPECT_EQ(race.value(), Option<int>::Some(2));
}

TEST(FutureFirst, FirstOfETellsTheSidesApart) {
  using Result = Either<int, std::string>;
  // Left stands for the future the method is called on and Right for its argument.
  EXPECT_EQ(Future<>::Successful(1).FirstOfE(Future<>::Successful(std::string("b"))).value().unsafeGet(),
            Result::Left(1));
  Pending<int> a;
  Pending<std::string> b;
  Future<Result> race = a.future.FirstOfE(b.future);
  b.promise->Complete("b");
  EXPECT_EQ(race.value().unsafeGet(), Result::Right("b"));
  Future<Either<int, int>> same = Future<int>::unfulfilled.FirstOfE(Future<>::Successful(3));
  // Both sides hold an int here, so Right is the one sign that the argument won.
  EXPECT_EQ(same.value().unsafeGet(), (Either<int, int>::Right(3)));
}

TEST(FutureFirstOf, TakesTheFirstValueToArrive) {
  Future<int> empty = Future<>::FirstOf(std::vector<Future<int>>{});
  // A race without entrants has no winner and stays incomplete, whereas Parallel answers empty
  // input at once.
  EXPECT_EQ(empty.type(), FutureType::ASync);
  EXPECT_FALSE(empty.isCompleted());

  Pending<int> a, b;
  std::vector<Future<int>> sources{a.future, b.future};
  Future<int> first = Future<>::FirstOf(sources);
  b.promise->Complete(2);
  EXPECT_EQ(first.value(), Option<int>::Some(2));
  a.promise->Complete(1);
  EXPECT_EQ(first.value(), Option<int>::Some(2));
  // Both sources are known, and the earlier one in the input wins.
  EXPECT_EQ(Future<>::FirstOf(std::vector<Future<int>>{Future<>::Successful(5), Future<>::Successful(6)}).value(),
            Option<int>::Some(5));
}

TEST(FutureFirstOfWhere, TheFirstMatchOrNoneOnceAllHaveCome) {
  auto even = [](int v) { return v % 2 == 0 ? Option<int>::Some(v) : Option<int>::None; };
  Pending<int> a, b;
  auto match = Future<>::FirstOfWhere(std::vector<Future<int>>{a.future, b.future}, even);
  a.promise->Complete(1);
  // 1 is odd and rejected, but b is still outstanding, so None can't be decided yet.
  EXPECT_FALSE(match.isCompleted());
  b.promise->Complete(4);
  EXPECT_EQ(match.value().unsafeGet(), Option<int>::Some(4));

  Pending<int> c, d;
  auto none = Future<>::FirstOfWhere(std::vector<Future<int>>{c.future, d.future}, even);
  c.promise->Complete(1);
  d.promise->Complete(3);
  // Both values came and neither matched. The future completes with None, so a caller can tell a
  // failed search from an unfinished one.
  EXPECT_EQ(none.value().unsafeGet(), Option<int>::None);

  // None is reported when the last source arrives. Empty input has no last source, so the result
  // stays incomplete.
  EXPECT_FALSE(Future<>::FirstOfWhere(std::vector<Future<int>>{}, even).isCompleted());
  auto known = Future<>::FirstOfWhere(std::vector<Future<int>>{Future<>::Successful(2), Future<>::Successful(4)}, even);
  EXPECT_EQ(known.value().unsafeGet(), Option<int>::Some(2));
}

TEST(FutureFirstOfWhere, ThePredicateRunsAtEveryCompletion) {
  int runs = 0;
  Pending<int> a, b;
  auto match = Future<>::FirstOfWhere(std::vector<Future<int>>{a.future, b.future}, [&](int v) {
    ++runs;
    return Option<int>::Some(v);
  });
  a.promise->Complete(1);
  b.promise->Complete(2);
  // The first completion settled the match, yet the second still calls the predicate and its
  // answer is dropped. Side effects in a predicate must allow for that.
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(match.value().unsafeGet(), Option<int>::Some(1));
}

using Result = Either<std::string, int>;

TEST(FutureFirstOfSuccessful, SomeOfTheFirstRight) {
  Pending<Result> pending;
  auto first = Future<>::FirstOfSuccessful(std::vector<Future<Result>>{Future<>::Successful(Result::Left("a")), pending.future});
  // The known Left is a miss and not the end of the search, as the pending source may still bring
  // a Right.
  EXPECT_FALSE(first.isCompleted());
  pending.promise->Complete(Result::Right(3));
  EXPECT_EQ(first.value().unsafeGet(), Option<int>::Some(3));

  Pending<Result> left;
  auto none = Future<>::FirstOfSuccessful(std::vector<Future<Result>>{Future<>::Successful(Result::Left("a")), left.future});
  left.promise->Complete(Result::Left("b"));
  EXPECT_EQ(none.value().unsafeGet(), Option<int>::None);
}

TEST(FutureFirstOfSuccessfulCollect, CollectsTheLeftsInInputOrder) {
  Pending<Result> a, b;
  auto collected = Future<>::FirstOfSuccessfulCollect(std::vector<Future<Result>>{a.future, b.future});
  // The second source completes first, so collecting by arrival would give the list in reverse.
  b.promise->Complete(Result::Left("second"));
  EXPECT_FALSE(collected.isCompleted());
  a.promise->Complete(Result::Left("first"));
  ASSERT_TRUE(collected.isCompleted());
  // Must be a fatal check: the next line dereferences the Left, which is there to read just in
  // this case.
  ASSERT_TRUE(collected.value().unsafeGet().isLeft());
  EXPECT_EQ(*collected.value().unsafeGet().unsafeGetLeft(), (std::vector<std::string>{"first", "second"}));
}

TEST(FutureFirstOfSuccessfulCollect, ARightBeforeTheLastLeftWins) {
  Pending<Result> a, b, c;
  int collectorRuns = 0;
  auto collected = Future<>::FirstOfSuccessfulCollect(std::vector<Future<Result>>{a.future, b.future, c.future},
                                                     [&](const Support::Seq<std::string>&) {
                                                       // Builds the Left out of all collected errors, so it
                                                       // has no business running once a Right has won. The
                                                       // last Left, "y", arrives after Right(7) and must
                                                       // not trigger it.
                                                       ++collectorRuns;
                                                       return 0;
                                                     });
  a.promise->Complete(Result::Left("x"));
  b.promise->Complete(Result::Right(7));
  EXPECT_EQ(collected.value().unsafeGet(), (Either<int, int>::Right(7)));
  c.promise->Complete(Result::Left("y"));
  EXPECT_EQ(collectorRuns, 0);
}

TEST(FutureFirstOfSuccessfulCollect, KnownLeftsGiveASuccessfulLeftAtOnce) {
  auto collected = Future<>::FirstOfSuccessfulCollect(
      std::vector<Future<Result>>{Future<>::Successful(Result::Left("a")), Future<>::Successful(Result::Left("b"))},
      [](const Support::Seq<std::string>& lefts) {
        std::string joined;
        for (const std::string& left : lefts) joined += left;
        return joined;
      });
  // Known sources are settled on the spot here and give a Successful future, where Parallel gives
  // an ASync one. The collector joins "a" and "b" in input order into "ab".
  EXPECT_EQ(collected.type(), FutureType::Successful);
  EXPECT_EQ(collected.value().unsafeGet(), (Either<std::string, int>::Left("ab")));
}

}  // namespace
