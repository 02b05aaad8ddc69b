#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::ISubject;
using Fablet::core::reactive::MakeDeferringDestruction;
using Fablet::core::reactive::Subject2;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;

class Subject2Test : public TestCommon::ReactiveTest<> {};

TEST_F(Subject2Test, PrintsItsSubscriberCount) {
  auto subject = std::make_shared<Subject2<std::string>>();
  EXPECT_EQ(subject->subscriberCount(), 0);
  EXPECT_EQ(subject->ToString(), "Subject2(0 subs)");
  Ops::Subscribe(subject, tracker, [](const std::string&) {});
  Ops::Subscribe(subject, tracker, [](const std::string&) {});
  EXPECT_EQ(subject->ToString(), "Subject2(2 subs)");
}

TEST_F(Subject2Test, APushReachesOnlyThoseSubscribedAtThatMoment) {
  auto subject = std::make_shared<Subject2<int>>();
  std::vector<int> seen;
  subject->Push(1);
  Ops::Subscribe(subject, tracker, [&](const int& v) { seen.push_back(v); });
  subject->Push(2);
  EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST_F(Subject2Test, APushFromItsOwnSubscriberArrivesAfterTheDeliveryReachedEveryone) {
  auto subject = std::make_shared<Subject2<int>>();
  std::shared_ptr<ISubject<int>> pushInto = subject;  // pushed through the interface
  std::vector<std::string> seen;
  Ops::Subscribe(subject, tracker, [&](const int& v) {
    seen.push_back("a" + std::to_string(v));
    if (v == 1) pushInto->Push(2);
  });
  Ops::Subscribe(subject, tracker, [&](const int& v) { seen.push_back("b" + std::to_string(v)); });
  subject->Push(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

// A subject made as the library makes its own takes no owner reference while it delivers: one whose
// last owner goes during a delivery lives until that push (with what it queued) has reached everyone,
// and goes at once afterwards.
TEST_F(Subject2Test, ASubjectMadeToDeferItsDestructionOutlivesItsLastOwnerUntilThePushReturns) {
  auto subject = MakeDeferringDestruction<Subject2<int>>();
  std::weak_ptr<Subject2<int>> weak = subject;
  Subject2<int>* raw = subject.get();
  std::vector<std::string> seen;
  Ops::Subscribe(subject, tracker, [&](const int& v) {
    seen.push_back("a" + std::to_string(v) + " owners " + std::to_string(weak.use_count()));
    if (v != 1) return;
    raw->Push(2);     // queued behind this delivery
    subject.reset();  // the last owner
  });
  Ops::Subscribe(subject, tracker,
                 [&](const int& v) { seen.push_back("b" + std::to_string(v) + (weak.expired() ? " ownerless" : "")); });
  raw->Push(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1 owners 1", "b1 ownerless", "a2 owners 0", "b2 ownerless"}));
  EXPECT_TRUE(weak.expired());
  // The handles outlive the subject: ending them now touches nothing of it.
  tracker->Dispose();
}

// The same when the subscriber that lets the subject go is unsubscribed by it first, and a later one
// throws: the pass still ends on a live subject.
TEST_F(Subject2Test, ASubjectMadeToDeferItsDestructionSurvivesUnsubscriptionsAndFailuresOfItsLastPush) {
  auto subject = MakeDeferringDestruction<Subject2<int>>();
  std::weak_ptr<Subject2<int>> weak = subject;
  Subject2<int>* raw = subject.get();
  std::vector<int> seen;
  std::shared_ptr<Fablet::core::reactive::ISubscription> first;
  first = Ops::Subscribe(subject, tracker, [&](const int&) {
    first->Unsubscribe();
    subject.reset();
  });
  Ops::Subscribe(subject, tracker, [](const int&) { throw std::runtime_error("late"); });
  Ops::Subscribe(subject, tracker, [&](const int& v) { seen.push_back(v); });
  raw->Push(7);
  EXPECT_EQ(seen, (std::vector<int>{7}));
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(exceptions.size(), 1u);
}

}  // namespace
