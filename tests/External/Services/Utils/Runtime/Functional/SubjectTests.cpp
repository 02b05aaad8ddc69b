/*
 * Checks a subject that passes each pushed value to its subscribers in the order they subscribed.
 * A push works on the subscribers present when it starts, so adding, removing or even destroying
 * the subject from a callback does not alter that round. Subscribe returns a handle whose Dispose
 * takes the subscriber out for later pushes. Nested pushes and exceptions are not deferred: the
 * first runs to its end inside the callback, the second ends the current round.
 */
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Quillon::Services::Functional::Subject;
using Action = Subject<int>::Action;

// Records deliveries as "name:value".
struct Log {
  std::vector<std::string> entries;
  // The action keeps a pointer to this log, so the log has to outlive any push that reaches it;
  // the name is copied.
  Action As(std::string name) {
    return [this, name](const int& v) { entries.push_back(name + ":" + std::to_string(v)); };
  }
};

TEST(SubjectTest, PushCallsSubscribersInSubscriptionOrder) {
  Subject<int> subject;
  subject.Push(0);  // nobody listens
  Log log;
  auto a = subject.Subscribe(log.As("a"));
  auto b = subject.Subscribe(log.As("b"));
  subject.Push(1);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"a:1", "b:1"}));
}

TEST(SubjectTest, ChangesDuringAPushApplyFromTheNextPush) {
  Subject<int> subject;
  Log log;
  std::shared_ptr<Support::IDisposable> late, second;
  auto first = subject.Subscribe([&](const int& v) {
    log.entries.push_back("first:" + std::to_string(v));
    // Subscribed once, during push 1, so its first value is 2. The handle of "second" is disposed
    // again in push 2, which must do no harm.
    if (!late) late = subject.Subscribe(log.As("late"));
    if (second) second->Dispose();  // removed during the push: still gets this value
  });
  second = subject.Subscribe(log.As("second"));
  subject.Push(1);
  subject.Push(2);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"first:1", "second:1", "first:2", "late:2"}));
}

TEST(SubjectTest, SubscriberThatDisposesItselfGetsNoLaterPush) {
  Subject<int> subject;
  Log log;
  // The callback needs the handle that Subscribe returns only after taking the callback, so both
  // share a slot that is filled in afterwards.
  auto self = std::make_shared<std::shared_ptr<Support::IDisposable>>();
  *self = subject.Subscribe([&log, self](const int& v) {
    log.entries.push_back("once:" + std::to_string(v));
    (*self)->Dispose();
  });
  subject.Push(1);
  subject.Push(2);
  EXPECT_EQ(log.entries, std::vector<std::string>{"once:1"});
}

TEST(SubjectTest, ThrowingSubscriberStopsThatPushOnly) {
  Subject<int> subject;
  Log log;
  auto a = subject.Subscribe(log.As("a"));
  auto thrower = subject.Subscribe([&](const int& v) {
    log.entries.push_back("thrower:" + std::to_string(v));
    // Push 1 never reaches "c", but the subscriptions survive and push 2 reaches all three.
    if (v == 1) throw std::runtime_error("fails once");
  });
  auto c = subject.Subscribe(log.As("c"));
  EXPECT_THROW(subject.Push(1), std::runtime_error);
  subject.Push(2);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"a:1", "thrower:1", "a:2", "thrower:2", "c:2"}));
}

TEST(SubjectTest, NestedPushRunsAtOnce) {
  Subject<int> subject;
  Log log;
  auto outer = subject.Subscribe([&](const int& v) {
    log.entries.push_back("outer:" + std::to_string(v));
    // The inner push finishes before the outer one goes on, so "after" sees 2 before 1.
    if (v == 1) subject.Push(2);
  });
  auto after = subject.Subscribe(log.As("after"));
  subject.Push(1);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"outer:1", "outer:2", "after:2", "after:1"}));
}

TEST(SubjectTest, DisposingRemovesTheEarliestEqualEntryOnce) {
  Subject<int> subject;
  Log log;
  Action same = log.As("same");
  auto first = subject.Subscribe(same);
  auto other = subject.Subscribe(log.As("other"));
  auto second = subject.Subscribe(same);
  subject.Push(1);
  second->Dispose();  // takes out the earlier entry
  // The repeated call must do nothing; otherwise it would remove the remaining "same" entry as
  // well. What is left is "other" followed by the later "same".
  second->Dispose();
  subject.Push(2);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"same:1", "other:1", "same:1", "other:2", "same:2"}));
}

TEST(SubjectTest, HandleMayOutliveTheSubject) {
  auto subject = std::make_unique<Subject<int>>();
  auto handle = subject->Subscribe([](const int&) {});
  subject.reset();
  // With the subject gone there is nothing to remove, and the call has to return quietly.
  handle->Dispose();
}

TEST(SubjectTest, SubscriberMayDestroyTheSubjectDuringAPush) {
  auto subject = std::make_shared<Subject<int>>();
  Log log;
  auto killer = subject->Subscribe([&](const int&) { subject.reset(); });
  auto next = subject->Subscribe(log.As("next"));
  // Pushing through a raw pointer adds no owner, so the reset in the first callback really
  // destroys the subject mid-push. The round must then finish without touching it, and "next"
  // still gets 3.
  auto* raw = subject.get();
  raw->Push(3);
  EXPECT_EQ(subject, nullptr);
  EXPECT_EQ(log.entries, std::vector<std::string>{"next:3"});
}

}  // namespace
