#include "External/Services/Utils/Runtime/Functional/Reactive/Subject2.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::ISubject;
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

}  // namespace
