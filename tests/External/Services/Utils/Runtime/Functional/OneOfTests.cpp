/*
 * Exercises a value that holds one of three alternatives and remembers which one. The selected
 * alternative decides what the As accessors, the folds and the text give, while the unselected
 * payloads stay at their defaults. Equality and hashing take in the alternative as well as the
 * payloads, so equal contents in different alternatives stay distinct.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "External/Services/Utils/Runtime/Functional/OneOf.hpp"
#include "support/Equality.hpp"
#include "support/ToText.hpp"

namespace {

using namespace Quillon::Services::Functional;
using Value = OneOf<int32_t, std::string, float>;

// The leading letter of the result names the callable that ran, so one string shows both the
// branch and its payload.
std::string WhichFold(const Value& value) {
  return value.Fold([](int32_t a) { return "a" + std::to_string(a); }, [](const std::string& b) { return "b" + b; },
                    [](float) { return std::string("c"); });
}

TEST(OneOfTests, ADefaultValueIsTheFirstAlternativeWithItsDefault) {
  Value value;
  EXPECT_TRUE(value.IsA());
  EXPECT_EQ(Option<>::Some(0), value.AsA());
  EXPECT_EQ("A(0)", value.ToString());
  EXPECT_EQ(OneOf<>::Case::A, value.which());
}

TEST(OneOfTests, HoldsExactlyTheAlternativeItWasMadeFrom) {
  Value b = std::string("text");
  EXPECT_TRUE(b.IsB());
  EXPECT_FALSE(b.IsA());
  EXPECT_FALSE(b.IsC());
  EXPECT_EQ(Option<>::Some(std::string("text")), b.AsB());
  EXPECT_TRUE(b.AsA().isNone());
  EXPECT_TRUE(b.AsC().isNone());
  EXPECT_EQ("btext", WhichFold(b)) << "only ifB runs";
  EXPECT_EQ(0, b.unsafeGetA()) << "the payloads not selected keep their defaults";
  EXPECT_EQ(0.0f, b.unsafeGetC());

  Value c = 1.5f;
  EXPECT_EQ("C(1.5)", c.ToString());
  EXPECT_EQ("c", WhichFold(c));
  EXPECT_EQ("B()", Value(std::string()).ToString());

  std::string visited;
  Value(3).VoidFold([&](int32_t a) { visited = "a" + std::to_string(a); }, [&](const std::string&) { visited = "b"; },
                    [&](float) { visited = "c"; });
  EXPECT_EQ("a3", visited);
}

TEST(OneOfTests, AlternativesOfTheSameTypeAreToldApartByTheirFactories) {
  using Same = OneOf<int32_t, int32_t, int32_t>;
  // With three identical types the argument alone cannot pick an alternative, so the named
  // factories have to.
  EXPECT_TRUE(Same::B(4).IsB());
  EXPECT_EQ(Option<>::Some(4), Same::C(4).AsC());
  EXPECT_FALSE(Same::A(4) == Same::B(4)) << "the same payload in different alternatives";
  EXPECT_EQ("B(4)", Same::B(4).ToString());
}

TEST(OneOfTests, EqualValuesHashAlikeByTheRecordRuleAndTheAlternative) {
  EXPECT_TRUE(Value(std::string("x")) == Value(std::string("x")));
  EXPECT_FALSE(Value(std::string("x")) == Value(std::string("y")));
  // Both values have payloads 0, empty text and 0.0; they differ only in the alternative selected.
  EXPECT_FALSE(Value(0) == Value(0.0f));
  EXPECT_EQ(Value(std::string("x")).GetHashCode(), Value(std::string("x")).GetHashCode());

  // h = 6749 ^ H(a); h = h * 397 ^ H(b); h = h * 397 ^ H(c); h = h * 397 ^ which.
  auto hash = [](uint32_t a, uint32_t b, uint32_t c, uint32_t which) {
    // Unsigned arithmetic wraps on overflow by definition, whereas signed overflow would be
    // undefined; the sign is restored only at the end.
    uint32_t h = 6749u ^ a;
    h = (h * 397u) ^ b;
    h = (h * 397u) ^ c;
    return static_cast<int32_t>((h * 397u) ^ which);
  };
  using Same = OneOf<int32_t, int32_t, int32_t>;
  // An int contributes itself and an unselected payload contributes 0, so B(9) feeds in 0, 9, 0
  // and alternative number 1.
  EXPECT_EQ(hash(0, 9, 0, 1), Same::B(9).GetHashCode());
  // Here the first step is 6749 ^ 7 = 6746, and the alternative number is 0.
  EXPECT_EQ(hash(7, 0, 0, 0), Same::A(7).GetHashCode());
  auto text = static_cast<uint32_t>(Support::Hash(std::string("x")));
  EXPECT_EQ(hash(0, text, 0, 1), Value(std::string("x")).GetHashCode());

  using Refs = OneOf<std::shared_ptr<int>, int32_t, int32_t>;
  EXPECT_TRUE(Refs(std::shared_ptr<int>()) == Refs(std::shared_ptr<int>())) << "two absent references are equal";
  EXPECT_FALSE(Refs(std::shared_ptr<int>()) == Refs::A(std::make_shared<int>(1)));
}

}  // namespace
