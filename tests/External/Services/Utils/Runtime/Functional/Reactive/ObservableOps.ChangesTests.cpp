/*
 * Compares the operators that report changes in a stream: ChangesOpt gives the previous value as
 * an option with the new one, Changes gives pairs once a previous value exists, and ChangedValues
 * gives the new value alone. The fixture subscribes all three to one subject and stores their
 * events as text, so a single series of pushes shows how they differ. Later tests look at the
 * comparer, a reactive value as source, a custom zip function and the underlying ChangesBase.
 */
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableOps.Changes.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"
#include "support/Equality.hpp"
#include "support/ToText.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxObservable2;
using Fablet::core::reactive::RxRef;
using Fablet::core::reactive::Subject2;
using Quillon::Services::Functional::Option;
namespace Ops = Fablet::core::reactive::ObservableOps;
namespace Sub = Fablet::core::reactive::ObservableSubscribeOps;

using Texts = std::vector<std::string>;

// The three change operators side by side over one source, their events as texts.
class ChangesTest : public TestCommon::ReactiveTest<> {
 protected:
  // The handler keeps a reference to `into`, so the vector must live as long as the subscription
  // held by the tracker.
  template <class A>
  void Record(const std::shared_ptr<IRxObservable2<A>>& stream, Texts& into) {
    Sub::Subscribe(stream, tracker, [&into](const A& a) { into.push_back(Support::Text(a)); });
  }
  // With the default null comparer the operators fall back to ordinary equality of the values.
  void SubscribeAll(const Ops::Comparer<int>& comparer = nullptr) {
    Record(Ops::ChangesOpt(source, comparer), changesOpt);
    Record(Ops::Changes(source, comparer), changes);
    Record(Ops::ChangedValues(source, comparer), changedValues);
  }
  void Push(std::initializer_list<int> values) {
    for (int v : values) source->Push(v);
  }

  std::shared_ptr<Subject2<int>> source = std::make_shared<Subject2<int>>();
  Texts changesOpt, changes, changedValues;
};

// Of 1, 1, 2, 2, 1 the second and fourth values are dropped. The last 1 counts as a change, since
// only the value just before it is compared, not all earlier ones.
TEST_F(ChangesTest, RepeatedValuesAreNoChange) {
  SubscribeAll();
  Push({1, 1, 2, 2, 1});
  EXPECT_EQ(changesOpt, (Texts{"(None, 1)", "(Some(1), 2)", "(Some(2), 1)"}));
  EXPECT_EQ(changes, (Texts{"(1, 2)", "(2, 1)"}));
  EXPECT_EQ(changedValues, (Texts{"1", "2", "1"}));
}

// There is nothing to pair the first value with, so Changes stays silent where the other two
// already emit.
TEST_F(ChangesTest, ASingleValueIsAChangeOnlyForChangesOptAndChangedValues) {
  SubscribeAll();
  Push({4});
  EXPECT_EQ(changesOpt, (Texts{"(None, 4)"}));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(changedValues, (Texts{"4"}));
}

TEST_F(ChangesTest, ANewActivationForgetsThePreviousValue) {
  SubscribeAll();
  Push({1});
  // Ends the three subscriptions. The 1 pushed afterwards is therefore reported with None again
  // and not swallowed as a repeat of the earlier 1.
  tracker->Dispose();
  SubscribeAll();
  Push({1, 1});
  EXPECT_EQ(changesOpt, (Texts{"(None, 1)", "(None, 1)"}));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(changedValues, (Texts{"1", "1"}));
}

class AllEqual final : public Support::IEqualityComparer<int> {
 public:
  bool Equals(const int&, const int&) const override { return true; }
  // Values that compare equal must share a hash code, and here all of them are equal.
  int32_t GetHashCode(const int&) const override { return 0; }
};

// The first value passes without a comparison. The 2 and 3 are then judged equal to their
// predecessor and dropped, so Changes never gets a pair.
TEST_F(ChangesTest, AComparerThatFindsEverythingEqualLetsOnlyTheFirstValueThrough) {
  SubscribeAll(std::make_shared<AllEqual>());
  Push({1, 2, 3});
  EXPECT_EQ(changesOpt, (Texts{"(None, 1)"}));
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(changedValues, (Texts{"1"}));
}

// Remembers the order of its arguments.
class Asked final : public Support::IEqualityComparer<int> {
 public:
  // Mutable because Equals is const in the interface and still has to record its arguments.
  mutable std::vector<std::pair<int, int>> calls;
  bool Equals(const int& a, const int& b) const override {
    calls.emplace_back(a, b);
    return a == b;
  }
  int32_t GetHashCode(const int& v) const override { return v; }
};

TEST_F(ChangesTest, TheComparerIsAskedPreviousThenNew) {
  auto asked = std::make_shared<Asked>();
  Record(Ops::ChangedValues(source, asked), changedValues);
  Push({1, 2});
  // Two values but one call: the first has no predecessor and is not compared. A swapped order
  // would show up as {2, 1}.
  EXPECT_EQ(asked->calls, (std::vector<std::pair<int, int>>{{1, 2}}));
}

// The value 5 is delivered inside the subscribe call and becomes the previous value for the write
// of 6.
TEST_F(ChangesTest, OverAReactiveValueTheFirstSubscriberGetsTheCurrentValueAsAFirstChange) {
  auto ref = RxRef<>::A(5);
  Record(Ops::ChangesOpt(ref), changesOpt);
  EXPECT_EQ(changesOpt, (Texts{"(None, 5)"}));
  ref->set_value(6);
  EXPECT_EQ(changesOpt, (Texts{"(None, 5)", "(Some(5), 6)"}));
}

TEST_F(ChangesTest, ChangesOptZipsPreviousAndNew) {
  // The zip function sees None for the first value: -1 * 10 + 1 = -9. The repeated 1 never gets to
  // it, and 2 after 1 gives 1 * 10 + 2 = 12.
  Record(Ops::ChangesOpt(source, [](const Option<int>& last, const int& v) { return last.GetOrElse(-1) * 10 + v; }),
         changesOpt);
  Push({1, 1, 2});
  EXPECT_EQ(changesOpt, (Texts{"-9", "12"}));
}

// No equality check takes place at this level: the given function decides for each value whether
// to push. The 1 and 3 push nothing but still become the previous value for 2 and 4.
TEST_F(ChangesTest, ChangesBaseIsTheUpstreamFunctionAndSeesEveryPreviousValue) {
  auto upstream = Ops::ChangesBase<std::string>(
      source, [](const Ops::Push<std::string>& push, const Option<int>& last, const int& v) {
        if (v % 2 == 0) push(Support::Text(last) + "->" + Support::Text(v));
      });
  // Called directly with a push callback, without a stream or tracker around it, so the test has
  // to end the returned subscription itself.
  auto subscription = upstream([this](const std::string& s) { changes.push_back(s); });
  Push({1, 2, 3, 4});
  EXPECT_EQ(changes, (Texts{"Some(1)->2", "Some(3)->4"})) << "the previous value moves on odd values too";
  subscription->Unsubscribe();
  EXPECT_EQ(source->subscriberCount(), 0);
}

}  // namespace
