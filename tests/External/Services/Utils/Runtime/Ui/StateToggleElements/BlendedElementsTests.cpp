/*
 * Checks the elements that blend a property from its present value to the one stored for a state:
 * transforms, rects, colours, material properties and particle start colours. Each scene test
 * loads elements and their target objects from JSON, in which "ref" names the id of a target.
 * Update(percentage, index) then writes the blend towards the value at that index, and the test
 * reads the target back. RegisterTransitionStart fixes the start of a blend; without it the first
 * Update takes the target's state at that moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ColorElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/MaterialProperty.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ParticlesColor.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RectLayoutElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/TransformElements.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Gradient.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/Ui/StateToggleElements/ElementsTest.hpp"

namespace StateToggleElementsTests {
namespace {

using namespace Quillon::Services::Utils::StateToggleElement;
using Engine::Color;
using Engine::Gradient;
using Engine::MinMaxGradient;
using Engine::ParticleSystemGradientMode;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

constexpr std::string_view kBox = R"({"id": 1, "name": "Box", "transform": {"id": 2}})";
// With the pivot in the middle, the size of 100 × 50 gives offsets of (-50, -25) and (50, 25).
// These are the untouched halves expected in the offset cases below.
constexpr std::string_view kRect = R"({"id": 1, "name": "Rect", "transform": {"id": 2, "type": "RectTransform", "fields": {
    "m_AnchorMin": {"x": 0.2, "y": 0.4}, "m_AnchorMax": {"x": 0.8, "y": 0.6}, "m_SizeDelta": {"x": 100, "y": 50}}}})";

// Needs a loaded object named "Rect". The cast to a reference throws std::bad_cast if its
// transform is of another type.
Engine::RectTransform& TheRect() {
  return dynamic_cast<Engine::RectTransform&>(*Engine::GameObject::Find("Rect")->transform());
}

// Angles are not wrapped into 0..360. From 350 to 10 the short way is +20, so the end is 370,
// which is 10 plus a whole turn; from 10 to 350 it is -20, so halfway is 0. An exact half turn
// goes upwards, and a percentage of 2 counts as 1.
TEST_F(ElementsTest, LocalRotation2DTurnsTheShortWayAndEndsOnWholeTurns) {
  LocalRotation2D rotation;
  struct Case {
    float from, to, percentage, written;
  };
  for (auto [from, to, percentage, written] : std::vector<Case>{
           {350, 10, 0.5f, 360}, {350, 10, 1, 370}, {10, 350, 0.5f, 0}, {0, 180, 0.5f, 90}, {0, 90, 2, 90}})
    EXPECT_EQ(written, rotation.Lerp(percentage, from, to)) << from << "->" << to << " at " << percentage;
}

TEST_F(ElementsTest, TwoDimensionalTransformElementsKeepTheThirdAxis) {
  Load(R"([{"$type": "StateToggleElement.LocalPosition2D", "_target": {"ref": 2}, "_values": [{"_value": {"x": 4, "y": 6}}]},
           {"$type": "StateToggleElement.LocalRotation2D", "_target": {"ref": 2}, "_values": [{"_value": 90}]}])",
       kBox);
  auto* box = Engine::GameObject::Find("Box")->transform();
  // Halfway from (2, 2) to (4, 6) is (3, 4). The z of 7 and the y angle of 30 are not part of the
  // stored values and have to survive the writes.
  box->set_localPosition(Vector3(2, 2, 7));
  box->set_localEulerAngles(Vector3(0, 30, 0));
  Element<LocalPosition2D>(0).Update(0.5f, 0);
  Element<LocalRotation2D>(1).Update(1, 0);
  EXPECT_EQ(Vector3(3, 4, 7), box->localPosition());
  Vector3 euler = box->localEulerAngles();
  EXPECT_NEAR(0, euler.x, 1e-3f);
  EXPECT_NEAR(30, euler.y, 1e-3f);
  EXPECT_NEAR(90, euler.z, 1e-3f);
  EXPECT_EQ(box, Element<LocalRotation2D>(1).MaybeGetObjectTarget().get());
}

// Each case applies one kind of element in full and compares the rect with its loaded state, so a
// write that spills into a neighbouring axis or corner shows up.
TEST_F(ElementsTest, RectElementsWriteTheirPartOfTheRectAndKeepTheRest) {
  struct Case {
    std::string kind, value;
    std::function<void(const Engine::RectTransform&)> check;
  };
  const std::vector<Case> cases = {
      {"AnchoredPositionX", "5", [](auto& r) { EXPECT_EQ(Vector2(5, 0), r.anchoredPosition()); }},
      {"AnchoredPositionY", "5", [](auto& r) { EXPECT_EQ(Vector2(0, 5), r.anchoredPosition()); }},
      {"RectLayoutSimpleAnchorsY", "0.3", [](auto& r) {
         // One number sets both anchors of the axis, here y, so they meet at 0.3 while x keeps 0.2
         // and 0.8.
         EXPECT_EQ(Vector2(0.2f, 0.3f), r.anchorMin());
         EXPECT_EQ(Vector2(0.8f, 0.3f), r.anchorMax());
       }},
      {"RectLayoutAnchorsX", R"({"x": 0.1, "y": 0.9})", [](auto& r) {
         // In the anchor pairs x is the lower anchor and y the upper one, whichever axis the
         // element writes.
         EXPECT_EQ(Vector2(0.1f, 0.4f), r.anchorMin());
         EXPECT_EQ(Vector2(0.9f, 0.6f), r.anchorMax());
       }},
      {"RectLayoutAnchorsY", R"({"x": 0.1, "y": 0.9})", [](auto& r) {
         EXPECT_EQ(Vector2(0.2f, 0.1f), r.anchorMin());
         EXPECT_EQ(Vector2(0.8f, 0.9f), r.anchorMax());
       }},
      {"RectLayoutOffsets", R"({"x": -10, "y": -20, "z": 30, "w": 40})", [](auto& r) {
         // The first two components are the lower left offset, the last two the upper right one.
         EXPECT_EQ(Vector2(-10, -20), r.offsetMin());
         EXPECT_EQ(Vector2(30, 40), r.offsetMax());
       }},
      {"RectLayoutMinOffsetX", "-60", [](auto& r) { EXPECT_EQ(Vector2(-60, -25), r.offsetMin()); }},
      {"RectLayoutMinOffsetY", "-60", [](auto& r) { EXPECT_EQ(Vector2(-50, -60), r.offsetMin()); }},
      {"RectLayoutMaxOffsetX", "60", [](auto& r) { EXPECT_EQ(Vector2(60, 25), r.offsetMax()); }},
      {"RectLayoutMaxOffsetY", "60", [](auto& r) { EXPECT_EQ(Vector2(50, 60), r.offsetMax()); }},
      {"RectLayoutPivotY", "1", [](auto& r) { EXPECT_EQ(Vector2(0.5f, 1), r.pivot()); }},
      {"RectLayoutSizeX", "30", [](auto& r) { EXPECT_EQ(Vector2(30, 50), r.sizeDelta()); }},
      {"RectLayoutSizeY", "30", [](auto& r) { EXPECT_EQ(Vector2(100, 30), r.sizeDelta()); }},
      {"RectLayoutSize", R"({"x": 30, "y": 20})", [](auto& r) {
         EXPECT_EQ(Vector2(30, 20), r.sizeDelta());
         EXPECT_EQ(Vector2(0.2f, 0.4f), r.anchorMin());
       }},
  };
  for (const auto& c : cases) {
    // The value goes into the JSON as raw text, which lets one table hold plain numbers and
    // objects alike.
    auto& holder = Load(R"([{"$type": "StateToggleElement.)" + c.kind + R"(", "_target": {"ref": 2}, "_values": [{"_value": )" +
             c.value + "}]}]",
         kRect);
    auto& rect = TheRect();
    SCOPED_TRACE(c.kind);
    // The kind differs from case to case, so the element is driven through its common base instead
    // of the typed accessor.
    holder.elements[0]->Update(1, 0);
    c.check(rect);
    EXPECT_EQ(&rect, holder.elements[0]->MaybeGetObjectTarget().get());
    // The next case loads another "Rect"; if this one stayed, the lookup by name could return the
    // old object.
    Engine::Object::DestroyImmediate(rect.gameObject());
  }
}

TEST_F(ElementsTest, SimpleAnchorsStartFromTheLowerAnchorSoTheUpperOneSnapsToIt) {
  Load(R"([{"$type": "StateToggleElement.RectLayoutSimpleAnchorsX", "_target": {"ref": 2}, "_values": [{"_value": 0.3}]}])",
       kRect);
  auto& anchors = Element<RectLayoutSimpleAnchorsX>();
  anchors.RegisterTransitionStart();
  anchors.Update(0, 0);
  EXPECT_EQ(Vector2(0.2f, 0.4f), TheRect().anchorMin());
  EXPECT_EQ(Vector2(0.2f, 0.6f), TheRect().anchorMax());
  anchors.Update(0.5f, 0);
  EXPECT_FLOAT_EQ(0.25f, TheRect().anchorMax().x);
  anchors.Update(1, 0);
  EXPECT_EQ(Vector2(0.3f, 0.4f), TheRect().anchorMin());
  EXPECT_EQ(Vector2(0.3f, 0.6f), TheRect().anchorMax());
}

// Alpha blends like the other channels: (0, 1, 0, 1) halfway to (1, 0, 0, 0) is (0.5, 0.5, 0,
// 0.5). The sprite view starts white, so a quarter of the way to blue leaves red and green at
// 0.75.
TEST_F(ElementsTest, ColoursBlendPerChannel) {
  Load(R"([{"$type": "StateToggleElement.GraphicColor", "_target": {"ref": 3}, "_values": [{"_value": {"r": 1, "g": 0, "b": 0, "a": 0}}]},
           {"$type": "StateToggleElement.SpriteViewColor", "_target": {"ref": 5}, "_values": [{"_value": {"r": 0, "g": 0, "b": 1, "a": 1}}]}])",
       R"({"id": 1, "name": "Picture", "transform": {"id": 2, "type": "RectTransform"},
           "components": [{"id": 3, "type": "Image", "fields": {"m_Color": {"r": 0, "g": 1, "b": 0, "a": 1}}}]},
          {"id": 4, "name": "View", "components": [{"id": 5, "type": "SpriteRenderer"}]})");
  Element<GraphicColor>(0).Update(0.5f, 0);
  Element<SpriteViewColor>(1).Update(0.25f, 0);
  EXPECT_EQ(Color(0.5f, 0.5f, 0, 0.5f), Engine::GameObject::Find("Picture")->GetComponent<Engine::Image>()->color());
  EXPECT_EQ(Color(0.75f, 0.75f, 1, 1), Engine::GameObject::Find("View")->GetComponent<Engine::SpriteRenderer>()->color());
}

// An element must fetch the renderer's property block, set its own colour and put the block back.
// Writing a fresh block instead would lose "_Glow".
TEST_F(ElementsTest, MaterialPropertiesTintEachSpriteViewAndKeepTheirOtherProperties) {
  Load(R"([{"$type": "StateToggleElement.MaterialProperty", "_target": {"spriteView": {"ref": 2}, "propertyName": "_Tint"},
            "_values": [{"_value": {"r": 1, "g": 0, "b": 0, "a": 1}}]},
           {"$type": "StateToggleElement.MaterialProperty", "_target": {"spriteView": {"ref": 4}, "propertyName": "_Tint"},
            "_values": [{"_value": {"r": 0, "g": 0, "b": 1, "a": 1}}]}])",
       R"({"id": 1, "name": "Left", "components": [{"id": 2, "type": "SpriteRenderer"}]},
          {"id": 3, "name": "Right", "components": [{"id": 4, "type": "SpriteRenderer"}]})");
  auto* left = Engine::GameObject::Find("Left")->GetComponent<Engine::SpriteRenderer>();
  auto* right = Engine::GameObject::Find("Right")->GetComponent<Engine::SpriteRenderer>();
  Engine::MaterialPropertyBlock block;
  block.SetFloat("_Glow", 2);
  left->SetPropertyBlock(block);
  // The one block serves both renderers, so the value 2 expected on the left below also relies on
  // SetPropertyBlock taking a copy.
  block.SetFloat("_Glow", 3);
  right->SetPropertyBlock(block);

  // A property that has not been set yet reads as the zero colour, not as an error.
  EXPECT_EQ(Color(0, 0, 0, 0), Element<MaterialProperty>(0).Current());
  for (auto& element : {&Element<MaterialProperty>(0), &Element<MaterialProperty>(1)}) element->Update(1, 0);
  left->GetPropertyBlock(block);
  EXPECT_EQ(Color(1, 0, 0, 1), block.GetColor("_Tint"));
  EXPECT_EQ(2.0f, block.GetFloat("_Glow"));
  right->GetPropertyBlock(block);
  EXPECT_EQ(Color(0, 0, 1, 1), block.GetColor("_Tint"));
  EXPECT_EQ(3.0f, block.GetFloat("_Glow"));
  EXPECT_EQ(Color(1, 0, 0, 1), Element<MaterialProperty>(0).Current());
  EXPECT_EQ(left, Element<MaterialProperty>(0).MaybeGetObjectTarget().get());
}

// A particle element over the emitter "Sparks" whose two states hold these start colours (stored
// min-max gradients).
std::string ParticleElement(const std::string& first, const std::string& second) {
  // Both arguments are JSON objects; the first becomes the value at index 0, the second the one at
  // index 1.
  return R"([{"$type": "StateToggleElement.ParticlesColor", "_target": {"ref": 2}, "_values": [{"_value": )" + first +
         R"(}, {"_value": )" + second + "}]}]";
}
constexpr std::string_view kSparks = R"({"id": 1, "name": "Sparks", "components": [{"id": 2, "type": "ParticleSystem"}]})";

// Hands over colour and alpha keys in one call. The two lists are independent and may differ in
// length and times.
Gradient Keys(std::vector<Engine::GradientColorKey> colors, std::vector<Engine::GradientAlphaKey> alphas) {
  Gradient gradient;
  gradient.SetKeys(std::move(colors), std::move(alphas));
  return gradient;
}
constexpr std::string_view kTwoKeys = R"({"colorKeys": [{"color": {"r": 0, "g": 0, "b": 0, "a": 1}, "time": 0},
    {"color": {"r": 1, "g": 1, "b": 1, "a": 1}, "time": 1}], "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]})";
constexpr std::string_view kThreeKeys = R"({"colorKeys": [{"color": {"r": 1, "g": 0, "b": 0, "a": 1}, "time": 0},
    {"color": {"r": 0, "g": 1, "b": 0, "a": 1}, "time": 0.5}, {"color": {"r": 0, "g": 0, "b": 1, "a": 1}, "time": 1}],
    "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 1, "time": 1}]})";

// The emitter's present mode decides which part of the stored value is used: the gradients stored
// alongside are ignored here. Red halfway to the white at index 1 is (1, 0.5, 0.5, 1).
TEST_F(ElementsTest, ParticlesColorBlendsSingleColoursInSingleColourMode) {
  Load(ParticleElement(R"({"mode": 1, "colorMax": {"r": 0, "g": 0, "b": 0, "a": 1}, "gradientMax": )" +
                           std::string(kTwoKeys) + "}",
                       R"({"mode": 1, "colorMax": {"r": 1, "g": 1, "b": 1, "a": 1}, "gradientMax": )" +
                           std::string(kThreeKeys) + "}"),
       kSparks);
  auto* sparks = Engine::GameObject::Find("Sparks")->GetComponent<Engine::ParticleSystem>();
  sparks->main.startColor = MinMaxGradient(Color::red);
  auto& color = Element<ParticlesColor>();
  color.RegisterTransitionStart();
  color.Update(0.5f, 1);
  EXPECT_EQ(ParticleSystemGradientMode::Color, sparks->main.startColor.mode());
  EXPECT_EQ(Color(1, 0.5f, 0.5f, 1), sparks->main.startColor.color());
}

// With equal key counts, keys are paired by position, and colour, alpha and time are all blended.
// With different counts there is no pairing, so the destination's gradient is taken whole.
TEST_F(ElementsTest, ParticlesColorBlendsGradientsKeyByKeyAndJumpsWhenTheKeyCountsDiffer) {
  Load(ParticleElement(R"({"mode": 1, "gradientMax": )" + std::string(kTwoKeys) + "}",
                       R"({"mode": 1, "gradientMax": )" + std::string(kThreeKeys) + "}"),
       kSparks);
  auto* sparks = Engine::GameObject::Find("Sparks")->GetComponent<Engine::ParticleSystem>();
  sparks->main.startColor = MinMaxGradient(Keys({{Color::white, 0}, {Color::white, 0.5f}}, {{0, 0}, {0, 1}}));
  auto& color = Element<ParticlesColor>();
  color.RegisterTransitionStart();
  color.Update(0.5f, 0);
  // The first keys, white and black, meet in grey at time 0. The second keys are both white, and
  // their times 0.5 and 1 meet at 0.75. Alpha goes from 0 to 1 at the first key and stays 0 at the
  // last.
  Gradient half = Keys({{Color(0.5f, 0.5f, 0.5f, 1), 0}, {Color::white, 0.75f}}, {{0.5f, 0}, {0, 1}});
  EXPECT_EQ(half, sparks->main.startColor.gradient());

  color.RegisterTransitionStart();
  color.Update(0, 1);  // 2 colour keys to 3: the destination at once
  EXPECT_EQ(ParticleSystemGradientMode::Gradient, sparks->main.startColor.mode());
  EXPECT_EQ(3u, sparks->main.startColor.gradient().colorKeys().size());

  color.RegisterTransitionStart();  // the cache now blends three keys on each side
  color.Update(1, 1);
  EXPECT_EQ(3u, sparks->main.startColor.gradient().colorKeys().size());
  // At percentage 1 the last key has to be the destination's own blue.
  EXPECT_EQ(Color::blue, sparks->main.startColor.gradient().colorKeys()[2].color);
}

// The random mode is not kept: after an update the emitter holds an ordinary gradient, even though
// the stored values carry the same mode number as each other.
TEST_F(ElementsTest, ParticlesColorTurnsRandomColourModeIntoGradientMode) {
  Load(ParticleElement(R"({"mode": 4, "gradientMax": )" + std::string(kTwoKeys) + "}",
                       R"({"mode": 4, "gradientMax": )" + std::string(kTwoKeys) + "}"),
       kSparks);
  auto* sparks = Engine::GameObject::Find("Sparks")->GetComponent<Engine::ParticleSystem>();
  MinMaxGradient random(Keys({{Color::black, 0}, {Color::white, 1}}, {{1, 0}, {0, 1}}));
  random.set_mode(ParticleSystemGradientMode::RandomColor);
  sparks->main.startColor = random;
  Element<ParticlesColor>().Update(1, 0);
  EXPECT_EQ(ParticleSystemGradientMode::Gradient, sparks->main.startColor.mode());
}

// The lower and upper parts blend separately. Black to white gives an opaque mid grey for the
// lower part, and white to transparent black gives (0.5, 0.5, 0.5, 0.5) for the upper one.
TEST_F(ElementsTest, ParticlesColorBlendsBothPartsInTheTwoPartModes) {
  Load(ParticleElement(
           R"({"mode": 2, "colorMin": {"r": 1, "g": 1, "b": 1, "a": 1}, "colorMax": {"r": 0, "g": 0, "b": 0, "a": 0}})",
           R"({"mode": 3, "gradientMin": )" + std::string(kTwoKeys) + R"(, "gradientMax": )" + std::string(kThreeKeys) +
               "}"),
       kSparks);
  auto* sparks = Engine::GameObject::Find("Sparks")->GetComponent<Engine::ParticleSystem>();
  sparks->main.startColor = MinMaxGradient(Color::black, Color::white);
  auto& color = Element<ParticlesColor>();
  color.RegisterTransitionStart();
  color.Update(0.5f, 0);
  EXPECT_EQ(ParticleSystemGradientMode::TwoColors, sparks->main.startColor.mode());
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), sparks->main.startColor.colorMin());
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 0.5f), sparks->main.startColor.colorMax());

  sparks->main.startColor = MinMaxGradient(Gradient(), Gradient());
  // Captures the start anew after the emitter was switched to two gradients; the blend would
  // otherwise still start from the two colours.
  color.RegisterTransitionStart();
  color.Update(1, 1);
  EXPECT_EQ(ParticleSystemGradientMode::TwoGradients, sparks->main.startColor.mode());
  // The key counts of 2 and 3 show that each part ends on its own stored gradient and that the two
  // are not mixed up.
  EXPECT_EQ(2u, sparks->main.startColor.gradientMin().colorKeys().size());
  EXPECT_EQ(3u, sparks->main.startColor.gradientMax().colorKeys().size());
}

// An unknown mode and a missing emitter raise different exceptions. Reading without an emitter is
// allowed and gives a default value; only the blend fails.
TEST_F(ElementsTest, ParticlesColorFailsInItsBlendWithoutAnEmitterOrOnAnUnknownMode) {
  Load(ParticleElement("{}", "{}"), kSparks);
  auto* sparks = Engine::GameObject::Find("Sparks");
  MinMaxGradient unknown;
  // The cast produces a mode with no branch in the blend, which is what the exhaustive match
  // exception reports.
  unknown.set_mode(static_cast<ParticleSystemGradientMode>(7));
  sparks->GetComponent<Engine::ParticleSystem>()->main.startColor = unknown;
  auto& color = Element<ParticlesColor>();
  EXPECT_THROW(color.Update(1, 0), Support::ExhaustiveMatchException);
  Engine::Object::DestroyImmediate(sparks);
  EXPECT_EQ(MinMaxGradient(), color.Current());
  EXPECT_THROW(color.Update(1, 0), Support::MissingReferenceException);
}

}  // namespace
}  // namespace StateToggleElementsTests
