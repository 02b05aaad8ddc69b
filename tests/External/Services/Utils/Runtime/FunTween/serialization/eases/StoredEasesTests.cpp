/*
 * Checks how stored eases become callable ones, and how they are named. A stored ease is either
 * simple, given by a numeric code, or complex, given by an object or a component that builds the
 * curve. The result is cached until invalidate is called, and a missing complex ease falls back to
 * linear. Comparing two eases tells whether they are the same built ease, so the caching tests
 * rely on it, while curves are compared by sampling them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/Eases.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexEase_Punch.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexEase_Shake.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/Ease_Punch.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SelectedEase.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SerializedEase.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SerializedEaseV2.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/JsonUtility.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/FunTween/serialization/SerializationScene.hpp"

namespace {

namespace ft = Fablet::engine::Tween::fun_tween;
using namespace ft::serialization::eases;
using SerializationSamples::SerializationSceneTest;

// Adds nothing to its base; it exists to give these tests their own suite name.
class StoredEasesTests : public SerializationSceneTest {};

TEST_F(StoredEasesTests, CodesResolveToTheirStandardEases) {
  struct Case {
    uint16_t code;
    ft::Ease ease;
  };
  // The codes are written as plain numbers, not enum names, because stored data holds the numbers.
  // Renumbering the enum would break that data, and it fails here first.
  for (const Case& c : std::vector<Case>{{0, ft::Eases::linear},
                                         {42, ft::Eases::quintInOut},
                                         {102, ft::Eases::bounceInOut},
                                         {11, ft::Eases::quadOut},
                                         {81, ft::Eases::elasticOut}})
    EXPECT_EQ(c.ease, SimpleSerializedEase_::toEase(static_cast<SimpleSerializedEase>(c.code))) << c.code;
  try {
    SimpleSerializedEase_::toEase(static_cast<SimpleSerializedEase>(13));
    // FAIL returns from the test and does not throw, so the catch below cannot swallow it.
    FAIL() << "13 is no code";
  } catch (const Support::Exception& e) {
    EXPECT_EQ("Unknown ease 13!", e.Message());
  }
}

TEST_F(StoredEasesTests, AStoredEaseResolvesOnceUntilInvalidated) {
  // The stored object names its type and no fields, so the punch keeps its defaults, 10 and 1, as
  // the printed name shows.
  auto stored = Engine::JsonUtility::FromJson<SerializedEaseV2>(
      R"({"_isComplex": true, "_complex": {"$type": "Fablet.engine.Tween.fun_tween.serialization.eases.ComplexEase_Punch"}})");
  ft::Ease first = stored.ease();
  EXPECT_EQ(first, stored.ease());
  EXPECT_FLOAT_EQ(ft::Eases::punch(10, 1)(0.3f), first(0.3f)) << "the default punch";
  EXPECT_EQ("Punch(v: 10, e: 1)", stored.ToString());
  stored.invalidate();
  // The parameters are unchanged, so the curve is the same; the inequality holds because a new
  // ease was built.
  EXPECT_NE(first, stored.ease()) << "rebuilt";
  // The field listed is the one not in use: _simple for a complex ease, _complex for a simple one.
  EXPECT_EQ(std::vector<std::string>{"_simple"}, stored.BlacklistedValidationFields());
  EXPECT_EQ(std::vector<std::string>{"_complex"},
            SerializedEaseV2(SimpleSerializedEase::BackIn).BlacklistedValidationFields());
  EXPECT_EQ("BackIn", SerializedEaseV2(SimpleSerializedEase::BackIn).ToString());
}

// The sampled points agree with t * sin(20 * t * t): sin(5) / 2 at the middle and sin(20), about
// 0.913, at the end. A tween from 0 to 10 with this ease therefore finishes near 9.13, not at 10.
TEST_F(StoredEasesTests, TheDefaultShakeEndsAwayFromOne) {
  ft::Ease shake = ComplexEase_Shake().ease();
  EXPECT_FLOAT_EQ(0, shake(0));
  EXPECT_NEAR(0.913f, shake(1), 0.001f);
  EXPECT_NEAR(0.5f * std::sin(5.0f), shake(0.5f), 1e-5f);
  EXPECT_EQ("Shake(s: 20)", ComplexEase_Shake().easeName());
}

TEST_F(StoredEasesTests, AComplexEaseWithoutItsObjectIsLinearAndNotSet) {
  SerializedEaseV2 missing(std::shared_ptr<SerializedEaseV2::IComplexSerializedEase>{});
  EXPECT_EQ("not set", missing.ToString());
  ExpectConsoleError("Complex ease is not set, using linear.");
  EXPECT_EQ(ft::Eases::linear, missing.ease());

  // The component variant gives the same answers, but this part of the test expects no further
  // console error. It also has to accept complexChanged with no component, and stay complex.
  SerializedEase componentLess(Engine::Handle<ComplexSerializedEase>{});
  EXPECT_EQ("not set", componentLess.ToString());
  EXPECT_EQ(ft::Eases::linear, componentLess.ease());
  componentLess.complexChanged();
  EXPECT_TRUE(componentLess.IsComplex());
}

TEST_F(StoredEasesTests, TheComponentEaseCachesThroughItsComponent) {
  auto* holder = Engine::GameObject::Create("Ease");
  auto* punch = holder->AddComponent<Ease_Punch>();
  punch->_vibrato = 4;
  SerializedEase stored{Engine::Handle<ComplexSerializedEase>(punch)};
  EXPECT_EQ("Punch(v: 4, e: 1)", stored.ToString());
  ft::Ease first = stored.ease();
  EXPECT_EQ(first, punch->ease());
  stored.invalidate();
  // Had only the outer cache been cleared, the component would have handed back the same ease and
  // this check would fail.
  EXPECT_NE(first, stored.ease()) << "the component's cache went too";
  EXPECT_EQ(std::vector<std::string>{"_simple"}, stored.BlacklistedValidationFields());
}

// The limit applies when the curve is built, not to the field: the ease matches a punch of 1000 at
// a sampled point, while the name still prints the stored number.
TEST_F(StoredEasesTests, AStoredVibratoIsBounded) {
  ComplexEase_Punch wild;
  wild._vibrato = 2000000000;
  ExpectConsoleError("Punch vibrato 2000000000 is above 1000, using 1000.");
  EXPECT_FLOAT_EQ(ft::Eases::punch(1000, 1)(0.37f), wild.ease()(0.37f));
  EXPECT_EQ("Punch(v: 2000000000, e: 1)", wild.easeName());
}

// Separately made selections are equal when they hold the same code or the same type, and equal
// ones must share a hash code to work as keys. A code never equals a type here.
TEST_F(StoredEasesTests, SelectedEasesCompareByValue) {
  EXPECT_EQ(SelectedEase(SimpleSerializedEase::QuadIn), SelectedEase(SimpleSerializedEase::QuadIn));
  EXPECT_EQ(SelectedEase(SimpleSerializedEase::QuadIn).GetHashCode(),
            SelectedEase(SimpleSerializedEase::QuadIn).GetHashCode());
  EXPECT_NE(SelectedEase(SimpleSerializedEase::QuadIn), SelectedEase(typeid(ComplexEase_Punch)));
  EXPECT_EQ(SelectedEase(typeid(ComplexEase_Punch)), SelectedEase(typeid(ComplexEase_Punch)));
}

}  // namespace
