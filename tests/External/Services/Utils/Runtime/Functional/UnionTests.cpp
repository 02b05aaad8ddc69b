/*
 * Checks a tagged union with two cases, a text at index 0 and a shared pointer at index 1. The
 * index given to Of fixes the case, and reading, folding, comparing, hashing and printing all
 * depend on it. Asking for the other case gives an empty answer instead of an error.
 */
#include "External/Services/Utils/Runtime/Functional/Union.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "support/Equality.hpp"

namespace {

using Quillon::Services::Functional::Option;
namespace Some = Quillon::Services::Functional::Some;

struct Body {
  static constexpr std::string_view typeName = "Body";
  std::string ToString() const { return "body"; }
};
using BodyRef = std::shared_ptr<Body>;

enum class MovableCase : int32_t { UnsafeGetTransform = 0, Body2D = 1 };

}  // namespace

// A template can be specialised only in a namespace that encloses it, so the unnamed namespace is
// closed before this and reopened after it.
template <>
struct Support::EnumTraits<MovableCase> {
  static constexpr std::string_view fullName = "Movable+Case";
  static constexpr std::array<std::pair<MovableCase, std::string_view>, 2> members{
      {{MovableCase::UnsafeGetTransform, "UnsafeGetTransform"}, {MovableCase::Body2D, "Body2D"}}};
};

namespace {

using Movable = TamoAnalyzer::Union<MovableCase, std::string, BodyRef>;

TEST(UnionTest, EachCaseHoldsOnlyItsField) {
  auto transform = Movable::Of<0>("root/arm");
  EXPECT_EQ(transform._case(), MovableCase::UnsafeGetTransform);
  EXPECT_EQ(transform.As<0>(), Some::a(std::string("root/arm")));
  EXPECT_EQ(transform.As<1>(), Option<BodyRef>::None);
  // Get answers for the case that is not held with an empty pointer, where As answers None; a null
  // from Get therefore does not tell which case is held.
  EXPECT_EQ(transform.Get<1>(), nullptr);

  auto body = Movable::Of<1>(nullptr);
  EXPECT_EQ(body._case(), MovableCase::Body2D);
  EXPECT_EQ(body.As<1>(), Some::a(BodyRef()));  // no null test
  EXPECT_EQ(body.As<0>(), Option<std::string>::None);
}

TEST(UnionTest, FoldCallsTheHeldCaseWithTheData) {
  auto onTransform = [](int data, const std::string& path) { return path + "#" + std::to_string(data); };
  auto onBody = [](int data, const BodyRef& b) { return std::string(b ? "body#" : "none#") + std::to_string(data); };
  EXPECT_EQ(Movable::Of<0>("arm").Fold(7, onTransform, onBody), "arm#7");
  EXPECT_EQ(Movable::Of<1>(std::make_shared<Body>()).Fold(8, onTransform, onBody), "body#8");
}

TEST(UnionTest, EqualityHashAndTextFollowTheHeldCase) {
  auto body = std::make_shared<Body>();
  EXPECT_EQ(Movable::Of<1>(body), Movable::Of<1>(body));
  EXPECT_NE(Movable::Of<1>(body), Movable::Of<1>(std::make_shared<Body>()));
  // Both fields are empty, so only the case can make these unequal.
  EXPECT_NE(Movable::Of<0>(""), Movable::Of<1>(nullptr));
  EXPECT_EQ(Movable::Of<0>("a"), Movable::Of<0>("a"));

  auto text = static_cast<uint32_t>(Support::Hash(std::string("a")));
  EXPECT_EQ(Movable::Of<0>("a").GetHashCode(), static_cast<int32_t>(0u * 397u ^ text));
  // The case number is multiplied by 397 and XORed with the field's hash: 1 * 397 ^ 0 = 397 for a
  // null pointer.
  EXPECT_EQ(Movable::Of<1>(nullptr).GetHashCode(), 397);

  EXPECT_EQ(Movable::Of<0>("root").ToString("MovableAbstraction"), "MovableAbstraction(UnsafeGetTransform, root)");
  EXPECT_EQ(Movable::Of<1>(body).ToString("MovableAbstraction"), "MovableAbstraction(Body2D, body)");
  EXPECT_EQ(Movable::Of<1>(nullptr).ToString("MovableAbstraction"), "MovableAbstraction(Body2D, )");
}

}  // namespace
