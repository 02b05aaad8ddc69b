/*
 * Checks the object behind a pending future, which is promise and future in one: it takes a single
 * value and hands it to the callbacks that wait for it or arrive late. The fixture gives each test
 * a fresh int future and a log to which callbacks add their names, so comparing the log shows both
 * which callbacks ran and in what order. Several tests pin down ownership: what a handle, a
 * callback and a running completion keep alive. The last ones cover a promise that maps its input
 * first and the helpers that read or wrap a heap future.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/Future.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/IHeapFutureExts.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/MappedPromise.hpp"

namespace {

using namespace Fablet::core::concurrent;
using Fablet::core::reactive::ISubscription;
using Fablet::core::reactive::Subscription;
using Quillon::Services::Functional::Option;

class FutureImplTest : public ::testing::Test {
 protected:
  // A callback that appends its name to the log.
  std::function<void(const int&)> Logs(std::string name) {
    // Holds the fixture by pointer and the name by copy, so such a callback must not run once the
    // fixture is gone.
    return [this, name](const int&) { log.push_back(name); };
  }

  std::shared_ptr<FutureImpl<int>> future = std::make_shared<FutureImpl<int>>();
  std::vector<std::string> log;
};

TEST_F(FutureImplTest, StartsPendingAndCompletesOnce) {
  EXPECT_TRUE(future->value().isNone());
  EXPECT_FALSE(future->isCompleted());
  EXPECT_EQ(future->ToString(), "FutureImpl(None)");
  future->OnComplete(Logs("p"));
  EXPECT_TRUE(future->TryComplete(5));
  // The refused offer leaves 5 in place and does not run the callback again, as the single log
  // entry shows.
  EXPECT_FALSE(future->TryComplete(6));
  EXPECT_EQ(future->value(), Option<int>::Some(5));
  EXPECT_EQ(future->ToString(), "FutureImpl(Some(5))");
  EXPECT_EQ(log, std::vector<std::string>{"p"});
}

TEST_F(FutureImplTest, CompletingTwiceThrowsQuotingTheNewValueFirst) {
  future->Complete(5);
  // Runs right here with the stored 5. The single log entry at the end then shows that the failed
  // Complete(6) called nobody.
  future->OnComplete(Logs("late"));
  try {
    future->Complete(6);
    // Reached only when Complete returns normally; without it the test would pass if nothing were
    // thrown.
    FAIL() << "no exception";
  } catch (const Support::Exception& e) {
    EXPECT_EQ(e.Message(), "Trying to complete future with \"6\" but it is already completed with \"5\"");
  }
  EXPECT_EQ(future->value(), Option<int>::Some(5));
  EXPECT_EQ(log, std::vector<std::string>{"late"});
}

TEST_F(FutureImplTest, AnAbsentReferencePrintsEmpty) {
  auto refs = std::make_shared<FutureImpl<std::shared_ptr<std::string>>>();
  // Null counts as a value: the future is now completed with Some(null) and refuses a second
  // offer.
  refs->Complete(nullptr);
  try {
    refs->Complete(std::make_shared<std::string>("x"));
    FAIL() << "no exception";
  } catch (const Support::Exception& e) {
    // The new string is quoted by its type name, not by its text x, and the stored null leaves
    // nothing between its quotes.
    EXPECT_EQ(e.Message(), "Trying to complete future with \"System.String\" but it is already completed with \"\"");
  }
  EXPECT_TRUE(refs->value().isSome());
}

TEST_F(FutureImplTest, CallbacksRunInRegistrationOrderExceptAfterARemoval) {
  auto p = future->OnComplete(Logs("p"));
  future->OnComplete(Logs("q"));
  future->OnComplete(Logs("r"));
  EXPECT_TRUE(p->Unsubscribe());
  future->Complete(1);
  // The order is what results when the last callback fills the gap: p, q, r without p becomes r,
  // q. Callers that depend on registration order must not withdraw callbacks.
  EXPECT_EQ(log, (std::vector<std::string>{"r", "q"}));
}

TEST_F(FutureImplTest, RemovingAnAbsentOrAlreadyRemovedCallbackChangesNothing) {
  auto p = future->OnComplete(Logs("p"));
  future->OnComplete(Logs("q"));
  p->Unsubscribe();
  // Ending the handle again must not disturb q, which may now sit in the place p had; a second
  // removal by position alone would take q out.
  p->Unsubscribe();
  p->Dispose();
  EXPECT_EQ(future->listenersCount(), 1u);
  future->Complete(1);
  EXPECT_EQ(log, std::vector<std::string>{"q"});
}

TEST_F(FutureImplTest, ACallbackRegisteredAfterCompletionRunsAtOnceAndGetsTheEmptyHandle) {
  future->Complete(1);
  auto handle = future->OnComplete(Logs("late"));
  EXPECT_EQ(log, std::vector<std::string>{"late"});
  EXPECT_EQ(handle, Subscription::Empty);
  EXPECT_FALSE(handle->Unsubscribe());
}

TEST_F(FutureImplTest, ReentranceDuringCompletion) {
  // Declared first because the callback below captures it by reference, yet it receives its handle
  // only after that callback is registered.
  std::shared_ptr<ISubscription> later;
  future->OnComplete([&](const int& v) {
    log.push_back("first");
    // The value is stored before the callbacks run, so a callback finds the future completed and
    // cannot complete it again.
    EXPECT_TRUE(future->isCompleted());
    EXPECT_EQ(future->value(), Option<int>::Some(v));
    EXPECT_FALSE(future->TryComplete(9));
    EXPECT_THROW(future->Complete(9), Support::Exception);
    future->OnComplete(Logs("nested"));  // runs at once, before those still waiting
    later->Unsubscribe();                // too late: it still runs in this completion
  });
  later = future->OnComplete(Logs("later"));
  future->Complete(3);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "nested", "later"}));
}

TEST_F(FutureImplTest, AThrowingCallbackStopsTheRestAndReachesTheCompleter) {
  future->OnComplete(Logs("before"));
  future->OnComplete([](const int&) { throw Support::Exception("listener"); });
  future->OnComplete(Logs("dropped"));
  // The exception comes out with the value already stored and the waiting callbacks already let
  // go. So "dropped" is neither run nor kept for later, while "afterwards" runs at once because
  // the future counts as completed.
  EXPECT_THROW(future->Complete(2), Support::Exception);
  EXPECT_EQ(future->value(), Option<int>::Some(2));
  EXPECT_EQ(future->listenersCount(), 0u);
  future->OnComplete(Logs("afterwards"));
  EXPECT_EQ(log, (std::vector<std::string>{"before", "afterwards"}));
}

TEST_F(FutureImplTest, TheSameCallbackRegisteredTwiceRunsTwice) {
  auto callback = Logs("twice");
  future->OnComplete(callback);
  // Registrations are not compared with each other; one callable given twice takes two places.
  future->OnComplete(callback);
  future->Complete(0);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(FutureImplTest, ALoneCallbackNeedsNoArrayWhichThenGrowsFromFourByDoubling) {
  future->OnComplete(Logs("1"));
  EXPECT_EQ(future->listenersCount(), 1u);
  // The first listener is kept outside the array, so the capacity stays 0 until a second one
  // arrives.
  EXPECT_EQ(future->listenersCapacity(), 0u);
  future->OnComplete(Logs("2"));
  EXPECT_EQ(future->listenersCapacity(), 4u);
  for (int i = 3; i <= 4; ++i) future->OnComplete(Logs(std::to_string(i)));
  EXPECT_EQ(future->listenersCapacity(), 4u);
  future->OnComplete(Logs("5"));
  // Four listeners filled the four slots, so the first one takes a slot too once the array exists,
  // and the fifth doubles it to 8.
  EXPECT_EQ(future->listenersCapacity(), 8u);
  EXPECT_EQ(future->listenersCount(), 5u);
  future->Complete(0);
  EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(future->listenersCapacity(), 0u);
}

TEST_F(FutureImplTest, ACallbackMayDropTheLastReferenceToItsFuture) {
  auto strings = std::make_shared<FutureImpl<std::string>>();
  // A raw pointer, so that the variable strings stays the only owner outside the completion. It
  // must not be used after Complete returns, because the future is gone by then.
  Promise<std::string>* promise = strings.get();
  std::string seen;
  // Resets the variable itself, captured by reference, while the completion is running. The second
  // callback must still run and still see the text, so the completion has to keep the future alive
  // until its loop ends.
  strings->OnComplete([&](const std::string&) { strings.reset(); });
  strings->OnComplete([&](const std::string& s) { seen = s; });
  promise->Complete("still here");
  EXPECT_EQ(seen, "still here");
  EXPECT_EQ(strings, nullptr);
}

// A future that no shared_ptr owns has no owner to take while its callbacks run, and completes all the
// same, by Complete and by TryComplete.
TEST_F(FutureImplTest, AFutureThatNoSharedPtrOwnsCompletesAllTheSame) {
  FutureImpl<int> completed;
  completed.OnComplete(Logs("completed"));
  completed.Complete(3);
  FutureImpl<int> tried;
  tried.OnComplete(Logs("tried"));
  EXPECT_TRUE(tried.TryComplete(4));
  EXPECT_EQ(completed.value(), Option<int>::Some(3));
  EXPECT_EQ(tried.value(), Option<int>::Some(4));
  EXPECT_EQ(log, (std::vector<std::string>{"completed", "tried"}));
}

TEST_F(FutureImplTest, AHandleKeptByItsOwnCallbackDoesNotKeepTheFutureAlive) {
  // The future owns the callback, the callback owns the cell and the cell owns the handle. If the
  // handle owned the future as well, the ring would close and the reset below would free nothing.
  auto cell = std::make_shared<std::shared_ptr<ISubscription>>();
  *cell = future->OnComplete([cell](const int&) { (*cell)->Unsubscribe(); });
  std::weak_ptr<FutureImpl<int>> watch = future;
  future.reset();
  EXPECT_TRUE(watch.expired());
}

// Handles reach their future through a link the future lets go of: they may outlive it, and a
// callback withdrawn by its handle may own the future, of a promise or of a Map step.
TEST_F(FutureImplTest, HandlesOutliveTheirFutureAndMayWithdrawTheCallbackThatOwnsIt) {
  auto first = future->OnComplete(Logs("a"));
  auto second = future->OnComplete(Logs("b"));
  future.reset();
  EXPECT_TRUE(first->isSubscribed());
  // The answer depends on whether this handle has been ended, not on whether its future still
  // exists: true once, then false.
  EXPECT_TRUE(first->Unsubscribe());
  EXPECT_FALSE(first->Unsubscribe());
  // Drops a handle that was never ended after its future has gone.
  second.reset();

  auto owner = std::make_shared<FutureImpl<int>>();
  std::weak_ptr<FutureImpl<int>> watch = owner;
  // The callback owns the future that stores it, a ring that outlives the reset of owner and is
  // broken only by removing the callback.
  auto owning = owner->OnComplete([owner](const int&) {});
  auto other = owner->OnComplete(Logs("other"));
  owner.reset();
  EXPECT_FALSE(watch.expired());
  // Letting the callback go destroys the future in the middle of Unsubscribe, so the removal must
  // not touch the future after that point.
  EXPECT_TRUE(owning->Unsubscribe());  // the callback held the only owner
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(other->Unsubscribe());

  // A Map's result, once its source has gone, owned by its own callback alone.
  std::shared_ptr<Promise<int>> promise;
  Future<int> mapped = Future<>::Async(promise).Map([](int v) { return v + 1; });
  auto heap = mapped.unsafeGetHeapFuture();
  std::weak_ptr<IHeapFuture<int>> mappedWatch = heap;
  auto alone = heap->OnComplete([heap](const int&) {});
  heap.reset();
  // Assigning a default future gives up the share that mapped held in the heap future.
  mapped = Future<int>();
  promise.reset();
  EXPECT_FALSE(mappedWatch.expired());
  EXPECT_TRUE(alone->Unsubscribe());
  EXPECT_TRUE(mappedWatch.expired());
  EXPECT_TRUE(log.empty());
}

TEST_F(FutureImplTest, TheCallbacksAreReleasedAtCompletion) {
  // Once the local token is reset the callback is its only owner, so the weak pointer tells
  // exactly when the callback is destroyed.
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  future->OnComplete([token](const int&) {});
  token.reset();
  EXPECT_FALSE(watch.expired());
  future->Complete(0);
  EXPECT_TRUE(watch.expired());
}

TEST(MappedPromise, MapsEveryOfferAndLetsTheBackingPromiseDecide) {
  auto backing = std::make_shared<FutureImpl<int>>();
  int mapped = 0;
  MappedPromise<int, std::string> promise(backing, [&](const std::string& s) {
    ++mapped;
    return static_cast<int>(s.size());
  });
  EXPECT_TRUE(promise.TryComplete("abc"));
  EXPECT_EQ(backing->value(), Option<int>::Some(3));
  // The mapper runs before the backing promise is asked, so refused offers are mapped as well:
  // three offers make three calls.
  EXPECT_FALSE(promise.TryComplete("abcd"));
  try {
    promise.Complete("ab");
    FAIL() << "no exception";
  } catch (const Support::Exception& e) {
    // The backing promise raises this, so it quotes mapped lengths, 2 for ab and 3 for abc, and
    // not the strings offered.
    EXPECT_EQ(e.Message(), "Trying to complete future with \"2\" but it is already completed with \"3\"");
  }
  EXPECT_EQ(mapped, 3);
}

TEST(MappedPromise, AThrowingMapperCompletesNothing) {
  auto backing = std::make_shared<FutureImpl<int>>();
  MappedPromise<int, int> promise(backing, [](const int&) -> int { throw Support::Exception("map"); });
  // The mapper throws before the backing promise is reached, which leaves that promise pending.
  EXPECT_THROW(promise.Complete(1), Support::Exception);
  EXPECT_FALSE(backing->isCompleted());
}

TEST(IHeapFutureExts, ReadsAndWrapsAHeapFuture) {
  auto impl = std::make_shared<FutureImpl<std::string>>();
  std::shared_ptr<IHeapFuture<std::string>> heap = impl;
  // Starts with text so that a cleared output can be told from an untouched one when there is no
  // value yet.
  std::string out = "stale";
  EXPECT_FALSE(IHeapFutureExts::ValueOut(heap, out));
  EXPECT_EQ(out, "");
  // Wrapped while still pending; the completion through impl shows up later because the wrapper
  // refers to the same heap object.
  Future<std::string> future = IHeapFutureExts::AsFuture(heap);
  EXPECT_EQ(future.type(), FutureType::ASync);
  impl->Complete("done");
  EXPECT_TRUE(IHeapFutureExts::ValueOut(heap, out));
  EXPECT_EQ(out, "done");
  EXPECT_TRUE(future.isCompleted());
}

}  // namespace
