/*
 * Exercises an optional value made of a payload and a flag, from construction through reading,
 * folding, transforming, combining and conversion. The flag alone decides whether there is a
 * value, so a Some may hold null, and only the guarded factory Option<>::A turns an absent input
 * into None. Many tests count calls to the callables they pass, because running only the matching
 * case is part of the contract. A fake reference covers objects that become absent after being
 * destroyed, and the last test repeats that with a real engine object.
 */
#include "External/Services/Utils/Runtime/Functional/Option.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Equality.hpp"
#include "support/ToText.hpp"

namespace {

using Quillon::Services::Functional::Either;
using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;
namespace Some = Quillon::Services::Functional::Some;

// Has no equality of its own, which lets the tests below tell two separate instances apart by
// pointer.
struct Thing {
  static constexpr std::string_view typeName = "Thing";
  int id = 0;
};
using ThingRef = std::shared_ptr<Thing>;

// Stands in for an engine object reference, which reads as absent once its object is destroyed.
struct FakeObject {
  bool destroyed = false;
};
struct FakeRef {
  std::shared_ptr<FakeObject> object;
};

}  // namespace

// A specialization cannot be declared inside the unnamed namespace, so that namespace is closed
// here and reopened afterwards. It must also come before the first use of the guarded factory with
// FakeRef.
template <>
struct Support::AbsentTraits<FakeRef> {
  // The null test comes first, so a reference without an object reads as absent instead of being
  // dereferenced.
  static bool IsAbsent(const FakeRef& ref) { return !ref.object || ref.object->destroyed; }
};

namespace {

// Visitor that keeps the field names and ignores the values; the generic second parameter lets it
// accept fields of different types. It holds a reference, so the vector must outlive it.
struct FieldNames {
  std::vector<std::string>& names;
  void operator()(std::string_view name, const auto&) { names.emplace_back(name); }
};

TEST(OptionTest, DefaultValueIsTheNone) {
  Option<int> made;
  EXPECT_TRUE(made.isNone());
  EXPECT_FALSE(made.isSome());
  EXPECT_FALSE(static_cast<bool>(made));
  EXPECT_EQ(made, Option<int>::None);
  // Reading a None without a check yields the payload type's default, here 0, and does not throw.
  EXPECT_EQ(made.unsafeGet(), 0);
  EXPECT_EQ(made.ToString(), "None");
  EXPECT_EQ(Option<>::None<int>(), made);
}

TEST(OptionTest, NoneMarkerConvertsToTheNoneOfEveryPayload) {
  Option<int> number = None::_;
  Option<std::string> text = None::_;
  Option<ThingRef> thing = None::_;
  EXPECT_EQ(number, Option<int>::None);
  EXPECT_EQ(text, Option<std::string>::None);
  EXPECT_EQ(thing, Option<ThingRef>::None);
  EXPECT_EQ(text.unsafeGet(), "");
}

TEST(OptionTest, SomeOfNullIsASomeHoldingNull) {
  // The three factories all skip the absence check, so a null reference gives a Some whose payload
  // is null and whose text is empty between the brackets.
  const Option<ThingRef> all[] = {Option<ThingRef>::Some(nullptr), Option<>::Some(ThingRef()), Some::a(ThingRef())};
  for (const auto& option : all) {
    EXPECT_TRUE(option.isSome());
    EXPECT_EQ(option.unsafeGet(), nullptr);
    EXPECT_EQ(option.ToString(), "Some()");
    EXPECT_EQ(option, all[0]);
    EXPECT_NE(option, Option<ThingRef>::None);
  }
}

TEST(OptionTest, GuardedFactoryTurnsAbsenceIntoNone) {
  EXPECT_TRUE(Option<>::A(ThingRef()).isNone());
  EXPECT_TRUE(Option<>::A(std::optional<int>()).isNone());
  // Only absence becomes None. Zero and false are ordinary values and must stay inside a Some.
  EXPECT_EQ(Option<>::A(0), Some::a(0));
  EXPECT_EQ(Option<>::A(false), Some::a(false));
  auto thing = std::make_shared<Thing>();
  EXPECT_EQ(Option<>::A(thing).unsafeGet(), thing);

  auto object = std::make_shared<FakeObject>();
  FakeRef ref{object};
  EXPECT_TRUE(Option<>::A(ref).isSome());
  // The reference shares the object, so the same ref that gave a Some above now reads as absent
  // without being changed itself.
  object->destroyed = true;
  EXPECT_TRUE(Option<>::A(ref).isNone());
  EXPECT_TRUE(Option<>::A(FakeRef{}).isNone());
}

TEST(OptionTest, OrKeepsTheFirstSome) {
  auto one = Some::a(1), two = Some::a(2);
  Option<int> none;
  EXPECT_EQ(one | two, one);
  EXPECT_EQ(none | two, two);
  EXPECT_EQ(none | none, none);
  EXPECT_EQ(two | none, two);

  // Counts how often the second operand is built. The conditional form builds it only when the
  // first option is None, whereas the | operator needs both operands up front.
  int evaluated = 0;
  auto second = [&] {
    ++evaluated;
    return two;
  };
  EXPECT_EQ(one ? one : second(), one);  // the short-circuit form
  EXPECT_EQ(evaluated, 0);
  EXPECT_EQ(none ? none : second(), two);
  EXPECT_EQ(evaluated, 1);
}

TEST(OptionTest, EqualityAndHashFollowThePayload) {
  EXPECT_EQ(Some::a(3), Option<>::Some(3));
  EXPECT_EQ(Some::a(3).GetHashCode(), Option<>::Some(3).GetHashCode());
  EXPECT_NE(Some::a(3), Some::a(4));
  // The payload of None is also 0, so only the flag separates the two; the same holds for false on
  // the next line.
  EXPECT_NE(Some::a(0), Option<int>::None);
  EXPECT_NE(Some::a(false), Option<bool>::None);
  EXPECT_EQ(Option<int>::None.GetHashCode(), Option<int>().GetHashCode());

  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Plain float comparison says NaN differs from itself. Options must treat it as equal, or a
  // lookup by such an option could not find its own entry.
  EXPECT_EQ(Some::a(nan), Some::a(nan));
  // The two NaNs may carry different bits, yet they are equal as payloads and therefore have to
  // hash alike.
  EXPECT_EQ(Some::a(nan).GetHashCode(), Some::a(std::nanf("2")).GetHashCode());
  EXPECT_EQ(Some::a(0.0f), Some::a(-0.0f));

  auto a = std::make_shared<Thing>(), b = std::make_shared<Thing>();
  EXPECT_EQ(Some::a(a), Some::a(a));
  EXPECT_NE(Some::a(a), Some::a(b));  // objects without their own equality compare by identity
  EXPECT_EQ(Some::a(std::string("x")), Some::a(std::string("x")));
  EXPECT_EQ(Some::a(Some::a(1)), Some::a(Some::a(1)));
  // The outer options are both Some; the inequality comes from comparing the inner ones.
  EXPECT_NE(Some::a(Some::a(1)), Some::a(Option<int>::None));
}

TEST(OptionTest, PrintsSomeWithThePayloadText) {
  EXPECT_EQ(Some::a(5.2f).ToString(), "Some(5.2)");
  EXPECT_EQ(Some::a(std::string("hi")).ToString(), "Some(hi)");
  EXPECT_EQ(Some::a(true).ToString(), "Some(True)");
  EXPECT_EQ(Some::a(Some::a(-1)).ToString(), "Some(Some(-1))");
  EXPECT_EQ(Support::Text(Some::a(Option<int>::None)), "Some(None)");
}

TEST(OptionTest, ComparerInstanceIsSharedAndUsesTheOptionsEquality) {
  using Comparer = Option<std::string>::IEqualityComparerInstance;
  ASSERT_NE(Comparer::instance, nullptr);
  // A constant handle: no code can replace it, so every reader shares the one comparer.
  static_assert(std::is_const_v<decltype(Comparer::instance)>);
  const Support::IEqualityComparer<Option<std::string>>& comparer = *Comparer::instance;
  auto some = Some::a(std::string("k"));
  EXPECT_TRUE(comparer.Equals(some, Some::a(std::string("k"))));
  EXPECT_FALSE(comparer.Equals(some, Option<std::string>::None));
  EXPECT_EQ(comparer.GetHashCode(some), some.GetHashCode());
}

TEST(OptionTest, StoredFieldsAreThePayloadAndTheFlag) {
  std::vector<std::string> names;
  FieldNames collect{names};
  const auto option = Some::a(1);
  Option<int>::VisitFields(option, collect);
  EXPECT_EQ(names, (std::vector<std::string>{"unsafeGet", "isSome"}));
}

TEST(OptionReadingTest, ValueOutWritesInEveryCase) {
  int value = 7;
  // The earlier 7 must be overwritten with the default 0, so callers cannot read a stale value
  // after a false result.
  EXPECT_FALSE(Option<int>::None.ValueOut(value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(Some::a(5).ValueOut(value));
  EXPECT_EQ(value, 5);

  ThingRef thing = std::make_shared<Thing>();
  // True means the option is a Some, not that the written reference is usable: here it is null.
  EXPECT_TRUE(Some::a(ThingRef()).ValueOut(thing));
  EXPECT_EQ(thing, nullptr);
}

TEST(OptionReadingTest, GetOrElseAndGetOrInvokeReadTheSomeFirst) {
  auto fallback = std::make_shared<Thing>();
  // The fallback replaces a None only. A Some holding null returns that null.
  EXPECT_EQ(Some::a(ThingRef()).GetOrElse(fallback), nullptr);
  EXPECT_EQ(Option<ThingRef>::None.GetOrElse(fallback), fallback);

  int calls = 0;
  auto invoke = [&] {
    ++calls;
    return 9;
  };
  EXPECT_EQ(Some::a(1).GetOrInvoke(invoke), 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Option<int>::None.GetOrInvoke(invoke), 9);
  EXPECT_EQ(calls, 1);
}

TEST(OptionReadingTest, GetOrThrowUsesTheMessageAsItIs) {
  EXPECT_EQ(Some::a(4).GetOrThrow("unused"), 4);
  try {
    // The text contains full stops and must come back unchanged, with nothing added around it.
    Option<int>::None.GetOrThrow("Local ads config could not be parsed. Should not happen.");
    // Reached only if nothing was thrown; without it the test would pass silently in that case.
    FAIL() << "no exception";
  } catch (const Support::Exception& e) {
    EXPECT_EQ(e.Message(), "Local ads config could not be parsed. Should not happen.");
    EXPECT_EQ(e.GetType(), "System.Exception");
  }
}

TEST(OptionReadingTest, AsEnumerableYieldsThePayloadOncePerTraversal) {
  auto some = Some::a(3).AsEnumerable();
  EXPECT_EQ(some.ToVector(), std::vector<int>{3});
  // A second traversal must yield 3 again, so the sequence cannot be used up by the first one.
  EXPECT_EQ(some.ToVector(), std::vector<int>{3});
  EXPECT_TRUE(Option<int>::None.AsEnumerable().ToVector().empty());
}

TEST(OptionFoldTest, FoldRunsOnlyTheCaseAtHand) {
  int noneCalls = 0;
  auto ifNone = [&] {
    ++noneCalls;
    return std::string("none");
  };
  auto ifSome = [](int v) { return "some " + Support::Text(v); };
  EXPECT_EQ(Some::a(2).Fold(ifNone, ifSome), "some 2");
  EXPECT_EQ(noneCalls, 0);
  EXPECT_EQ(Option<int>::None.Fold(ifNone, ifSome), "none");
  EXPECT_EQ(noneCalls, 1);

  // A plain value can stand in for the None callable; it is simply ignored when the option is a
  // Some.
  EXPECT_EQ(Some::a(2).Fold(std::string("none"), ifSome), "some 2");
  EXPECT_EQ(Option<int>::None.Fold(std::string("none"), ifSome), "none");
  EXPECT_EQ(Option<int>::None.Fold(-1, [](int v) { return v * 2; }), -1);
}

TEST(OptionFoldTest, VoidFoldAndIfSomeRunTheMatchingAction) {
  std::vector<std::string> log;
  auto none = [&] { log.push_back("none"); };
  auto some = [&](int v) { log.push_back(Support::Text(v)); };
  Some::a(1).VoidFold(none, some);
  Option<int>::None.VoidFold(none, some);
  Some::a(2).IfSome(some);
  Option<int>::None.IfSome(some);
  // Four calls leave three entries, because IfSome does nothing on a None.
  EXPECT_EQ(log, (std::vector<std::string>{"1", "none", "2"}));
}

TEST(OptionTransformTest, MapAndFlatMap) {
  EXPECT_EQ(Some::a(2).Map([](int v) { return v * 1.5; }), Some::a(3.0));
  EXPECT_EQ(Option<int>::None.Map([](int v) { return v * 1.5; }), Option<double>::None);
  // Map does not check its result for absence, so a callable returning null still gives a Some.
  EXPECT_EQ(Some::a(2).Map([](int) { return ThingRef(); }), Some::a(ThingRef()));
  // This form passes extra data to the callable as a second argument: "x" followed by the text of
  // 2 gives "x2".
  EXPECT_EQ(Some::a(2).Map(std::string("x"), [](int v, const std::string& d) { return d + Support::Text(v); }),
            Some::a(std::string("x2")));

  // Returns an option itself, so FlatMap must not wrap it again: 4 gives Some(2), while the odd 3
  // gives None.
  auto half = [](int v) { return v % 2 == 0 ? Some::a(v / 2) : Option<int>::None; };
  EXPECT_EQ(Some::a(4).FlatMap(half), Some::a(2));
  EXPECT_EQ(Some::a(3).FlatMap(half), Option<int>::None);
  EXPECT_EQ(Option<int>::None.FlatMap(half), Option<int>::None);
  EXPECT_EQ(Some::a(9).FlatMap(3, [](int v, int d) { return Some::a(v / d); }), Some::a(3));

  // None has no payload to hand over, so none of the three calls below may reach the callable.
  int calls = 0;
  auto counted = [&](int v) {
    ++calls;
    return v;
  };
  Option<int>::None.Map(counted);
  Option<int>::None.Map(0, [&](int v, int) { return counted(v); });
  Option<int>::None.FlatMap([&](int v) { return Some::a(counted(v)); });
  EXPECT_EQ(calls, 0);
}

TEST(OptionTransformTest, FilterKeepsOnlyAcceptedSomes) {
  int calls = 0;
  auto even = [&](int v) {
    ++calls;
    return v % 2 == 0;
  };
  EXPECT_EQ(Some::a(4).Filter(even), Some::a(4));
  EXPECT_EQ(Some::a(3).Filter(even), Option<int>::None);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Option<int>::None.Filter(even), Option<int>::None);
  // Still 2 after filtering a None: the predicate is not asked about a missing payload.
  EXPECT_EQ(calls, 2);
}

TEST(OptionCombineTest, ZipNeedsBothSomes) {
  int calls = 0;
  auto zipper = [&](int a, const std::string& b) {
    ++calls;
    return b + Support::Text(a);
  };
  EXPECT_EQ(Some::a(1).Zip(Some::a(std::string("n")), zipper), Some::a(std::string("n1")));
  EXPECT_EQ(Some::a(1).Zip(Option<std::string>::None, zipper), Option<std::string>::None);
  EXPECT_EQ(Option<int>::None.Zip(Some::a(std::string("n")), zipper), Option<std::string>::None);
  // Of the three zips only the first has two Somes, so the callable runs once.
  EXPECT_EQ(calls, 1);
}

TEST(OptionCombineTest, Fold2RunsExactlyOneCallable) {
  struct Case {
    Option<int> a;
    Option<char> b;
    std::string expected;
  };
  // The four rows cover every pairing of Some and None. The None marker converts to either payload
  // type, so the rows need not spell it out.
  const Case cases[] = {
      {Some::a(1), Some::a('x'), "both 1x"},
      {Some::a(1), None::_, "onlyA 1"},
      {None::_, Some::a('x'), "onlyB x"},
      {None::_, None::_, "none"},
  };
  for (const Case& c : cases) {
    // Reset for each row, so that a count of 1 proves that just one of the four callables ran.
    int calls = 0;
    auto result = c.a.Fold2(
        c.b, [&] { return ++calls, std::string("none"); },
        [&](int a, char b) { return ++calls, "both " + Support::Text(a) + std::string(1, b); },
        [&](int a) { return ++calls, "onlyA " + Support::Text(a); },
        [&](char b) { return ++calls, "onlyB " + std::string(1, b); });
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(calls, 1);

    // The second form hands the same data to whichever callable runs. Each appends it last, so the
    // result is the expected text plus "!".
    auto withData = c.a.Fold2(
        c.b, std::string("!"), [](const std::string& d) { return "none" + d; },
        [](int a, char b, const std::string& d) { return "both " + Support::Text(a) + std::string(1, b) + d; },
        [](int a, const std::string& d) { return "onlyA " + Support::Text(a) + d; },
        [](char b, const std::string& d) { return "onlyB " + std::string(1, b) + d; });
    EXPECT_EQ(withData, c.expected + "!");
  }
}

TEST(OptionConvertTest, ToLeftAndToRightCallTheFallbackOnlyForNone) {
  int calls = 0;
  auto text = [&] {
    ++calls;
    return std::string("fallback");
  };
  using Result = Either<int, std::string>;
  // ToLeft puts the payload on the left and the fallback on the right; ToRight does the reverse.
  EXPECT_EQ(Some::a(1).ToLeft(text), Result(1));
  EXPECT_EQ(Option<int>::None.ToLeft(text), Result(std::string("fallback")));
  EXPECT_EQ(Some::a(1).ToRight(text), (Either<std::string, int>(1)));
  EXPECT_EQ(Option<int>::None.ToRight(text), (Either<std::string, int>(std::string("fallback"))));
  // Two of the four conversions start from None, and only those call the fallback.
  EXPECT_EQ(calls, 2);

  auto same = Some::a(5).ToRight([] { return 0; });  // both sides int: the side comes from the option
  EXPECT_TRUE(same.isRight());
  EXPECT_EQ(same.unsafeGetRight(), 5);
}

}  // namespace

namespace {

class OptionEngineObjectTest : public Engine::Testing::WorldTest {};

TEST_F(OptionEngineObjectTest, DestroyedEngineObjectIsNone) {
  Engine::Handle<Engine::GameObject> object = Engine::GameObject::Create("Lamp");
  auto live = Option<>::A(object);
  ASSERT_TRUE(live.isSome());
  EXPECT_EQ(live.unsafeGet().get(), object.get());

  // The handle itself is untouched and still names the object; the next check expects it to read
  // as absent straight away.
  Engine::Object::DestroyImmediate(object.get());
  EXPECT_TRUE(Option<>::A(object).isNone());
  EXPECT_TRUE(Option<>::A(Engine::Handle<Engine::GameObject>()).isNone());
}

}  // namespace
