/*
 * Checks how several streams are merged into one and how each value of a stream is expanded into a
 * sequence or an inner stream. A test builds an operator over hand-driven subjects, attaches a
 * recorder through Record, pushes values and compares what was collected. Recording has to start
 * before the pushes a test expects to see, and disposing the fixture's tracker ends it, which some
 * tests use to force a second activation. Subscriber counts on the sources show whether an
 * operator really let go of a stream or merely ignored it.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Joining.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Elementwise.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "External/Services/Utils/Runtime/Functional/Unit.hpp"
#include "support/Seq.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxObservable2;
using Fablet::core::reactive::Observable;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::Subject2;
using Quillon::Services::Functional::Unit;
namespace Ops = Fablet::core::reactive::ObservableOps;
namespace Sub = Fablet::core::reactive::ObservableSubscribeOps;

using Subjects = std::vector<std::shared_ptr<Subject2<int>>>;

class JoiningTest : public TestCommon::ReactiveTest<> {
 protected:
  // A stream that notes the order in which it is attached.
  std::shared_ptr<Observable<int>> Noting(const std::string& name) {
    // The name is noted when something attaches, not when Noting is called, so the order of
    // construction can't pass for the order of subscription. The stream holds this and must not be
    // attached to after the fixture is gone.
    return Observable<>::FromEvent<int>([this, name](const auto&) { attached.push_back(name); },
                                        [](const auto&) {});
  }

  std::shared_ptr<Subject2<int>> a = std::make_shared<Subject2<int>>();
  std::shared_ptr<Subject2<int>> b = std::make_shared<Subject2<int>>();
  std::vector<int> got;
  std::vector<std::string> attached;
};

TEST_F(JoiningTest, JoinForwardsBothStreamsInPushOrder) {
  Record(Ops::Join(a, b), got);
  a->Push(1);
  b->Push(2);
  a->Push(3);
  EXPECT_EQ(got, (std::vector<int>{1, 2, 3}));
}

struct Animal {
  virtual ~Animal() = default;
  virtual std::string Name() const = 0;
};
struct Cat final : Animal {
  std::string Name() const override { return "cat"; }
};

TEST_F(JoiningTest, JoinSeesTheOtherStreamsValuesAsItsOwnType) {
  auto animals = std::make_shared<Subject2<std::shared_ptr<Animal>>>();
  auto cats = std::make_shared<Subject2<std::shared_ptr<Cat>>>();
  std::vector<std::shared_ptr<Animal>> seen;
  Record(Ops::Join(animals, cats), seen);
  auto cat = std::make_shared<Cat>();
  cats->Push(cat);
  // Stops the test here if nothing arrived, because the next line would index an empty vector.
  ASSERT_EQ(seen.size(), 1u);
  // Comparing addresses shows that the very same object came through, seen through its base type.
  EXPECT_EQ(seen[0].get(), cat.get());
}

TEST_F(JoiningTest, JoinAllOfNothingNeverFires) {
  auto none = Ops::JoinAll(Subjects{});
  Record(none, got);
  // With no sources there is still a result that can be subscribed to and counts its subscriber.
  EXPECT_EQ(none->subscriberCount(), 1);
  EXPECT_TRUE(got.empty());
}

TEST_F(JoiningTest, JoinAllSubscribesInSequenceOrderWithTheFirstStreamFirst) {
  Sub::Subscribe(Ops::JoinAll(Noting("o"), std::vector{Noting("x"), Noting("y")}), tracker, [](const int&) {});
  Sub::Subscribe(Ops::JoinAll(std::vector{Noting("p"), Noting("q")}), tracker, [](const int&) {});
  EXPECT_EQ(attached, (std::vector<std::string>{"o", "x", "y", "p", "q"}));
}

TEST_F(JoiningTest, JoinAllWalksALiveSequenceAgainAtEachActivation) {
  // The vector is shared with the sequence built over it, so the later push_back changes what the
  // next walk finds.
  auto list = std::make_shared<std::vector<std::shared_ptr<Subject2<int>>>>(Subjects{a});
  auto joined = Ops::JoinAll(Support::Seq<std::shared_ptr<Subject2<int>>>::Over(list));
  Record(joined, got);
  list->push_back(b);
  b->Push(1);  // not followed before the next activation
  tracker->Dispose();
  // The dispose removed the only subscriber, so this is a second activation. It walks the list as
  // it is now, {a, b}, and both 2 and 3 arrive.
  Record(joined, got);
  a->Push(2);
  b->Push(3);
  EXPECT_EQ(got, (std::vector<int>{2, 3}));
}

TEST_F(JoiningTest, JoinDiscardGivesTheUnitForEitherStream) {
  auto words = std::make_shared<Subject2<std::string>>();
  std::vector<Unit> units;
  Record(Ops::JoinDiscard(a, words), units);
  a->Push(1);
  words->Push("x");
  EXPECT_EQ(units.size(), 2u);
}

TEST_F(JoiningTest, FlatMapOverASequenceEmitsEachElementInOrder) {
  // Each n becomes n copies of itself: 0 gives an empty vector and emits nothing, 3 gives three
  // values, 1 gives one. Pushed values must not be negative, since the cast to size_t would ask
  // for an enormous vector.
  Record(Ops::FlatMap(a, [](const int& n) { return std::vector<int>(static_cast<size_t>(n), n); }), got);
  a->Push(0);
  a->Push(3);
  a->Push(1);
  EXPECT_EQ(got, (std::vector<int>{3, 3, 3, 1}));
}

TEST_F(JoiningTest, FlatMapOverStreamsFollowsOnlyTheLatestInnerStream) {
  auto x = std::make_shared<Subject2<int>>();
  auto y = std::make_shared<Subject2<int>>();
  auto switched = Ops::FlatMap(a, [&](const int& v) { return v == 1 ? x : y; });
  Record(switched, got);
  a->Push(1);
  x->Push(10);
  a->Push(2);
  x->Push(11);
  y->Push(20);
  EXPECT_EQ(got, (std::vector<int>{10, 20}));
  // The 11 went to x after the switch to y and was lost. The zero count shows that x was detached
  // and not just filtered out.
  EXPECT_EQ(x->subscriberCount(), 0);
  tracker->Dispose();
  EXPECT_EQ(a->subscriberCount(), 0);
  EXPECT_EQ(y->subscriberCount(), 0);
}

TEST_F(JoiningTest, FlatMapKeepsAnInnerStreamThatOnlyItKnows) {
  // No variable here holds the mapped stream, so the operator has to keep it alive between pushes.
  // The results are 2 * 5 = 10 and then 3 * 5 = 15; a first inner stream still attached would add
  // another 10 at the second push of 5.
  auto switched = Ops::FlatMap(a, [this](const int& v) { return Ops::Map(b, [v](const int& w) { return v * w; }); });
  Record(switched, got);
  a->Push(2);
  b->Push(5);
  a->Push(3);
  b->Push(5);
  EXPECT_EQ(got, (std::vector<int>{10, 15}));
  EXPECT_EQ(b->subscriberCount(), 1) << "the replaced inner stream let go of b";
}

TEST_F(JoiningTest, FlatMapOverReactiveValuesEmitsEachNewInnerValueAtOnce) {
  auto x = RxRef<>::A(100);
  auto y = RxRef<>::A(200);
  // An inner reactive value already has a current value, so switching emits without a push: 1
  // gives 100 and 2 gives 200. The 102 set on x afterwards is not seen, because y is followed by
  // then.
  Record(Ops::FlatMap(a, [&](const int& v) { return v == 1 ? x : y; }), got);
  a->Push(1);
  x->set_value(101);
  a->Push(2);
  x->set_value(102);
  EXPECT_EQ(got, (std::vector<int>{100, 101, 200}));
}

TEST_F(JoiningTest, FlatMapEndsTheOldInnerStreamBeforeMakingTheNextOne) {
  auto x = std::make_shared<Subject2<int>>();
  std::vector<int> innerCounts;
  Record(Ops::FlatMap(a,
                      [&](const int&) {
                        // The count is read inside the mapper, before x is returned. If the old
                        // inner subscription ended only after the mapper ran, the second entry
                        // would be 1.
                        innerCounts.push_back(x->subscriberCount());
                        return x;
                      }),
         got);
  a->Push(1);
  a->Push(2);
  EXPECT_EQ(innerCounts, (std::vector<int>{0, 0}));
  EXPECT_EQ(x->subscriberCount(), 1);
}

}  // namespace
