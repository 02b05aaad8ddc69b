/*
 * Pins down a result type that holds either a value or an exception reference. The tests build
 * such results through the capturing call, the factories, the constructors or an Either, and read
 * them back through queries, conversions, folds and maps. Many checks compare exception objects by
 * address, so a failure has to pass through each step as the very object that was thrown or given,
 * not as a copy with the same text. Tests share no state and can run in any order.
 */
#include "External/Services/Utils/Runtime/Functional/Try.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Equality.hpp"
#include "support/ToText.hpp"

namespace {

using Fablet::core::functional::Try;
using Quillon::Services::Functional::Either;
using Quillon::Services::Functional::Option;
using Support::ExceptionRef;
namespace Some = Quillon::Services::Functional::Some;

struct Thing {
  static constexpr std::string_view typeName = "Thing";
};
using ThingRef = std::shared_ptr<Thing>;

// Each call makes a new exception object, so two calls with the same text give errors that are not
// equal. Tests that expect equality make one object and reuse it.
ExceptionRef Boom(std::string message = "boom") { return ExceptionRef::Make<Support::InvalidOperationException>(message); }

// The address of the object that `call` throws.
template <class F>
const void* ThrownObject(F&& call) {
  // Catching by reference yields the address of the thrown object itself; a copy would have
  // another address. Callers only compare the pointer with one that an ExceptionRef still holds. A
  // call that throws nothing gives null, which then fails that comparison.
  try {
    call();
  } catch (const std::exception& e) {
    return &e;
  }
  return nullptr;
}

TEST(TryTest, DefaultValueIsASuccessOfTheDefault) {
  Try<int> made;
  EXPECT_TRUE(made.isSuccess());
  EXPECT_FALSE(made.isError());
  EXPECT_EQ(made.unsafeGet(), 0);
  EXPECT_EQ(made, Try<int>::Value(0));
}

TEST(TryTest, CaptureKeepsTheThrownObjectItself) {
  // The body only throws, so the declared return type is what makes this a Try<int>.
  auto failed = Try<>::A([]() -> int { throw Support::InvalidOperationException("bad state"); });
  ASSERT_TRUE(failed.isError());
  ASSERT_NE(failed.unsafeException().As<Support::InvalidOperationException>(), nullptr);
  EXPECT_EQ(failed.unsafeException().As<Support::Exception>()->Message(), "bad state");
  // GetOrThrow has to rethrow the stored object: the address seen by the catch equals the one the
  // Try holds.
  EXPECT_EQ(ThrownObject([&] { failed.GetOrThrow(); }), failed.unsafeException().get());

  auto thrown = Boom();
  auto again = Try<>::A([&]() -> int { thrown.Throw(); });
  EXPECT_EQ(again, Try<int>::Failed(thrown));  // the same object, so equal

  EXPECT_EQ(Try<>::A([] { return std::string("ok"); }), Try<>::Value(std::string("ok")));
  EXPECT_THROW(Try<>::A([]() -> int { throw 42; }), int);  // not a std::exception: passes through
}

TEST(TryTest, FailedRefusesANullException) {
  EXPECT_THROW(Try<int>::Failed(nullptr), Support::ArgumentNullException);
  // Success is told by the exception being null, so an empty reference accepted here would
  // silently turn a failure into a success.
  EXPECT_THROW(Try<int>{ExceptionRef()}, Support::ArgumentNullException);
  // The constructor stores its arguments as they are: a null exception is a success.
  EXPECT_TRUE(Try<int>(5, nullptr).isSuccess());

  // The implicit conversion from an exception leaves the result at its default, so unsafeGet gives
  // 0 without throwing.
  Try<int> converted = Boom();
  EXPECT_TRUE(converted.isError());
  EXPECT_EQ(converted.unsafeGet(), 0);
  Try<int> value = 3;
  EXPECT_EQ(value, Try<int>::Value(3));
}

TEST(TryTest, PrintsTheResultOrTheExceptionText) {
  EXPECT_EQ(Try<>::Value(3).ToString(), "Success(3)");
  // A null reference prints as nothing between the parentheses.
  EXPECT_EQ(Try<ThingRef>::Value(nullptr).ToString(), "Success()");
  EXPECT_EQ(Try<int>::Failed(Boom("no")).ToString(), "Error(System.InvalidOperationException: no)");
  EXPECT_EQ(Support::Text(Try<int>::Failed(ExceptionRef::Make<Support::Exception>("x"))), "Error(System.Exception: x)");
}

TEST(TryTest, ErrorsAreEqualOnlyForTheSameExceptionObject) {
  auto e = Boom("same"), other = Boom("same");
  EXPECT_NE(Try<int>::Failed(e), Try<int>::Failed(other));
  EXPECT_EQ(Try<int>(1, e), Try<int>(2, e));  // results are not compared
  // The failed side also stores 0 as its result, so this shows that the exception, not just the
  // result, decides equality.
  EXPECT_NE(Try<int>::Failed(e), Try<int>::Value(0));
  EXPECT_EQ(Try<>::Value(std::string("a")), Try<>::Value(std::string("a")));
  EXPECT_NE(Try<>::Value(1), Try<>::Value(2));
}

TEST(TryTest, HashIsTheResultHashTimes397XorTheExceptionHash) {
  EXPECT_EQ(Try<ThingRef>::Value(nullptr).GetHashCode(), 0);
  // The product is taken in unsigned arithmetic, where wrapping is defined: 0x7FFFFFFF * 397
  // modulo 2^32 is 0x7FFFFE73. With no exception, the XOR changes nothing.
  EXPECT_EQ(Try<>::Value(int32_t{0x7FFFFFFF}).GetHashCode(), static_cast<int32_t>(0x7FFFFFFFu * 397u));
  auto e = Boom();
  // The stored result is 0, so its term is 0 * 397 = 0 and the exception's hash remains alone.
  EXPECT_EQ(Try<int>::Failed(e).GetHashCode(), e.GetHashCode());
  auto text = static_cast<uint32_t>(Support::Hash(std::string("r")));
  // Only the two-argument constructor can set both a result and an exception, which is needed to
  // see both terms in one hash.
  EXPECT_EQ(Try<std::string>(std::string("r"), e).GetHashCode(),
            static_cast<int32_t>((text * 397u) ^ static_cast<uint32_t>(e.GetHashCode())));
}

TEST(TryReadingTest, OutQueriesAndConversions) {
  auto e = Boom();
  auto failed = Try<int>::Failed(e);
  auto success = Try<>::Value(4);

  // Both outputs start with values that no call should leave behind, so a query that skips an
  // output is noticed: v must drop from 9 to 0 on failure, and out must become null on success.
  int v = 9;
  ExceptionRef out = Boom("stale");
  EXPECT_FALSE(failed.ValueOut(v));
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(success.ValueOut(out, v));
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(v, 4);
  EXPECT_FALSE(failed.ValueOut(out, v));
  EXPECT_EQ(out, e);
  EXPECT_TRUE(failed.ExceptionOut(out));
  EXPECT_EQ(out, e);
  EXPECT_FALSE(success.ExceptionOut(out));
  EXPECT_EQ(out, nullptr);

  EXPECT_EQ(success.ToOption(), Some::a(4));
  EXPECT_EQ(failed.ToOption(), Option<int>::None);
  // None stands for failure alone; a success holding a null reference is still a present option.
  EXPECT_EQ(Try<ThingRef>::Value(nullptr).ToOption(), Some::a(ThingRef()));
  EXPECT_EQ(failed.Exception(), Some::a(e));
  EXPECT_EQ(success.Exception(), Option<ExceptionRef>::None);
  EXPECT_EQ(success.ToEither(), (Either<ExceptionRef, int>(4)));
  EXPECT_EQ(failed.ToEither(), (Either<ExceptionRef, int>(e)));

  EXPECT_EQ(success.GetOrElse(7), 4);
  EXPECT_EQ(failed.GetOrElse(7), 7);
  int calls = 0;
  // The comma expression counts the call and then yields 8. The count staying 0 after the success
  // shows that the fallback runs only when it is needed.
  auto fallback = [&] { return ++calls, 8; };
  EXPECT_EQ(success.GetOrElse(fallback), 4);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(failed.GetOrElse(fallback), 8);
  EXPECT_EQ(ThrownObject([&] { failed.GetOrThrow(); }), e.get());
}

TEST(TryReadingTest, ValidationHoldsTheFullTextOfTheException) {
  auto validation = Try<int>::Failed(Boom("broken")).ToValidation();
  ASSERT_TRUE(validation.isLeft());
  // The left side is a list with a single entry, made of the type name and the message.
  EXPECT_EQ(*validation.unsafeGetLeft(), std::vector<std::string>{"System.InvalidOperationException: broken"});
  auto valid = Try<>::Value(1).ToValidation();
  EXPECT_TRUE(valid.isRight());
  EXPECT_EQ(valid.unsafeGetRight(), 1);
}

TEST(TryTest, FromEitherBuildsTheMatchingState) {
  // A text on the left becomes a new exception with that text as its message, while an exception
  // on the left, tested further down, is kept as the same object.
  auto fromText = Try<>::FromEither(Either<std::string, int>(std::string("parse failed")));
  ASSERT_TRUE(fromText.isError());
  EXPECT_EQ(fromText.unsafeException().As<Support::Exception>()->Message(), "parse failed");
  // Comparing with a std::string compares characters; two plain C strings would be compared by
  // address.
  EXPECT_EQ(fromText.unsafeException().get()->what(), std::string("parse failed"));
  EXPECT_EQ(Try<>::FromEither(Either<std::string, int>(3)), Try<>::Value(3));

  auto e = Boom();
  EXPECT_EQ(Try<>::FromEither(Either<ExceptionRef, int>(e)), Try<int>::Failed(e));
  EXPECT_EQ(Try<>::FromEither(Either<ExceptionRef, int>(5)), Try<>::Value(5));
}

TEST(TryFoldTest, FoldsCatchNothing) {
  auto e = Boom();
  auto describe = [](const ExceptionRef& x) { return x.ToString(); };
  // The success side may be a plain value, returned as it is, or a function of the result as in
  // the later calls.
  EXPECT_EQ(Try<>::Value(2).Fold(std::string("value"), describe), "value");
  EXPECT_EQ(Try<int>::Failed(e).Fold(std::string("value"), describe), "System.InvalidOperationException: boom");
  EXPECT_EQ(Try<>::Value(2).Fold([](int v) { return v * 10; }, [](const ExceptionRef&) { return -1; }), 20);
  EXPECT_EQ(Try<int>::Failed(e).Fold([](int v) { return v * 10; }, [](const ExceptionRef&) { return -1; }), -1);

  // An exception leaving a handler must reach the caller of Fold unchanged, unlike in Map and
  // FlatMap, which turn it into an error.
  auto rethrow = [](const ExceptionRef& x) -> int { x.Throw(); };
  EXPECT_EQ(ThrownObject([&] { Try<int>::Failed(e).Fold(0, rethrow); }), e.get());

  std::string log;
  Try<>::Value(1).VoidFold([&](int v) { log += Support::Text(v); }, [&](const ExceptionRef&) { log += "e"; });
  Try<int>::Failed(e).VoidFold([&](int v) { log += Support::Text(v); }, [&](const ExceptionRef&) { log += "e"; });
  // One handler runs per call: "1" comes from the success and "e" from the failure.
  EXPECT_EQ(log, "1e");
}

TEST(TryMapTest, MapCapturesAndPassesErrorsOn) {
  auto e = Boom();
  int calls = 0;
  // Multiplying by 2.0 changes the result type, so the error has to move from a Try<int> to a
  // Try<double> while keeping the same exception object and skipping the function.
  auto mapped = Try<int>::Failed(e).Map([&](int v) { return ++calls, v * 2.0; });
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(mapped, Try<double>::Failed(e));

  EXPECT_EQ(Try<>::Value(2).Map([](int v) { return v * 2.0; }), Try<>::Value(4.0));
  auto failing = Try<>::Value(2).Map([](int) -> int { throw Support::FormatException("bad"); });
  ASSERT_TRUE(failing.isError());
  EXPECT_NE(failing.unsafeException().As<Support::FormatException>(), nullptr);
}

TEST(TryMapTest, FlatMapCapturesAndPassesErrorsOn) {
  auto e = Boom();
  // Even input gives a success (4 becomes 2) and odd input gives a returned error, so both
  // outcomes of the inner function can be tested without a throw.
  auto half = [](int v) { return v % 2 == 0 ? Try<>::Value(v / 2) : Try<int>::Failed(Boom("odd")); };
  EXPECT_EQ(Try<>::Value(4).FlatMap(half), Try<>::Value(2));
  EXPECT_TRUE(Try<>::Value(3).FlatMap(half).isError());
  EXPECT_EQ(Try<int>::Failed(e).FlatMap(half), Try<int>::Failed(e));
  // Here the function throws before it returns a Try, and the result is still an error rather than
  // an escaping exception.
  auto throwing = Try<>::Value(1).FlatMap([](int) -> Try<int> { throw Support::TimeoutException(); });
  EXPECT_NE(throwing.unsafeException().As<Support::TimeoutException>(), nullptr);

  // The second function receives the original value and the inner result: 4 and half(4) = 2 give
  // "4/2". For 3 the inner step fails, so its "odd" error is passed on and nothing is joined.
  auto joined = [](int a, int b) { return Support::Text(a) + "/" + Support::Text(b); };
  EXPECT_EQ(Try<>::Value(4).FlatMap(half, joined), Try<>::Value(std::string("4/2")));
  EXPECT_EQ(Try<int>::Failed(e).FlatMap(half, joined), Try<std::string>::Failed(e));
  auto odd = Try<>::Value(3).FlatMap(half, joined);
  ASSERT_TRUE(odd.isError());
  EXPECT_EQ(odd.unsafeException().As<Support::Exception>()->Message(), "odd");
  // The inner step succeeds for 4, so the captured exception can only come from the second
  // function.
  auto gThrows = Try<>::Value(4).FlatMap(half, [](int, int) -> int { throw Support::OverflowException(); });
  EXPECT_NE(gThrows.unsafeException().As<Support::OverflowException>(), nullptr);
}

}  // namespace
