/*
 * Checks a value that holds a left part, a right part or both, whether built directly, combined
 * from optional parts or loaded from JSON. Many checks compare the printed text, since a form such
 * as Both(1, r) shows the case and the parts together. The stored form keeps both fields next to a
 * separate case, and the case decides which of them count. Two tests load that form through a
 * scene fixture and one reads it as plain JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include "External/Services/Utils/Runtime/Functional/Ior.hpp"
#include "engine/data/JsonUtility.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/Functional/StoredFormsScene.hpp"

namespace {

using namespace Quillon::Services::Functional;
using StoredFormsSamples::StoredFormsSceneTest;
using Value = Ior<int32_t, std::string>;
using Case = Ior<>::Case;

TEST(IorTests, ADefaultValueIsALeftOfTheDefault) {
  Value value;
  EXPECT_EQ(Case::Left, value.case_());
  EXPECT_EQ("Left(0)", value.ToString());
}

TEST(IorTests, PrintsThePartsItHolds) {
  EXPECT_EQ("Left(1)", Value(1).ToString());
  EXPECT_EQ("Right(r)", Value(std::string("r")).ToString());
  // With two parts of the same type a bare number could mean either one, so the named factories
  // say which is meant.
  EXPECT_EQ("Both(1, 2)", (Ior<int32_t, int32_t>::Both(1, 2).ToString()));
  EXPECT_EQ("Right(2)", (Ior<int32_t, int32_t>::Right(2).ToString()));
}

TEST(IorTests, ReadsEachPartAloneOrWheneverPresent) {
  Value both(1, "two");
  EXPECT_EQ(Case::Both, both.case_());
  // Left and Right answer whenever their part is present, OnlyLeft and OnlyRight only when it
  // stands alone. For a Both the first pair therefore gives values and the second pair None.
  EXPECT_EQ(Option<>::Some(1), both.Left());
  EXPECT_TRUE(both.OnlyLeft().isNone());
  EXPECT_EQ(Option<>::Some(std::string("two")), both.Right());
  EXPECT_TRUE(both.OnlyRight().isNone());

  Value left(1);
  EXPECT_EQ(Option<>::Some(1), left.OnlyLeft());
  EXPECT_TRUE(left.Right().isNone());
  Value right(std::string("r"));
  EXPECT_EQ(Option<>::Some(std::string("r")), right.OnlyRight());
  EXPECT_TRUE(right.Left().isNone());
}

TEST(IorTests, FoldAndMapsCallOnlyTheCallableOfThePartAtHand) {
  auto fold = [](const Value& ior) {
    return ior.FoldLeft([](int32_t l) { return "l" + std::to_string(l); },
                        [](const std::string& r) { return "r" + r; });
  };
  EXPECT_EQ("l1", fold(Value(1, "x"))) << "a Both folds its left part";
  EXPECT_EQ("rx", fold(Value(std::string("x"))));

  int calls = 0;
  auto twice = [&](int32_t l) {
    ++calls;
    // Returns a double, so the left type changes from int to double; the 2.0 made from 1 prints as
    // 2.
    return l * 2.0;
  };
  EXPECT_EQ("Right(x)", Value(std::string("x")).MapLeft(twice).ToString());
  EXPECT_EQ(0, calls);
  EXPECT_EQ("Both(2, x)", Value(1, "x").MapLeft(twice).ToString());
  auto exclaim = [&](const std::string& r) {
    ++calls;
    return r + "!";
  };
  EXPECT_EQ("Left(3)", Value(3).MapRight(exclaim).ToString());
  // Still 1, counted for the Both above: mapping the right part of a Left does not call the
  // callable.
  EXPECT_EQ(1, calls);
  EXPECT_EQ("Right(x!)", Value(std::string("x")).MapRight(exclaim).ToString());
}

TEST(IorTests, FlatMapLeftFollowsItsTable) {
  // Halves an even number and drops an odd one: 4 gives Some(2) and 3 gives None.
  auto keepEven = [](int32_t l) { return l % 2 == 0 ? Option<>::Some(l / 2) : Option<int32_t>::None; };
  struct Row {
    Value ior;
    std::string expected;
  };
  // Dropping the left part of a lone Left leaves nothing, hence None. In Both(3, r) the right part
  // remains, so the result shrinks to Right(r).
  for (const auto& [ior, expected] : {
           Row{Value(4), "Some(Left(2))"},
           Row{Value(3), "None"},
           Row{Value(std::string("r")), "Some(Right(r))"},
           Row{Value(4, "r"), "Some(Both(2, r))"},
           Row{Value(3, "r"), "Some(Right(r))"},
       })
    EXPECT_EQ(expected, ior.FlatMapLeft(keepEven).ToString()) << ior.ToString();
}

TEST(IorTests, CombinesOptionalParts) {
  auto some1 = Option<>::Some(1);
  auto someR = Option<>::Some(std::string("r"));
  auto none1 = Option<int32_t>::None;
  auto noneR = Option<std::string>::None;
  EXPECT_EQ("Some(Both(1, r))", Ior<>::A(some1, someR).ToString());
  EXPECT_EQ("Some(Left(1))", Ior<>::A(some1, noneR).ToString());
  EXPECT_EQ("Some(Right(r))", Ior<>::A(none1, someR).ToString());
  EXPECT_EQ("None", Ior<>::A(none1, noneR).ToString());
  // With one part given plainly the result cannot be empty, so these overloads return the value
  // itself, and the text has no Some around it.
  EXPECT_EQ("Both(1, r)", Ior<>::A(some1, std::string("r")).ToString());
  EXPECT_EQ("Right(r)", Ior<>::A(none1, std::string("r")).ToString());
  EXPECT_EQ("Both(1, r)", Ior<>::A(1, someR).ToString());
  EXPECT_EQ("Left(1)", Ior<>::A(1, noneR).ToString());
}

TEST_F(StoredFormsSceneTest, AStoredIorLoadsFromASceneFileAndSavesUnderItsFieldNames) {
  // Case 2 is Both. The field names and case numbers are the stored format, so renaming a field or
  // reordering the cases would break data already saved.
  auto& holder = Load(R"("ior": {"__left": 5, "__right": "five", "__case": 2})");
  EXPECT_EQ("Both(5, five)", holder.ior.ToString());

  holder.ior = holder.ior.MapLeft([](int32_t l) { return l + 1; });
  // Both sides are compared as parsed JSON, so spacing and key order do not matter.
  EXPECT_EQ(nlohmann::json::parse(R"({"__left": 6, "__right": "five", "__case": 2})"), Saved(holder)["ior"]);
}

TEST_F(StoredFormsSceneTest, AStoredIorCaseOutsideTheEnumerationFailsTheMatchesOnIt) {
  ExpectConsoleError("The stored case 3 is not a member of Quillon.Services.Functional.Ior+Case");
  // Loading still yields a value that carries the bad case; the exceptions come when a method has
  // to choose by that case.
  const Value& ior = Load(R"("ior": {"__left": 5, "__right": "five", "__case": 3})").ior;
  EXPECT_THROW(ior.ToString(), Support::ExhaustiveMatchException);
  EXPECT_THROW(ior.Left(), Support::ExhaustiveMatchException);
  EXPECT_THROW(ior.Right(), Support::ExhaustiveMatchException);
  EXPECT_THROW(ior.FoldLeft([](int32_t) { return 0; }, [](const std::string&) { return 1; }),
               Support::ExhaustiveMatchException);
  EXPECT_THROW(ior.MapLeft([](int32_t l) { return l; }), Support::ExhaustiveMatchException);
  EXPECT_THROW(ior.MapRight([](const std::string& r) { return r; }), Support::ExhaustiveMatchException);
  EXPECT_THROW(ior.FlatMapLeft([](int32_t l) { return Option<>::Some(l); }), Support::ExhaustiveMatchException);
  // These two ask only whether the case is the one they want, so an unknown case gives None and
  // does not throw.
  EXPECT_TRUE(ior.OnlyLeft().isNone());
  EXPECT_TRUE(ior.OnlyRight().isNone());
}

TEST(IorTests, ReadsTheStoredFieldsAsARecord) {
  // The case is accepted by name here but written back as its number, 1. The left field does not
  // show in the text of a Right, yet its 1 is kept and saved again.
  auto ior = Engine::JsonUtility::FromJson<Value>(R"({"__left": 1, "__right": "r", "__case": "Right"})");
  EXPECT_EQ("Right(r)", ior.ToString());
  EXPECT_EQ(R"({"__left":1,"__right":"r","__case":1})", Engine::JsonUtility::ToJson(ior));
}

}  // namespace
