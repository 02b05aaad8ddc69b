/*
 * Exercises a queue that runs asynchronous tasks with a limit on how many run at once. Enqueue
 * starts a task inside the call if a slot is free and otherwise keeps the request; a completing
 * task gives its slot to the oldest waiting request. Most tests use HandTask, whose futures stay
 * open until Finish completes them, so a test decides the order of completions and can look at the
 * queue in between. The others use tasks that complete at once or throw, where slots come back
 * within the same call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Async/ASyncOneAtATime.hpp"
#include "engine/console/CaptureSink.hpp"
#include "engine/console/Console.hpp"
#include "engine/context/ScopedContext.hpp"

namespace {

using namespace Fablet::core::concurrent;
using Quillon::Services::Functional::Option;

// Tasks whose futures the test completes by hand; records the order of starts and the most running.
class QueueTest : public ::testing::Test {
 protected:
  std::function<Future<std::string>(const int&)> HandTask() {
    return [this](const int& p) {
      started.push_back(p);
      std::shared_ptr<Promise<std::string>> promise;
      // Async fills in promise and returns the future that belongs to it; keeping the promise lets
      // Finish complete that future later.
      Future<std::string> future = Future<>::Async(promise);
      promises[p] = promise;
      most = std::max(most, queue ? queue->running() : 0u);
      return future;
    };
  }
  // Works only for a request that has started: for one still waiting, at throws because no promise
  // has been stored.
  void Finish(int p) { promises.at(p)->Complete("done " + std::to_string(p)); }

  std::shared_ptr<ASyncNAtATimeQueue<int, std::string>> queue;
  std::vector<int> started;
  std::map<int, std::shared_ptr<Promise<std::string>>> promises;
  uint32_t most = 0;
};

TEST_F(QueueTest, OneAtATimeStartsEachWhenThePreviousCompletes) {
  queue = ASyncNAtATimeQueue<>::A<int>(HandTask());
  Future<std::string> first = queue->Enqueue(1);
  Future<std::string> second = queue->Enqueue(2);
  Future<std::string> third = queue->Enqueue(3);
  // With no limit given only one runs: 1 started inside its Enqueue, while 2 and 3 wait.
  EXPECT_EQ(started, std::vector<int>{1});
  EXPECT_EQ(queue->queued(), 2u);
  Finish(1);
  EXPECT_EQ(started, (std::vector<int>{1, 2}));
  EXPECT_FALSE(second.isCompleted());
  Finish(2);
  EXPECT_EQ(second.value(), Option<std::string>::Some("done 2"));
  Finish(3);
  EXPECT_EQ(third.value(), Option<std::string>::Some("done 3"));
  EXPECT_EQ(first.value(), Option<std::string>::Some("done 1"));
  EXPECT_EQ(queue->running(), 0u);
  EXPECT_EQ(queue->queued(), 0u);
}

TEST_F(QueueTest, TheFirstCallerGetsTheTasksOwnFuture) {
  queue = ASyncNAtATimeQueue<>::A<int>(HandTask());
  Future<std::string> first = queue->Enqueue(1);
  std::shared_ptr<Promise<std::string>> own = promises.at(1);
  // Unwraps the future down to its heap object and compares identities: a request that starts at
  // once gets the task's future with no wrapper around it.
  EXPECT_EQ(std::dynamic_pointer_cast<Promise<std::string>>(
                std::static_pointer_cast<FutureImpl<std::string>>(first.unsafeGetHeapFuture())),
            own);
}

TEST_F(QueueTest, RequestsStartFirstInFirstOutAtMostMaxTasksAtOnce) {
  queue = ASyncNAtATimeQueue<>::A<int>(HandTask(), 2);
  std::vector<Future<std::string>> results;
  for (int p = 1; p <= 6; ++p) results.push_back(queue->Enqueue(p));
  EXPECT_EQ(started, (std::vector<int>{1, 2}));
  // The order works only if slots are refilled at once: finishing 2 starts 3, finishing 1 starts
  // 4, and only then can 4 be finished.
  for (int p : {2, 1, 4, 3, 6, 5}) Finish(p);
  EXPECT_EQ(started, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(most, 2u);
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(results[p - 1].value(), Option<std::string>::Some("done " + std::to_string(p)));
}

TEST_F(QueueTest, TheNextRequestStartsBeforeTheCallerHearsTheResult) {
  queue = ASyncNAtATimeQueue<>::A<int>(HandTask());
  Future<std::string> first = queue->Enqueue(1);
  Future<std::string> second = queue->Enqueue(2);
  Future<std::string> third = queue->Enqueue(3);
  std::vector<std::size_t> startedWhenHeard;
  first.Subscribe([&](const std::string&) { startedWhenHeard.push_back(started.size()); });
  second.Subscribe([&](const std::string&) { startedWhenHeard.push_back(started.size()); });
  Finish(1);
  Finish(2);
  // When the first caller hears its result, request 2 has already started, so two starts are
  // counted, and three for the second caller. The slot has to be passed on before the callers'
  // listeners run.
  EXPECT_EQ(startedWhenHeard, (std::vector<std::size_t>{2, 3}));
}

TEST_F(QueueTest, TasksThatCompleteAtOnceGiveTheirSlotBackAtOnce) {
  auto immediate = ASyncNAtATimeQueue<>::A<int>([](const int& p) { return Future<>::Successful(p * 10); }, 2);
  // Five requests pass through two slots. If a finished task kept its slot, the third would wait
  // and have no value here.
  for (int p = 1; p <= 5; ++p) EXPECT_EQ(immediate->Enqueue(p).value(), Option<int>::Some(p * 10));
  EXPECT_EQ(immediate->running(), 0u);
}

TEST_F(QueueTest, WaitingRequestsThatCompleteAtOnceRunOnInsideTheSameCall) {
  auto gate = std::make_shared<FutureImpl<int>>();
  auto mixed = ASyncNAtATimeQueue<>::A<int>([gate](const int& p) {
    return p == 0 ? Future<>::Async<int>(gate) : Future<>::Successful(p);
  });
  Future<int> blocked = mixed->Enqueue(0);
  Future<int> a = mixed->Enqueue(1);
  Future<int> b = mixed->Enqueue(2);
  // Frees the only slot, and requests 1 and 2 start and finish one after the other before this
  // call returns.
  gate->Complete(0);
  EXPECT_TRUE(blocked.isCompleted() && a.isCompleted() && b.isCompleted());
  EXPECT_EQ(b.value(), Option<int>::Some(2));
  EXPECT_EQ(mixed->running(), 0u);
}

TEST_F(QueueTest, MaxTasksZeroNeverRunsAnything) {
  // With no slots at all, requests are accepted but stay in the queue.
  queue = ASyncNAtATimeQueue<>::A<int>(HandTask(), 0);
  Future<std::string> waiting = queue->Enqueue(1);
  EXPECT_TRUE(started.empty());
  EXPECT_FALSE(waiting.isCompleted());
  EXPECT_EQ(queue->queued(), 1u);
}

TEST_F(QueueTest, AfterDisposeWaitingRequestsNeverComplete) {
  queue = ASyncNAtATimeQueue<>::A<int>(HandTask());
  Future<std::string> running = queue->Enqueue(1);
  Future<std::string> waiting = queue->Enqueue(2);
  queue->Dispose();
  Finish(1);
  EXPECT_TRUE(running.isCompleted());
  EXPECT_FALSE(waiting.isCompleted());
  EXPECT_EQ(started, std::vector<int>{1});
  // After Dispose the finished task does not lower the number any more, so running cannot be used
  // to see whether a disposed queue is idle.
  EXPECT_EQ(queue->running(), 1u);
}

TEST_F(QueueTest, PromiseTasksRunInsideAsync) {
  // Hides the fixture's map of the same name; here the queue makes the promises and hands them to
  // the task.
  std::vector<std::shared_ptr<Promise<int>>> promises;
  auto byPromise = ASyncNAtATimeQueue<>::A<int, int>(
      [&](const int& p, const std::shared_ptr<Promise<int>>& promise) {
        // Completing inside the task is allowed too: Enqueue then returns a future that already
        // has its value.
        if (p < 0)
          promise->Complete(p);
        else
          promises.push_back(promise);
      });
  EXPECT_EQ(byPromise->Enqueue(-1).value(), Option<int>::Some(-1));
  Future<int> later = byPromise->Enqueue(5);
  ASSERT_EQ(promises.size(), 1u);
  promises[0]->Complete(50);
  EXPECT_EQ(later.value(), Option<int>::Some(50));
}

TEST_F(QueueTest, AnExecuteThatThrowsOnEnqueueGivesTheSlotBackToTheCaller) {
  auto failing = ASyncNAtATimeQueue<>::A<int>([](const int& p) {
    if (p == 0) throw Support::Exception("cannot start");
    return Future<>::Successful(p);
  });
  // The request starts inside Enqueue, so the exception reaches the caller directly. The slot must
  // be freed on that path, or the next Enqueue would wait for good.
  EXPECT_THROW(failing->Enqueue(0), Support::Exception);
  EXPECT_EQ(failing->running(), 0u);
  EXPECT_EQ(failing->Enqueue(4).value(), Option<int>::Some(4));
}

TEST_F(QueueTest, AWaitingRequestThatCannotStartIsLoggedAndSkipped) {
  Engine::ScopedContext context;
  auto capture = std::make_shared<Engine::CaptureSink>();
  Engine::Console::AddSink(capture);
  auto gate = std::make_shared<FutureImpl<int>>();
  auto failing = ASyncNAtATimeQueue<>::A<int>([gate](const int& p) {
    if (p == 0) return Future<>::Async<int>(gate);
    // This request starts while gate completes, when its Enqueue has long returned, so there is no
    // caller to throw to and the error can only be logged.
    if (p == 1) throw Support::Exception("cannot start");
    return Future<>::Successful(p);
  });
  Future<int> first = failing->Enqueue(0);
  Future<int> broken = failing->Enqueue(1);
  Future<int> next = failing->Enqueue(2);
  bool firstCallerHeard = false;
  first.Subscribe([&](int) { firstCallerHeard = true; });
  gate->Complete(0);
  Engine::Console::RemoveSink(capture);
  EXPECT_TRUE(firstCallerHeard);
  // The caller of a request that failed to start gets no result and no error: its future just
  // stays open.
  EXPECT_FALSE(broken.isCompleted());
  EXPECT_EQ(next.value(), Option<int>::Some(2));
  EXPECT_EQ(failing->running(), 0u);
  EXPECT_TRUE(capture->Contains(Engine::ConsoleLevel::Exception, "cannot start"));
  EXPECT_TRUE(capture->Contains(Engine::ConsoleLevel::Exception, "a waiting request failed to start"));
}

}  // namespace
