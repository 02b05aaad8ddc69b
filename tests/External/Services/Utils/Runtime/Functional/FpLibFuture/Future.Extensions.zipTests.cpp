/*
 * Pins down how zip joins two to seven futures through a mapper and how Zip pairs two of them.
 * Sources are known from the start, already completed on the heap, or completed by hand through a
 * promise, which shows both when the joined value appears and how often the mapper runs. When a
 * source is still pending, the join happens inside the Complete call that supplies the last value.
 * The fixture's counter and adder serve the tests that check mapper runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "tests/common/TestFutures.hpp"

namespace {

using namespace Fablet::core::concurrent;
using Quillon::Services::Functional::Option;

using Pending = TestCommon::Pending<int>;
using TestCommon::CompletedHeapFuture;

class FutureZipTest : public ::testing::Test {
 protected:
  int runs = 0;
  // Captures this to reach the counter, so it must not outlive the fixture. gtest builds a new
  // fixture for each test, so the count starts at 0 every time.
  std::function<int(int, int)> add = [this](int a, int b) {
    ++runs;
    return a + b;
  };
};

TEST_F(FutureZipTest, SuccessfulSourcesAreJoinedAtOnce) {
  Future<int> sum = Future<>::Successful(2).zip(Future<>::Successful(3), add);
  EXPECT_EQ(sum.type(), FutureType::Successful);
  EXPECT_EQ(sum.value(), Option<int>::Some(5));
  EXPECT_EQ(runs, 1);
}

TEST_F(FutureZipTest, AnUnfulfilledSourceMakesTheResultUnfulfilled) {
  Pending pending;
  EXPECT_EQ(Future<>::Successful(2).zip(Future<int>::unfulfilled, add).type(), FutureType::Unfulfilled);
  EXPECT_EQ(pending.future.zip(Future<int>::unfulfilled, add).type(), FutureType::Unfulfilled);
  // The pending source is left without a listener, because a result that can't complete has no use
  // for one.
  EXPECT_EQ(detail::HeapOf(pending.future).listenersCount(), 0u);
  EXPECT_EQ(runs, 0);
}

TEST_F(FutureZipTest, CompletesInsideTheCompletionOfTheLastSource) {
  Pending pending;
  Future<int> sum = Future<>::Successful(2).zip(pending.future, add);
  EXPECT_FALSE(sum.isCompleted());
  bool completeForTheNextListener = false;
  // Subscribed after zip, so it runs behind zip's own listener. Seeing the sum complete here
  // proves the join is done during Complete and not deferred.
  pending.future.Subscribe([&](int) { completeForTheNextListener = sum.isCompleted(); });
  pending.promise->Complete(3);
  EXPECT_TRUE(completeForTheNextListener);
  EXPECT_EQ(sum.value(), Option<int>::Some(5));
}

TEST_F(FutureZipTest, ValuesStayInArgumentOrderWhateverTheCompletionOrder) {
  // In both passes a receives 1 and b receives 2; only the sequence of the Complete calls changes.
  // Joining text exposes swapped arguments, which a sum would hide.
  for (bool firstFirst : {true, false}) {
    Pending a, b;
    Future<std::string> joined = a.future.zip(b.future, [](int x, int y) { return std::to_string(x) + std::to_string(y); });
    (firstFirst ? a : b).promise->Complete(firstFirst ? 1 : 2);
    EXPECT_FALSE(joined.isCompleted());
    (firstFirst ? b : a).promise->Complete(firstFirst ? 2 : 1);
    EXPECT_EQ(joined.value(), Option<std::string>::Some("12"));
  }
}

TEST_F(FutureZipTest, TheMapperRunsOncePerCallbackThatFindsAllValues) {
  Future<int> done = CompletedHeapFuture(1).zip(CompletedHeapFuture(2), add);
  EXPECT_EQ(done.type(), FutureType::ASync);
  EXPECT_EQ(done.value(), Option<int>::Some(3));
  // Each source has a callback that runs the mapper if it finds every value present. Both values
  // exist from the start, so two callbacks mean two runs, and a mapper with side effects must
  // tolerate that.
  EXPECT_EQ(runs, 2);

  int sevenRuns = 0;
  Future<int> seven = CompletedHeapFuture(1).zip(CompletedHeapFuture(2), CompletedHeapFuture(3), CompletedHeapFuture(4),
                                                CompletedHeapFuture(5), CompletedHeapFuture(6), CompletedHeapFuture(7),
                                                [&](int a, int b, int c, int d, int e, int f, int g) {
                                                  ++sevenRuns;
                                                  return a + b + c + d + e + f + g;
                                                });
  EXPECT_EQ(seven.value(), Option<int>::Some(28));
  EXPECT_EQ(sevenRuns, 7);

  runs = 0;
  Pending twice;
  // One future fills both operands, so its single completion triggers two callbacks, each
  // computing 4 + 4 = 8.
  Future<int> doubled = twice.future.zip(twice.future, add);
  twice.promise->Complete(4);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(doubled.value(), Option<int>::Some(8));
}

TEST_F(FutureZipTest, OneSourceThatNeverCompletesHoldsTheResultForEver) {
  Pending never, done;
  Future<int> sum = never.future.zip(done.future, add);
  done.promise->Complete(1);
  EXPECT_FALSE(sum.isCompleted());
  EXPECT_EQ(runs, 0);
}

TEST_F(FutureZipTest, APendingSourceIsNotKeptAliveByItsOwnListener) {
  // Observes the heap future without owning it. If zip's listener held its own source strongly,
  // the two would form a cycle and the pointer would not expire after the block.
  std::weak_ptr<IHeapFuture<int>> watch;
  {
    Pending never;
    watch = never.future.unsafeGetHeapFuture();
    (void)never.future.zip(Future<>::Successful(1), add);
  }
  EXPECT_TRUE(watch.expired());
}

TEST_F(FutureZipTest, EveryArityKeepsArgumentOrder) {
  auto s = [](int v) { return Future<>::Successful(v); };
  Pending last;
  // The comma fold appends from left to right, so the text shows the order in which the mapper got
  // its arguments.
  auto digits = [](auto... d) {
    std::string text;
    ((text += std::to_string(d)), ...);
    return text;
  };
  EXPECT_EQ(s(1).zip(s(2), s(3), digits).value().unsafeGet(), "123");
  EXPECT_EQ(s(1).zip(s(2), s(3), s(4), digits).value().unsafeGet(), "1234");
  EXPECT_EQ(s(1).zip(s(2), s(3), s(4), s(5), digits).value().unsafeGet(), "12345");
  // The pending source stands last here and first in the next call, so one completion with 9 has
  // to land at opposite ends of the two texts.
  Future<std::string> six = s(1).zip(s(2), s(3), s(4), s(5), last.future, digits);
  Future<std::string> seven = last.future.zip(s(2), s(3), s(4), s(5), s(6), s(7), digits);
  last.promise->Complete(9);
  EXPECT_EQ(six.value().unsafeGet(), "123459");
  EXPECT_EQ(seven.value().unsafeGet(), "9234567");
}

TEST(FutureZip, ZipMakesAPairWithThisFutureFirst) {
  EXPECT_EQ(Future<>::Successful(1).Zip(Future<>::Successful(std::string("b"))).value().unsafeGet(),
            (std::pair<int, std::string>(1, "b")));
  Pending pending;
  Future<std::pair<int, int>> pair = pending.future.Zip(Future<>::Successful(2));
  pending.promise->Complete(1);
  EXPECT_EQ(pair.value().unsafeGet(), (std::pair<int, int>(1, 2)));
}

}  // namespace
