/*
 * Checks the helpers that complete a promise of Either or Try from a bare value or error, and the
 * one that turns a promise into one taking another input type. Each test keeps the future, gives
 * the helper only its promise side and then reads the outcome from the future. On a completed
 * promise the Complete forms throw, while the Try forms keep the first result and return quietly.
 * A null exception or a throwing mapper must leave the promise pending.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/Functional/FpLibFuture/FutureImpl.hpp"
#include "External/Services/Utils/Runtime/Functional/FpLibFuture/PromiseExts.hpp"

namespace {

using namespace Fablet::core::concurrent;
namespace PromiseExts = Fablet::core::exts::PromiseExts;
using Fablet::core::functional::Try;
using Quillon::Services::Functional::Either;

using Result = Either<std::string, int>;

// Stores a fresh future in the caller's variable and returns the same object as its promise, so a
// test completes through one and reads through the other. A future held there before is released.
template <class A>
std::shared_ptr<Promise<A>> PromiseOf(std::shared_ptr<FutureImpl<A>>& future) {
  future = std::make_shared<FutureImpl<A>>();
  return future;
}

TEST(PromiseExts, EitherPromisesCompleteWithTheSide) {
  std::shared_ptr<FutureImpl<Result>> success, error, defaultError;
  PromiseExts::CompleteSuccess(PromiseOf(success), 3);
  PromiseExts::CompleteError(PromiseOf(error), std::string("bad"));
  // The helper that is called decides the side, not the content of the error, so an empty error
  // still gives a Left.
  PromiseExts::CompleteError(PromiseOf(defaultError), std::string());
  EXPECT_EQ(success->value().unsafeGet(), Result::Right(3));
  EXPECT_EQ(error->value().unsafeGet(), Result::Left("bad"));
  EXPECT_TRUE(defaultError->value().unsafeGet().isLeft());
}

TEST(PromiseExts, TryPromisesCompleteWithValueOrError) {
  std::shared_ptr<FutureImpl<Try<int>>> success, error;
  auto exception = Support::ExceptionRef::Make<Support::Exception>("failed");
  PromiseExts::CompleteSuccess(PromiseOf(success), 4);
  PromiseExts::CompleteError(PromiseOf(error), exception);
  EXPECT_EQ(success->value().unsafeGet(), Try<int>::Value(4));
  EXPECT_EQ(error->value().unsafeGet().unsafeException(), exception);
}

TEST(PromiseExts, ANullExceptionIsRefusedAndCompletesNothing) {
  std::shared_ptr<FutureImpl<Try<int>>> future;
  auto promise = PromiseOf(future);
  EXPECT_THROW(PromiseExts::CompleteError(promise, Support::ExceptionRef()), Support::ArgumentNullException);
  // The Try form forgives a completed promise but not a null exception. Both forms refuse it
  // before completing anything.
  EXPECT_THROW(PromiseExts::TryCompleteError(promise, Support::ExceptionRef()), Support::ArgumentNullException);
  EXPECT_FALSE(future->isCompleted());
}

TEST(PromiseExts, CompleteFormsThrowOnACompletedPromiseAndTryFormsDoNot) {
  std::shared_ptr<FutureImpl<Result>> either;
  auto eitherPromise = PromiseOf(either);
  PromiseExts::CompleteSuccess(eitherPromise, 1);
  // Quiet but without effect: the Right(1) set first is still there at the end.
  EXPECT_NO_THROW(PromiseExts::TryCompleteSuccess(eitherPromise, 2));
  EXPECT_NO_THROW(PromiseExts::TryCompleteError(eitherPromise, std::string("e")));
  EXPECT_THROW(PromiseExts::CompleteSuccess(eitherPromise, 2), Support::Exception);
  EXPECT_THROW(PromiseExts::CompleteError(eitherPromise, std::string("e")), Support::Exception);
  EXPECT_EQ(either->value().unsafeGet(), Result::Right(1));

  std::shared_ptr<FutureImpl<Try<int>>> result;
  auto tryPromise = PromiseOf(result);
  PromiseExts::TryCompleteSuccess(tryPromise, 5);
  PromiseExts::TryCompleteError(tryPromise, Support::ExceptionRef::Make<Support::Exception>("late"));
  EXPECT_EQ(result->value().unsafeGet(), Try<int>::Value(5));
}

TEST(PromiseExts, ContramapMapsEveryOfferIntoTheGivenPromise) {
  std::shared_ptr<FutureImpl<int>> backing;
  int calls = 0;
  auto lengths = PromiseExts::Contramap<std::string>(PromiseOf(backing), [&](const std::string& s) {
    ++calls;
    return static_cast<int>(s.size());
  });
  // Contramap only wraps the promise; the mapper waits for an offer.
  EXPECT_EQ(calls, 0);
  lengths->Complete("four");
  EXPECT_EQ(backing->value().unsafeGet(), 4);
  EXPECT_FALSE(lengths->TryComplete("xy"));
  EXPECT_THROW(lengths->Complete("xyz"), Support::Exception);
  // Refused offers are mapped too, so three offers make three calls while the backing value stays
  // 4, the length of "four".
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(backing->value().unsafeGet(), 4);
}

TEST(PromiseExts, AThrowingContraMapperLeavesThePromisePending) {
  std::shared_ptr<FutureImpl<int>> backing;
  auto failing = PromiseExts::Contramap<int>(PromiseOf(backing), [](const int&) -> int { throw Support::Exception("no"); });
  // TryComplete holds back only the refusal of a completed promise; an exception from the mapper
  // still comes through.
  EXPECT_THROW(failing->TryComplete(1), Support::Exception);
  EXPECT_FALSE(backing->isCompleted());
}

}  // namespace
