/*
 * Checks a two-sided value stored as a flag, `_isRight`, with one payload field for each side. The
 * flag alone decides which payload value() reads, so the other field may hold leftovers until
 * something resets it. InvalidateValueIfNeeded clears the unused payload, OnSideChange clears both
 * and keeps the flag, and ChangeVariant clears both and flips the flag. The last case takes the
 * same form through a scene file and back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/SerializedEither.hpp"
#include "engine/data/JsonUtility.hpp"
#include "tests/External/Services/Utils/Runtime/Functional/StoredFormsScene.hpp"

namespace {

using namespace Quillon::Services::Functional;
using StoredFormsSamples::StoredFormsSceneTest;
using Names = std::vector<std::string>;

TEST(SerializedEitherTests, ReadsAsTheEitherItWasMadeFrom) {
  // The extra parentheses keep the commas between template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((Either<std::string, int32_t>::Left("")), (SerializedEither<std::string, int32_t>().value()))
      << "a new one is a Left of the default";
  EXPECT_EQ((Either<std::string, int32_t>(7)), (SerializedEither<std::string, int32_t>(7).value()));
  EXPECT_EQ((Either<std::string, int32_t>(std::string("no"))),
            (SerializedEither<std::string, int32_t>(std::string("no")).value()));

  Either<std::string, int32_t> right = 3;
  SerializedEither<std::string, int32_t> stored(right);
  Either<std::string, int32_t> converted = stored;
  EXPECT_EQ(right, converted);
  EXPECT_EQ(right, stored.value());

  using Same = Either<int32_t, int32_t>;
  using StoredSame = SerializedEither<int32_t, int32_t>;
  // With int32_t on both sides the payload's type cannot pick a side, so the value has to be made
  // with Left or Right and the flag must survive the wrapping.
  EXPECT_TRUE(StoredSame(Same::Left(4)).value().isLeft()) << "sides of one type";
  EXPECT_EQ(Same::Right(4), StoredSame(Same::Right(4)).value());
}

TEST(SerializedEitherTests, BlacklistsTheSideNotInUse) {
  EXPECT_EQ(Names{"_right"}, (SerializedEither<std::string, int32_t>().BlacklistedValidationFields()));
  EXPECT_EQ(Names{"_left"}, (SerializedEither<std::string, int32_t>(1).BlacklistedValidationFields()));
}

TEST(SerializedEitherTests, InvalidatingResetsOnlyThePayloadOfTheSideNotInUse) {
  struct Case {
    const char* stored;
    const char* invalidated;
  };
  for (auto [stored, invalidated] : {
           // In the first case the flag is false, so "kept" stays and the leftover 5 becomes 0; in
           // the second the flag is true, so 5 stays and "leftover" becomes empty.
           Case{R"({"_isRight":false,"_right":5,"_left":"kept"})", R"({"_isRight":false,"_right":0,"_left":"kept"})"},
           Case{R"({"_isRight":true,"_right":5,"_left":"leftover"})", R"({"_isRight":true,"_right":5,"_left":""})"},
           Case{R"({"_isRight":false,"_right":0,"_left":""})", R"({"_isRight":false,"_right":0,"_left":""})"},
       }) {
    auto either = Engine::JsonUtility::FromJson<SerializedEither<std::string, int32_t>>(stored);
    IHasOptionalValue& optional = either;
    // The result is false even where a payload was reset, so it does not tell a caller that
    // something changed.
    EXPECT_FALSE(optional.InvalidateValueIfNeeded());
    EXPECT_EQ(invalidated, Engine::JsonUtility::ToJson(either)) << stored;
  }
}

TEST(SerializedEitherTests, ChangingTheSideStartsBothPayloadsAgain) {
  SerializedEither<std::string, int32_t> either(std::string("payload"));
  EXPECT_EQ("String", either.nameOfLeft());
  EXPECT_EQ("Int32", either.nameOfRight());
  either.ChangeVariant();
  EXPECT_EQ(R"({"_isRight":true,"_right":0,"_left":""})", Engine::JsonUtility::ToJson(either));
  either = SerializedEither<std::string, int32_t>(5);
  either.ChangeVariant();
  EXPECT_EQ(R"({"_isRight":false,"_right":0,"_left":""})", Engine::JsonUtility::ToJson(either));
  auto kept = Engine::JsonUtility::FromJson<SerializedEither<std::string, int32_t>>(
      R"({"_isRight":false,"_right":5,"_left":"kept"})");
  // Unlike invalidating, this also clears the payload in use: "kept" is lost while the flag stays
  // false.
  kept.OnSideChange();
  EXPECT_EQ(R"({"_isRight":false,"_right":0,"_left":""})", Engine::JsonUtility::ToJson(kept)) << "the side stays";
}

TEST_F(StoredFormsSceneTest, AStoredEitherLoadsFromASceneFileAndSavesUnderItsFieldNames) {
  auto& holder = Load(R"("either": {"_isRight": true, "_right": 12, "_left": ""})");
  EXPECT_EQ((Either<std::string, int32_t>(12)), holder.either.value());

  // The stored form is replaced as a whole: 12 is read as a Right, mapped to 24 and wrapped again.
  holder.either =
      SerializedEither<std::string, int32_t>(holder.either.value().MapRight([](int32_t n) { return n * 2; }));
  EXPECT_EQ(nlohmann::json::parse(R"({"_isRight": true, "_right": 24, "_left": ""})"), Saved(holder)["either"]);

  // A new Left starts with a default `_right`, so the earlier 24 does not linger in the saved
  // fields.
  holder.either = SerializedEither<std::string, int32_t>(Either<std::string, int32_t>(std::string("failed")));
  EXPECT_EQ(nlohmann::json::parse(R"({"_isRight": false, "_right": 0, "_left": "failed"})"), Saved(holder)["either"]);
}

}  // namespace
