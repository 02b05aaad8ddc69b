/*
 * Exercises small support types one by one: UTF-16 indexing over UTF-8 strings, text and type
 * names, exceptions held by reference, parsing, rounding, delegates and events, lazy sequences,
 * and the main-thread check. Mood and Thing exist to feed the enum and naming tests. The tests
 * stand alone, except that the thread check installs a hook that its test has to take out again.
 */
#include <gtest/gtest.h>

#include "support/Delegate.hpp"
#include "support/EnumTraits.hpp"
#include "support/Event.hpp"
#include "support/Exceptions.hpp"
#include "support/Math.hpp"
#include "support/Parse.hpp"
#include "support/Seq.hpp"
#include "support/ToText.hpp"
#include "support/Utf16.hpp"

namespace {

// The gap at 1 gives the parse test a number that names no member.
enum class Mood : int32_t { Happy = 0, Sad = 2 };

}  // namespace

// This has to stand before the first use of Mood's traits, because that use would otherwise
// instantiate the general template.
template <>
struct Support::EnumTraits<Mood> {
  static constexpr std::string_view fullName = "Mood";
  static constexpr std::array<std::pair<Mood, std::string_view>, 2> members{
      {{Mood::Happy, "Happy"}, {Mood::Sad, "Sad"}}};
};

namespace {

struct Thing {
  static constexpr std::string_view typeNamespace = "Toys";
  static constexpr std::string_view typeName = "Thing";
  using typeArguments = std::tuple<int32_t, std::string>;
};

// In code units a is 0, é is 1, the emoji 2 and 3, and z 4. Starting at 3 takes half the emoji,
// and a lone surrogate has no UTF-8 form, so it turns into U+FFFD.
TEST(Utf16Test, CountsAndCutsCodeUnits) {
  const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80z";  // a, é, an emoji (two units), z
  EXPECT_EQ(Support::Utf16::Length(text), 5);
  EXPECT_EQ(Support::Utf16::Substring(text, 1, 1), "\xC3\xA9");
  EXPECT_EQ(Support::Utf16::Substring(text, 2, 2), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Support::Utf16::Substring(text, 3, 2), "\xEF\xBF\xBDz");  // cut inside the pair
  EXPECT_EQ(Support::Utf16::At(text, 4), u'z');
  EXPECT_THROW(Support::Utf16::Substring(text, 4, 2), Support::ArgumentOutOfRangeException);
  EXPECT_EQ(Support::Utf16::Length("\xFF"), 1);  // invalid input reads as U+FFFD
  // Comparing the UTF-8 bytes would order these the other way, since EF is below F0; as code units
  // FFFD is above D83D.
  EXPECT_GT(Support::Utf16::CompareOrdinal("\xEF\xBF\xBD", "\xF0\x9F\x98\x80"), 0);  // U+FFFD > high surrogate
}

TEST(TextTest, EnumsTuplesAndTypeNames) {
  EXPECT_EQ(Support::Text(Mood::Sad), "Sad");
  EXPECT_EQ(Support::Text(static_cast<Mood>(7)), "7");
  EXPECT_EQ(Support::Text(std::make_pair(1, std::string("x"))), "(1, x)");
  EXPECT_EQ(Support::Text(std::make_tuple(true, 2.5f, 3)), "(True, 2.5, 3)");
  EXPECT_EQ(Support::Text(std::shared_ptr<Thing>()), "");
  EXPECT_EQ(Support::Text(std::make_shared<Thing>()), "Toys.Thing<System.Int32,System.String>");
  EXPECT_EQ(Support::TypeName<Thing>::name(), "Thing<Int32,String>");
  EXPECT_EQ(Support::TypeName<bool>::fullName(), "System.Boolean");
  Mood mood{};
  EXPECT_TRUE(Support::TryParseEnum("Sad", mood));
  EXPECT_EQ(mood, Mood::Sad);
  EXPECT_TRUE(Support::TryParseEnum("2", mood));
  // A failed parse does not leave the old value: mood held Sad and is now the zero value, Happy.
  EXPECT_FALSE(Support::TryParseEnum("1", mood));
  EXPECT_EQ(mood, Mood::Happy);
}

TEST(ExceptionTest, TextFormsAndIdentity) {
  auto inner = Support::ExceptionRef::Make<Support::InvalidOperationException>("inner");
  Support::ArgumentException outer("bad", "count", inner);
  EXPECT_EQ(outer.ToString(),
            "System.ArgumentException: bad (Parameter 'count') ---> System.InvalidOperationException: inner");
  EXPECT_EQ(outer.Message(), "bad");
  EXPECT_EQ(Support::NullReferenceException().Message(), "Object reference not set to an instance of an object.");
  EXPECT_EQ(Support::ExhaustiveMatchException("3").Message(),
            "Non-exhaustive switch expression failed to match its input. Unmatched value was 3.");

  // Refs are equal when they hold the same object; a second exception with the same type and
  // message is still different.
  Support::ExceptionRef copy = inner;
  EXPECT_EQ(copy, inner);
  EXPECT_NE(inner, Support::ExceptionRef::Make<Support::InvalidOperationException>("inner"));
  try {
    copy.Throw();
  } catch (const Support::InvalidOperationException& e) {
    EXPECT_EQ(&e, inner.get());  // the same object comes back
  }
  EXPECT_EQ(Support::Text(Support::ExceptionRef()), "");
}

TEST(ParseTest, PlainNumberParse) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  for (const Case& c : {Case{" 42 ", true, 42}, Case{"+7", true, 7}, Case{"-2147483648", true, INT32_MIN},
                        Case{"2147483648", false, 0}, Case{"4x", false, 0}, Case{"", false, 0},
                        Case{"--1", false, 0}, Case{"- 1", false, 0}}) {
    // A start value no row expects shows that a failed parse writes 0.
    int32_t value = -99;
    EXPECT_EQ(Support::TryParseInt32(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  double d = 0;
  EXPECT_TRUE(Support::TryParseDouble(" 1.5e3", d));
  EXPECT_EQ(d, 1500.0);
  EXPECT_TRUE(Support::TryParseDouble("1e999", d));
  EXPECT_TRUE(std::isinf(d));
  EXPECT_FALSE(Support::TryParseDouble("1.5.", d));
}

// Converting NaN or an out-of-range double with a plain cast is undefined in C++, so these cases
// pin 0 and the nearest limit instead.
TEST(MathTest, RoundsHalfToEvenAndTruncatesSaturating) {
  EXPECT_EQ(Support::Math::Round(2.5), 2.0);
  EXPECT_EQ(Support::Math::Round(3.5), 4.0);
  EXPECT_EQ(Support::Math::RoundAwayFromZero(2.5), 3.0);
  EXPECT_EQ(Support::Math::TruncToInt32(-2.9), -2);
  EXPECT_EQ(Support::Math::TruncToInt32(NAN), 0);
  EXPECT_EQ(Support::Math::TruncToInt32(1e20), INT32_MAX);
  EXPECT_EQ(Support::Math::TruncToInt32(-INFINITY), INT32_MIN);
  EXPECT_EQ(Support::Math::TruncToUInt32(-1.0), 0u);
}

// Invoke walks the handlers as they stood when it began. In the first call b drops the last a and
// appends it again, which leaves a, b, a; without the snapshot the list would change under the
// loop.
TEST(EventTest, SnapshotsHandlersAndRemovesTheLastEqualOne) {
  Support::Event<int> event;
  std::string log;
  Support::Delegate<void(int)> a = [&](int v) { log += "a" + std::to_string(v); };
  Support::Delegate<void(int)> b;
  b = [&](int v) {
    log += "b" + std::to_string(v);
    event.Remove(a);  // still runs in this call
    event.Add(a);     // runs from the next call on
  };
  event.Add(a);
  event.Add(b);
  event.Add(a);
  event.Invoke(1);
  EXPECT_EQ(log, "a1b1a1");
  log.clear();
  event.Invoke(2);  // registrations are now a, b, a
  EXPECT_EQ(log, "a2b2a2");
  EXPECT_EQ(event.Count(), 3);
  Support::Delegate<void(int)> copy = a;
  EXPECT_EQ(copy, a);
  EXPECT_NE(Support::Delegate<void(int)>([](int) {}), Support::Delegate<void(int)>([](int) {}));
  EXPECT_THROW(Support::Delegate<void(int)>()(1), Support::NullReferenceException);
  // A lambda converts to a plain function pointer only if it captures nothing, so a has none and
  // twice has one.
  EXPECT_EQ(a.plain(), nullptr);  // captures
  Support::Delegate<int(int)> twice = [](int v) { return 2 * v; };
  ASSERT_NE(twice.plain(), nullptr);
  EXPECT_EQ(twice.plain()(4), twice(4));
  EXPECT_EQ(Support::Delegate<int(int)>().plain(), nullptr);
}

TEST(SeqTest, EachTraversalRunsTheWorkAgain) {
  int runs = 0;
  Support::Seq<int> seq([&runs] {
    ++runs;
    // The outer function runs once per traversal and returns a fresh cursor whose i starts at 0;
    // nullopt ends it. That is why both ToVector calls give three values and runs ends at 2.
    return Support::Seq<int>::Cursor([i = 0]() mutable { return i < 3 ? std::optional<int>(i++) : std::nullopt; });
  });
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(seq.ToVector(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(seq.ToVector().size(), 3u);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(Support::Seq<int>().ToVector().empty());
}

}  // namespace

#include "support/MainThread.hpp"

namespace {

TEST(MainThreadTest, ChecksThroughTheInstalledHook) {
  EXPECT_TRUE(Support::IsOnMainThread());  // nothing installed: every thread passes
  Support::SetMainThreadCheck([] { return false; });
  EXPECT_FALSE(Support::IsOnMainThread());
  EXPECT_DEATH(Support::MainThreadViolation("here.cpp", 3), "here.cpp:3: main-thread state touched");
  // The hook outlasts the test, so leaving it installed would make later checks in this process
  // answer false.
  Support::SetMainThreadCheck(nullptr);
}

}  // namespace
