/*
 * Tests a two-sided value that holds either a left or a right payload. It is built by conversion,
 * by named side or by default, then read, compared, printed, folded or mapped. The side not held
 * keeps its type's default value, and a null reference is a valid payload on either side, so the
 * side is tracked apart from the payload.
 */
#include "External/Services/Utils/Runtime/Functional/Either.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "support/EnumTraits.hpp"
#include "support/Equality.hpp"
#include "support/ToText.hpp"

namespace {

using Quillon::Services::Functional::Either;
using Quillon::Services::Functional::Option;
namespace Some = Quillon::Services::Functional::Some;

// Has no equality of its own, so references to it compare by pointer and two separately made ones
// differ.
struct Thing {
  static constexpr std::string_view typeName = "Thing";
};
using ThingRef = std::shared_ptr<Thing>;

enum class Ease : int32_t { Linear = 0, InQuad = 1 };

}  // namespace

// A specialisation must be declared in a namespace that encloses the template, so the unnamed
// namespace is closed first and reopened afterwards. It also has to come before any use that would
// instantiate the general template for Ease.
template <>
struct Support::EnumTraits<Ease> {
  static constexpr std::string_view fullName = "Ease";
  static constexpr std::array<std::pair<Ease, std::string_view>, 2> members{
      {{Ease::Linear, "Linear"}, {Ease::InQuad, "InQuad"}}};
};

namespace {

using Result = Either<std::string, int>;

TEST(EitherTest, DefaultValueIsARightOfTheDefault) {
  Either<int, ThingRef> made;
  EXPECT_TRUE(made.isRight());
  EXPECT_FALSE(made.isLeft());
  // Starts non-null so that the null check below proves the output was written. The query succeeds
  // because the right side is held, even though its payload is null.
  ThingRef right = std::make_shared<Thing>();
  EXPECT_TRUE(made.RightValueOut(right));
  EXPECT_EQ(right, nullptr);
  EXPECT_EQ(made.ToString(), "Right()");
}

TEST(EitherTest, ConversionsPickTheSideOfThePayloadType) {
  Result left = std::string("failed"), right = 3;
  EXPECT_TRUE(left.isLeft());
  EXPECT_EQ(left.unsafeGetLeft(), "failed");
  EXPECT_EQ(left.unsafeGetRight(), 0);  // the side not held keeps its default
  EXPECT_TRUE(right.isRight());
  EXPECT_EQ(right.unsafeGetRight(), 3);
  EXPECT_EQ(right.unsafeGetLeft(), "");

  // An int could also convert to double, but the exact match makes this a left.
  Either<int, double> exact = 1;  // an exact payload type wins over a numeric conversion
  EXPECT_TRUE(exact.isLeft());
  // A pointer converts to bool by a built-in conversion, which C++ prefers over building a
  // std::string, so unguarded text could end up on the right side.
  static_assert(!std::is_convertible_v<const char*, Either<std::string, bool>>,
                "text must not quietly become the bool side");
  // With equal types the payload cannot show the side, so Left or Right must be named.
  static_assert(!std::is_convertible_v<int, Either<int, int>>, "no conversion when both sides are the same type");
}

TEST(EitherTest, PrintsTheHeldSide) {
  EXPECT_EQ(Result(std::string("boom")).ToString(), "Left(boom)");
  EXPECT_EQ(Result(12).ToString(), "Right(12)");
  // The outer parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((Either<ThingRef, int>(ThingRef())).ToString(), "Left()");
  EXPECT_EQ((Either<Ease, int>(Ease::InQuad)).ToString(), "Left(InQuad)");
  EXPECT_EQ(Support::Text(Either<int, float>(2.5f)), "Right(2.5)");
}

TEST(EitherTest, EqualityNeedsTheSameSideAndEqualPayloads) {
  using Same = Either<int, int>;
  EXPECT_EQ(Same::Left(4), Same::Left(4));
  EXPECT_NE(Same::Left(4), Same::Right(4));
  // A left hash is the payload hash XOR 397, while a right hash is the payload hash alone. For 4
  // that gives 393 and 4, so equal payloads on opposite sides hash apart. A null payload counts as
  // 0, giving 397 and 0.
  EXPECT_EQ(Same::Left(4).GetHashCode(), Same::Right(4).GetHashCode() ^ 397);
  EXPECT_EQ(Same::Right(4).GetHashCode(), 4);

  using Refs = Either<ThingRef, ThingRef>;
  EXPECT_EQ(Refs::Left(nullptr), Refs::Left(nullptr));
  EXPECT_EQ(Refs::Left(nullptr).GetHashCode(), 397);
  EXPECT_EQ(Refs::Right(nullptr).GetHashCode(), 0);
  EXPECT_NE(Refs::Right(std::make_shared<Thing>()), Refs::Right(std::make_shared<Thing>()));

  EXPECT_EQ(Result(std::string("a")), Result(std::string("a")));
  EXPECT_NE(Result(std::string("a")), Result(std::string("b")));
  EXPECT_EQ(Support::Hash(Result(std::string("a"))), Support::Hash(std::string("a")) ^ 397);
}

TEST(EitherTest, GetOrThrowMessagesLackTheClosingParenthesis) {
  EXPECT_EQ(Result(std::string("e")).GetLeftOrThrow(), "e");
  EXPECT_EQ(Result(7).GetRightOrThrow(), 7);
  // Returns the exception's message, or a fixed text if nothing is thrown, so that a missing throw
  // shows up as a mismatch in the comparison.
  auto messageOf = [](auto&& call) {
    try {
      call();
    } catch (const Support::Exception& e) {
      return e.Message();
    }
    return std::string("no exception");
  };
  EXPECT_EQ(messageOf([] { (Either<int, std::string>(std::string("text"))).GetLeftOrThrow(); }),
            "Should be left value, but was right(text");
  EXPECT_EQ(messageOf([] { (Either<int, ThingRef>(ThingRef())).GetLeftOrThrow(); }),
            "Should be left value, but was right(");
  EXPECT_EQ(messageOf([] { Result(std::string("bad")).GetRightOrThrow(); }), "Should be right value, but was left(bad");
}

TEST(EitherTest, OutQueriesWriteTheStoredFields) {
  std::string left = "stale";
  int right = 9;
  // A false result still writes the output: the side not held yields its default, and "stale" is
  // replaced by empty text.
  EXPECT_FALSE(Result(5).LeftValueOut(left));
  EXPECT_EQ(left, "");
  EXPECT_FALSE(Result(std::string("e")).RightValueOut(right));
  EXPECT_EQ(right, 0);

  left = "stale";
  right = 9;
  // Writes both outputs at once and returns true for a right. The caller has to use the result to
  // know which output matters.
  EXPECT_TRUE(Result(5).ValueOut(left, right));
  EXPECT_EQ(left, "");
  EXPECT_EQ(right, 5);
  EXPECT_FALSE(Result(std::string("e")).ValueOut(left, right));
  EXPECT_EQ(left, "e");
  EXPECT_EQ(right, 0);
}

TEST(EitherTest, SideValuesAreOptionsWithoutANullTest) {
  EXPECT_EQ(Result(std::string("e")).LeftValue(), Some::a(std::string("e")));
  EXPECT_EQ(Result(1).LeftValue(), Option<std::string>::None);
  EXPECT_EQ(Result(1).RightValue(), Some::a(1));
  EXPECT_EQ(Result(std::string("e")).RightValue(), Option<int>::None);
  // A held null gives Some of null rather than None, so None strictly means that the other side is
  // held.
  EXPECT_EQ((Either<int, ThingRef>(ThingRef())).RightValue(), Some::a(ThingRef()));
}

TEST(EitherTest, FoldsCallOnlyTheHeldSide) {
  auto size = [](const std::string& s) { return static_cast<int>(s.size()); };
  auto twice = [](int v) { return v * 2; };
  EXPECT_EQ(Result(std::string("abc")).Fold(size, twice), 3);
  EXPECT_EQ(Result(4).Fold(size, twice), 8);

  std::string log;
  auto onLeft = [&](const std::string& s) { log += "L" + s; };
  auto onRight = [&](int v) { log += "R" + Support::Text(v); };
  Result(std::string("x")).VoidFold(onLeft, onRight);
  Result(2).VoidFold(onLeft, onRight);
  // This overload takes an extra value first and hands it to whichever function runs, so the
  // functions need not capture it. Here it adds "!" after R3.
  Result(3).VoidFold(
      std::string("!"), [&](const std::string& s, const std::string& d) { log += "L" + s + d; },
      [&](int v, const std::string& d) { log += "R" + Support::Text(v) + d; });
  EXPECT_EQ(log, "LxR2R3!");
}

TEST(EitherTest, MapsAndFlatMapsLeaveTheOtherSideAlone) {
  int calls = 0;
  auto length = [&](const std::string& s) {
    ++calls;
    return static_cast<int>(s.size());
  };
  // Mapping string to int makes both sides int, so the result has to be built by naming its side;
  // conversion from the payload is unavailable for such a type.
  auto mappedLeft = Result(5).MapLeft(length);  // Either<int, int>: the side is kept, not guessed
  static_assert(std::is_same_v<decltype(mappedLeft), Either<int, int>>);
  EXPECT_TRUE(mappedLeft.isRight());
  EXPECT_EQ(mappedLeft.unsafeGetRight(), 5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Result(std::string("ab")).MapLeft(length), (Either<int, int>::Left(2)));

  EXPECT_EQ(Result(5).MapRight([](int v) { return v + 0.5; }), (Either<std::string, double>(5.5)));
  EXPECT_EQ(Result(std::string("e")).MapRight([](int v) { return v + 0.5; }),
            (Either<std::string, double>(std::string("e"))));

  // Returns a Result itself, which FlatMapRight passes on without nesting. A right can thus turn
  // into a left: -3 becomes "not positive".
  auto positive = [&](int v) {
    ++calls;
    return v > 0 ? Result(v) : Result(std::string("not positive"));
  };
  EXPECT_EQ(Result(3).FlatMapRight(positive), Result(3));
  EXPECT_EQ(Result(-3).FlatMapRight(positive), Result(std::string("not positive")));
  // The count is already above zero from the calls before, so it is cleared to show that a left
  // skips the function.
  calls = 0;
  EXPECT_EQ(Result(std::string("e")).FlatMapRight(positive), Result(std::string("e")));
  EXPECT_EQ(calls, 0);

  // The result is a char, which matches the left type exactly and so stays left rather than
  // converting to int. FlatMapLeft changes the left type only; the right value 8 is carried over
  // as it is.
  auto retry = [](const std::string& s) { return Either<char, int>(s.empty() ? '?' : s[0]); };
  EXPECT_EQ(Result(std::string("q")).FlatMapLeft(retry), (Either<char, int>('q')));
  EXPECT_EQ(Result(8).FlatMapLeft(retry), (Either<char, int>(8)));
}

TEST(EitherTest, AsLeftAndAsRightFixTheOtherTypeByExample) {
  // The second argument supplies only the type of the other side. Type deduction does the rest,
  // and AsRight(1, 0) is still a right because the function name sets the side.
  auto left = Either<>::AsLeft(std::string("e"), 0);
  static_assert(std::is_same_v<decltype(left), Either<std::string, int>>);
  EXPECT_TRUE(left.isLeft());
  auto right = Either<>::AsRight(1.5, std::string());
  static_assert(std::is_same_v<decltype(right), Either<std::string, double>>);
  EXPECT_EQ(right.unsafeGetRight(), 1.5);
  EXPECT_TRUE(Either<>::AsRight(1, 0).isRight());
}

}  // namespace
