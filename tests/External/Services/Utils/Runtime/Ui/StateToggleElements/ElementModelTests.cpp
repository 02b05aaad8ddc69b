/*
 * Checks the behaviour that the elements share, whatever property they write: keeping one stored
 * value per state index, capturing the start of a blend, clamping, failing on a bad index or a
 * missing target, and saving under a type name. Most tests load one simple element, often the
 * alpha of a canvas group, and call it directly. A blend runs from the captured start to the value
 * at the given index; the start stays fixed until RegisterTransitionStart is called again.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ColorElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/SpriteElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/TransformElements.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/Ui/StateToggleElements/ElementsTest.hpp"

namespace StateToggleElementsTests {
namespace {

using namespace Quillon::Services::Utils::StateToggleElement;
using Engine::Color;
using Engine::Vector3;
using States = std::vector<std::pair<std::string, int32_t>>;

constexpr std::string_view kGroup = R"({"id": 1, "name": "Panel", "components": [
    {"id": 2, "type": "CanvasGroup", "fields": {"m_Alpha": 1}}]})";
constexpr std::string_view kBox = R"({"id": 1, "name": "Box", "transform": {"id": 2}})";

// An alpha element over the panel's group holding these values.
std::string AlphaElement(const std::string& values) {
  // Takes the list of stored values as JSON text, each in the form {"_value": number}, so a test
  // chooses how many there are.
  return R"([{"$type": "StateToggleElement.GroupFadeAlpha", "_target": {"ref": 2}, "_values": [)" + values + "]}]";
}

std::vector<float> ValuesOf(const GroupFadeAlpha& element) {
  std::vector<float> values;
  for (const auto& wrapper : element.StoredValues()) values.push_back(wrapper.value());
  return values;
}
std::vector<std::string> LabelsOf(const GroupFadeAlpha& element) {
  std::vector<std::string> labels;
  for (const auto& wrapper : element.StoredValues()) labels.push_back(wrapper.DisplayName);
  return labels;
}

TEST_F(ElementsTest, SetValuesCountKeepsOneValuePerIndexWithoutMovingAny) {
  struct Case {
    std::string values;
    States states;
    std::vector<float> kept;
    std::vector<std::string> labels;
  };
  const std::vector<Case> cases = {
      {R"({"_value": 0.1}, {"_value": 0.2}, {"_value": 0.3}, {"_value": 0.4}, {"_value": 0.5})",
       {{"A", 0}, {"B", 1}, {"C", 2}}, {0.1f, 0.2f, 0.3f}, {"A", "B", "C"}},
      {R"({"_value": 0.1}, {"_value": 0.2})", {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}}, {0.1f, 0.2f, 0, 0},
       {"A", "B", "C", "D"}},
      {R"({"_value": 0.1}, {"_value": 0.2}, {"_value": 0.3})", {{"Off", 0}, {"On", 2}}, {0.1f, 0.2f, 0.3f},
       {"Off", "???", "On"}},
      {R"({"_value": 0.1})", {{"Yes", 1}, {"No", 0}}, {0.1f, 0}, {"No", "Yes"}},
  };
  // This loop reads only the element and does not look the panel up by name, so the cases need no
  // clean-up between them.
  for (const auto& c : cases) {
    Load(AlphaElement(c.values), kGroup);
    auto& element = Element<GroupFadeAlpha>();
    element.SetValuesCount(c.states);
    EXPECT_EQ(c.kept, ValuesOf(element)) << c.values;
    EXPECT_EQ(c.labels, LabelsOf(element)) << c.values;
  }
}

// An empty list is refused before anything is cut, so the stored values survive the failed call. A
// negative index raises a different exception.
TEST_F(ElementsTest, SetValuesCountFailsOnAnEmptyStateListAndKeepsTheValues) {
  Load(AlphaElement(R"({"_value": 0.1}, {"_value": 0.2})"), kGroup);
  auto& element = Element<GroupFadeAlpha>();
  EXPECT_THROW(element.SetValuesCount({}), Support::InvalidOperationException);
  EXPECT_EQ((std::vector<float>{0.1f, 0.2f}), ValuesOf(element));
  EXPECT_THROW(element.SetValuesCount({{"Minus", -1}}), Support::ArgumentOutOfRangeException);
}

TEST_F(ElementsTest, ABlendRunsFromTheCapturedStartToTheDestinationsValue) {
  Load(R"([{"$type": "StateToggleElement.LocalScale", "_target": {"ref": 2},
           "_values": [{"_value": {"x": 2, "y": 2, "z": 2}}, {"_value": {"x": 3, "y": 3, "z": 3}}]}])",
       kBox);
  auto* box = Engine::GameObject::Find("Box")->transform();
  auto& scale = Element<LocalScale>();
  scale.RegisterTransitionStart();
  // Moving the box after the capture shows that the blend ignores the target's present state:
  // percentage 0 writes back 1, not 9.
  box->set_localScale(Vector3(9, 9, 9));
  scale.Update(0, 0);
  EXPECT_EQ(Vector3(1, 1, 1), box->localScale());
  scale.Update(0.5f, 0);
  EXPECT_EQ(Vector3(1.5f, 1.5f, 1.5f), box->localScale());
  // Percentages above 1 are clamped, so the scale stops at 2 and does not overshoot to 2.3.
  scale.Update(1.3f, 0);
  EXPECT_EQ(Vector3(2, 2, 2), box->localScale());
  // The second blend starts where the first one ended: halfway from 2 to 3 is 2.5.
  scale.RegisterTransitionStart();
  scale.Update(0.5f, 1);
  EXPECT_EQ(Vector3(2.5f, 2.5f, 2.5f), box->localScale());
}

TEST_F(ElementsTest, WithoutATransitionStartTheFirstUpdateCapturesTheStart) {
  Load(R"([{"$type": "StateToggleElement.LocalScale", "_target": {"ref": 2},
           "_values": [{"_value": {"x": 2, "y": 2, "z": 2}}]}])",
       kBox);
  auto* box = Engine::GameObject::Find("Box")->transform();
  box->set_localScale(Vector3(4, 4, 4));
  auto& scale = Element<LocalScale>();
  scale.Update(0.5f, 0);
  EXPECT_EQ(Vector3(3, 3, 3), box->localScale());
  // Still measured from the captured 4, so a quarter of the way to 2 is 3.5. Starting again from
  // the 3 just written would give 2.75.
  scale.Update(0.25f, 0);
  EXPECT_EQ(Vector3(3.5f, 3.5f, 3.5f), box->localScale());
  scale.Update(1, 0);
  EXPECT_EQ(Vector3(2, 2, 2), box->localScale());
}

// Two values allow the indexes 0 and 1. The index is checked before the start is captured and
// before the target is written, so a failed call leaves no trace.
TEST_F(ElementsTest, AnIndexWithoutAValueFailsBeforeAnythingIsWritten) {
  Load(AlphaElement(R"({"_value": 0.1}, {"_value": 0.2})"), kGroup);
  auto* group = Engine::GameObject::Find("Panel")->GetComponent<Engine::CanvasGroup>();
  group->alpha = 0.7f;
  auto& alpha = Element<GroupFadeAlpha>();
  EXPECT_THROW(alpha.Update(1, 2), Support::ArgumentOutOfRangeException);
  EXPECT_THROW(alpha.Update(1, -1), Support::ArgumentOutOfRangeException);
  EXPECT_EQ(0.7f, group->alpha);
  group->alpha = 0.5f;
  alpha.Update(0.5f, 0);  // the start is captured now, not by the failed updates
  // Halfway from 0.5 to 0.1 is 0.3; a start of 0.7 left over from the failed calls would give 0.4.
  EXPECT_FLOAT_EQ(0.3f, group->alpha);
}

// A target that was never set and one destroyed later behave alike: reading gives the zero value
// of the type, writing throws.
TEST_F(ElementsTest, AMissingTargetReadsAsTheDefaultAndCannotBeWritten) {
  Load(R"([{"$type": "StateToggleElement.GraphicColor", "_values": [{"_value": {"r": 1, "g": 1, "b": 1, "a": 1}}]},
           {"$type": "StateToggleElement.GroupFadeAlpha", "_target": {"ref": 2}, "_values": [{"_value": 0.5}]}])",
       kGroup);
  auto& color = Element<GraphicColor>();
  EXPECT_EQ(Color(0, 0, 0, 0), color.Current());
  EXPECT_EQ(nullptr, color.MaybeGetObjectTarget());
  EXPECT_THROW(color.Update(1, 0), Support::MissingReferenceException);

  auto& alpha = Element<GroupFadeAlpha>(1);
  EXPECT_EQ(1.0f, alpha.Current());
  Engine::Object::DestroyImmediate(Engine::GameObject::Find("Panel")->GetComponent<Engine::CanvasGroup>());
  EXPECT_EQ(0.0f, alpha.Current());
  EXPECT_THROW(alpha.Update(1, 0), Support::MissingReferenceException);
}

// A value that is not blended switches once the percentage is strictly greater than 0.01. At
// exactly 0.01 the start value 1 is still written; at 0.0101 the destination's 3 appears in full.
TEST_F(ElementsTest, ASwitchingElementChangesJustAfterTheBlendHasBegun) {
  Load(R"([{"$type": "StateToggleElement.ImagePixelsPerUnitMultiplier", "_target": {"ref": 3},
           "_values": [{"_value": 1}, {"_value": 3}]}])",
       R"({"id": 1, "name": "Picture", "transform": {"id": 2, "type": "RectTransform"},
           "components": [{"id": 3, "type": "Image", "fields": {"m_PixelsPerUnitMultiplier": 1}}]})");
  auto* image = Engine::GameObject::Find("Picture")->GetComponent<Engine::Image>();
  auto& multiplier = Element<ImagePixelsPerUnitMultiplier>();
  multiplier.RegisterTransitionStart();
  const std::vector<std::pair<float, float>> written = {{0, 1}, {0.01f, 1}, {0.0101f, 3}, {0.5f, 3}, {1, 3}};
  for (auto [percentage, value] : written) {
    multiplier.Update(percentage, 1);
    EXPECT_EQ(value, image->pixelsPerUnitMultiplier()) << percentage;
  }
  EXPECT_EQ(image, multiplier.MaybeGetObjectTarget().get());
}

// CurrentEditor goes straight to the target without a blend. CopyToAll then overwrites the stored
// value of every state with what the target holds, here 0.4 in place of 0.1 and 0.2.
TEST_F(ElementsTest, EditingAidsReadAndWriteTheTarget) {
  Load(AlphaElement(R"({"_value": 0.1}, {"_value": 0.2})"), kGroup);
  auto* group = Engine::GameObject::Find("Panel")->GetComponent<Engine::CanvasGroup>();
  auto& alpha = Element<GroupFadeAlpha>();
  alpha.set_CurrentEditor(0.4f);
  EXPECT_EQ(0.4f, group->alpha);
  EXPECT_EQ(0.4f, alpha.CurrentEditor());
  alpha.CopyToAll();
  EXPECT_EQ((std::vector<float>{0.4f, 0.4f}), ValuesOf(alpha));
}

// Stored elements name their kind in "$type", so these names belong to the data format: renaming a
// kind would leave existing data pointing at a type that cannot be found.
TEST_F(ElementsTest, EveryKindIsStoredUnderItsName) {
  for (const char* kind : {"LocalScale", "LocalPosition2D", "LocalRotation2D", "AnchoredPositionX",
                           "AnchoredPositionY", "RectLayoutSimpleAnchorsX", "RectLayoutSimpleAnchorsY",
                           "RectLayoutAnchorsX", "RectLayoutAnchorsY", "RectLayoutOffsets", "RectLayoutMinOffsetX",
                           "RectLayoutMinOffsetY", "RectLayoutMaxOffsetX", "RectLayoutMaxOffsetY", "RectLayoutPivotY",
                           "RectLayoutSizeX", "RectLayoutSizeY", "RectLayoutSize", "GraphicColor", "SpriteViewColor",
                           "GroupFadeAlpha", "MaterialProperty", "ParticlesColor", "ToggleSceneObject",
                           "ToggleSceneObjects", "ToggleComponent", "ToggleRenderer", "ToggleShowMaskGraphic",
                           "ToggleParticleEmission", "ToggleParticlesEmissions", "ImageSprite",
                           "ImagePixelsPerUnitMultiplier", "SpriteViewSprite", "AnimatorParameterInt",
                           "AnimatorParameterBool", "DelegateToAnotherStateToggle"})
    EXPECT_NE(nullptr, Engine::TypeRegistry<IElementBase>::current().Find(std::string("StateToggleElement.") + kind))
        << kind;

  Load(AlphaElement(R"({"_value": 0.25})"), kGroup);
  auto saved = SavedElements();
  EXPECT_EQ("StateToggleElement.GroupFadeAlpha", saved[0]["$type"]);
  // 0.25 is exact both as float and as double, so the saved number can be compared without a
  // tolerance.
  EXPECT_EQ(0.25, saved[0]["_values"][0]["_value"]);
}

}  // namespace
}  // namespace StateToggleElementsTests
