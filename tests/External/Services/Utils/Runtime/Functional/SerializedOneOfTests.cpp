/*
 * Checks a three-way value stored as a number, `_case`, beside the payload fields `_a`, `_b` and
 * `_c`. The case picks the payload that value() returns, and the other two are blacklisted for
 * validation and reset on invalidation. ChangeVariant moves to the next case and clears the
 * payloads, while OnVariantChange clears them and stays on the case. The scene tests also cover
 * cases given by name, outside the enumeration, or too large for the field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/SerializedOneOf.hpp"
#include "engine/data/JsonUtility.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/Functional/StoredFormsScene.hpp"

namespace {

using namespace Quillon::Services::Functional;
using StoredFormsSamples::StoredFormsSceneTest;
using Names = std::vector<std::string>;
using Value = OneOf<int32_t, std::string, float>;
using Stored = SerializedOneOf<int32_t, std::string, float>;

TEST(SerializedOneOfTests, ReadsAsTheOneOfItWasMadeFrom) {
  EXPECT_EQ(Value(), Stored().value());
  EXPECT_EQ(Value(2.5f), Stored(Value(2.5f)).value());
  EXPECT_EQ(Value(std::string("b")), Stored(std::string("b")).value());
  EXPECT_EQ(Value(3), Stored(3).value());
  Value converted = Stored(1.0f);
  EXPECT_EQ(Value(1.0f), converted);

  using Same = OneOf<int32_t, int32_t, int32_t>;
  using StoredSame = SerializedOneOf<int32_t, int32_t, int32_t>;
  // All three alternatives share one type, so only the case tells C(6) from A(6) or B(6).
  EXPECT_EQ(Same::C(6), StoredSame(Same::C(6)).value());
}

TEST(SerializedOneOfTests, BlacklistsThePayloadsNotInUse) {
  EXPECT_EQ((Names{"_b", "_c"}), Stored(1).BlacklistedValidationFields());
  EXPECT_EQ((Names{"_a", "_c"}), Stored(std::string("b")).BlacklistedValidationFields());
  EXPECT_EQ((Names{"_a", "_b"}), Stored(1.0f).BlacklistedValidationFields());
}

TEST(SerializedOneOfTests, InvalidatingResetsThePayloadsNotInUse) {
  // Case 1 is in use, so "kept" survives while 4 and 2.5 go back to 0 and 0.0.
  auto stored = Engine::JsonUtility::FromJson<Stored>(R"({"_case": 1, "_a": 4, "_b": "kept", "_c": 2.5})");
  IHasOptionalValue& optional = stored;
  EXPECT_FALSE(optional.InvalidateValueIfNeeded());
  EXPECT_EQ(R"({"_case":1,"_a":0,"_b":"kept","_c":0.0})", Engine::JsonUtility::ToJson(stored));
}

TEST(SerializedOneOfTests, ChangingTheVariantCyclesThroughTheAlternativesAndResetsEveryPayload) {
  auto stored = Engine::JsonUtility::FromJson<Stored>(R"({"_case": 0, "_a": 4, "_b": "kept", "_c": 2.5})");
  EXPECT_EQ((Names{"Int32", "String", "Single"}), (Names{stored.nameOfA(), stored.nameOfB(), stored.nameOfC()}));
  EXPECT_TRUE(stored.isA() && !stored.isB() && !stored.isC());
  stored.ChangeVariant();
  EXPECT_EQ(R"({"_case":1,"_a":0,"_b":"","_c":0.0})", Engine::JsonUtility::ToJson(stored));
  EXPECT_TRUE(!stored.isA() && stored.isB() && !stored.isC());
  stored.ChangeVariant();
  EXPECT_TRUE(!stored.isA() && !stored.isB() && stored.isC());
  // The third change wraps round: the case has gone 0, 1, 2 and is 0 again, with the payload still
  // at its default.
  stored.ChangeVariant();
  EXPECT_TRUE(stored.isA());
  EXPECT_EQ(Value(0), stored.value());

  stored = Stored(std::string("b"));
  stored.OnVariantChange();
  EXPECT_EQ(R"({"_case":1,"_a":0,"_b":"","_c":0.0})", Engine::JsonUtility::ToJson(stored));
}

TEST_F(StoredFormsSceneTest, AStoredOneOfLoadsFromASceneFileAndSavesUnderItsFieldNames) {
  auto& holder = Load(R"("oneOf": {"_case": 2, "_a": 0, "_b": "", "_c": 0.25})");
  EXPECT_EQ(Value(0.25f), holder.oneOf.value());

  holder.oneOf = Stored(Value(std::string("changed")));
  // JSON numbers compare by value, so the integer 0 here matches a float `_c` saved as 0.0.
  EXPECT_EQ(nlohmann::json::parse(R"({"_case": 1, "_a": 0, "_b": "changed", "_c": 0})"), Saved(holder)["oneOf"]);
  EXPECT_EQ(Value(std::string("changed")), Load(R"("oneOf": )" + Saved(holder)["oneOf"].dump()).oneOf.value())
      << "what was saved loads back";
}

TEST_F(StoredFormsSceneTest, AStoredCaseAcceptsTheMemberName) {
  // The name "B" stands for the number 1, so value() reads `_b`.
  EXPECT_EQ(Value(std::string("named")), Load(R"("oneOf": {"_case": "B", "_b": "named"})").oneOf.value());
}

TEST_F(StoredFormsSceneTest, AStoredCaseOutsideTheEnumerationIsLoggedAndFailsEveryMatchOnIt) {
  // Announced before Load, so that the error is already expected when the scene is read.
  ExpectConsoleError("The stored case 7 is not a member of Quillon.Services.Functional.OneOf+Case");
  auto& holder = Load(R"("oneOf": {"_case": 7, "_a": 1, "_b": "b", "_c": 1})");
  // Caught by hand because the message, which carries the unmatched number, is checked as well as
  // the type.
  try {
    holder.oneOf.value();
    FAIL() << "no exhaustive-match failure";
  } catch (const Support::ExhaustiveMatchException& e) {
    EXPECT_EQ("Non-exhaustive switch expression failed to match its input. Unmatched value was 7.", e.Message());
  }
  EXPECT_THROW(holder.oneOf.BlacklistedValidationFields(), Support::ExhaustiveMatchException);
  // The three queries simply answer false for an unknown case, whereas value(),
  // BlacklistedValidationFields and ChangeVariant throw.
  EXPECT_FALSE(holder.oneOf.isA() || holder.oneOf.isB() || holder.oneOf.isC());
  EXPECT_THROW(holder.oneOf.ChangeVariant(), Support::ExhaustiveMatchException);
  EXPECT_EQ(7, Saved(holder)["oneOf"]["_case"]) << "the stored data is kept as it is";
  // No payload belongs to case 7, so invalidating resets all three without throwing and leaves the
  // case itself alone.
  holder.oneOf.InvalidateValueIfNeeded();
  EXPECT_EQ(nlohmann::json::parse(R"({"_case": 7, "_a": 0, "_b": "", "_c": 0})"), Saved(holder)["oneOf"])
      << "no payload is in use";
}

TEST_F(StoredFormsSceneTest, AStoredCaseBeyondItsWidthKeepsTheDefaultWithAWarning) {
  // 4294967296 is 2^32, one more than 32 bits can hold. The case therefore keeps its default, the
  // first alternative, and `_a` is read as 3; the warning names the field by its path.
  auto& holder = Load(R"("oneOf": {"_case": 4294967296, "_a": 3})");
  EXPECT_EQ(Value(3), holder.oneOf.value());
  EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Warning, "oneOf._case"));
}

}  // namespace
