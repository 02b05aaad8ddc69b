/*
 * Elements whose values cannot be mixed are driven directly, without a toggle, to pin the fraction
 * at which each one switches. A test builds targets and elements from scene JSON, registers the
 * start of a transition where the old value matters, calls Update with a fraction and a state
 * index, and reads the result back from the engine component. On-or-off kinds favour on: they come
 * on early and go off late. Sprites and animator parameters change shortly after the start. The
 * animator tests also cover validation and a target that is not set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleElements/AnimatorParameterElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ColorElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/DelegateToAnotherStateToggle.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/SpriteElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ToggleElements.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/ParticleSystem.hpp"
#include "engine/core/Application.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/Ui/StateToggleElements/ElementsTest.hpp"

namespace StateToggleElementsTests {
namespace {

using namespace Quillon::Services::Utils::StateToggleElement;
using Engine::Color;
using Engine::GameObject;

// An on-or-off element of the kind over the target id, with the values of off (index 0) and on (1).
std::string OnOff(const std::string& kind, const std::string& target) {
  // The position in _values is the state index passed to Update, so index 0 writes false and index
  // 1 writes true. The target is spliced in as raw JSON, which lets callers pass one reference or
  // an array of them.
  return R"([{"$type": "StateToggleElement.)" + kind + R"(", "_target": )" + target +
         R"(, "_values": [{"_value": false}, {"_value": true}]}])";
}
constexpr std::string_view kLamp = R"({"id": 1, "name": "Lamp", "transform": {"id": 2}})";

// Going on needs a fraction above 0, while going off waits until 0.99. A fading object thus stays
// visible for nearly the whole blend in both directions.
TEST_F(ElementsTest, ASceneObjectComesOnAtOnceAndGoesOffLate) {
  Load(OnOff("ToggleSceneObject", R"({"ref": 1})"), kLamp);
  auto* lamp = GameObject::Find("Lamp");
  auto& toggle = Element<ToggleSceneObject>();
  struct Step {
    bool startOn;
    int32_t to;
    float percentage;
    bool written;
  };
  // Each row is a start, a destination index, a fraction and the expected flag. From on towards
  // index 0, 0.989 still leaves the lamp on and 0.99 turns it off. At fraction 0 the start holds:
  // towards index 1 the lamp stays off in the first row and on in the last.
  for (auto [startOn, to, percentage, written] :
       std::vector<Step>{{false, 1, 0, false}, {false, 1, 0.001f, true}, {true, 0, 0.5f, true},
                         {true, 0, 0.989f, true}, {true, 0, 0.99f, false}, {true, 0, 1, false}, {true, 1, 0, true}}) {
    // The lamp is set before the start is registered; in the other order the element would start
    // from whatever the previous row left behind.
    lamp->SetActive(startOn);
    toggle.RegisterTransitionStart();
    toggle.Update(percentage, to);
    EXPECT_EQ(written, lamp->activeSelf()) << startOn << " to " << to << " at " << percentage;
  }
  EXPECT_EQ(lamp, toggle.MaybeGetObjectTarget().get());
}

// The list form keeps the same late threshold as the single object and applies one value to its
// entries. It reports on here with the first entry on and the second off, and its diagnostic
// target is the first entry.
TEST_F(ElementsTest, SceneObjectsStayOnTogetherUntilTheyGoOffLate) {
  Load(OnOff("ToggleSceneObjects", R"([{"ref": 1}, {"ref": 3}])"),
       std::string(kLamp) + R"(, {"id": 3, "name": "Shade", "active": false})");
  auto* lamp = GameObject::Find("Lamp");
  auto& toggle = Element<ToggleSceneObjects>();
  EXPECT_TRUE(toggle.Current());
  toggle.RegisterTransitionStart();
  toggle.Update(0.5f, 0);
  // Shade begins inactive, so it is looked up only after the update at 0.5, while the lamp's
  // pointer is taken at the start when it is on.
  auto* shade = GameObject::Find("Shade");
  ASSERT_NE(nullptr, shade);
  EXPECT_TRUE(lamp->activeSelf());
  toggle.Update(0.99f, 0);
  EXPECT_FALSE(lamp->activeSelf());
  EXPECT_FALSE(shade->activeSelf());
  EXPECT_FALSE(toggle.Current());
  EXPECT_EQ(lamp, toggle.MaybeGetObjectTarget().get());

  // With no entries there is nothing to read: the current value falls back to false and the target
  // to null, without an exception.
  Load(OnOff("ToggleSceneObjects", "[]"));
  EXPECT_FALSE(Element<ToggleSceneObjects>().Current());
  EXPECT_EQ(nullptr, Element<ToggleSceneObjects>().MaybeGetObjectTarget());
}

// Entries are written in list order with no check beforehand and no rollback. The lamp before the
// null entry is already off when the exception leaves Update, and Shade after it is never reached.
TEST_F(ElementsTest, AMissingEntryStopsTheListAfterTheEntriesBeforeIt) {
  Load(OnOff("ToggleSceneObjects", R"([{"ref": 1}, null, {"ref": 3}])"),
       std::string(kLamp) + R"(, {"id": 3, "name": "Shade"})");
  auto* lamp = GameObject::Find("Lamp");
  auto* shade = GameObject::Find("Shade");
  EXPECT_THROW(Element<ToggleSceneObjects>().Update(1, 0), Support::MissingReferenceException);
  EXPECT_FALSE(lamp->activeSelf());
  EXPECT_TRUE(shade->activeSelf());
}

TEST_F(ElementsTest, OnOffElementsSwitchTheirFlag) {
  constexpr std::string_view kParts = R"({"id": 1, "name": "Parts", "transform": {"id": 2, "type": "RectTransform"},
      "components": [{"id": 3, "type": "Image"}, {"id": 4, "type": "Mask"}, {"id": 5, "type": "SpriteRenderer"},
                     {"id": 6, "type": "ParticleSystem"}]},
      {"id": 7, "name": "More", "components": [{"id": 8, "type": "ParticleSystem"}]})";
  // The reader goes to the engine component itself, so a case passes only if the element has
  // changed the real flag and not just its own idea of it.
  struct Case {
    std::string kind, target;
    std::function<bool()> read;
  };
  // The object is looked up at each call and not kept as a pointer, because it is destroyed and
  // rebuilt for each case.
  auto parts = [] { return GameObject::Find("Parts"); };
  const std::vector<Case> cases = {
      {"ToggleComponent", R"({"ref": 3})", [&] { return parts()->GetComponent<Engine::Image>()->enabled(); }},
      {"ToggleRenderer", R"({"ref": 5})", [&] { return parts()->GetComponent<Engine::SpriteRenderer>()->enabled(); }},
      {"ToggleShowMaskGraphic", R"({"ref": 4})", [&] { return parts()->GetComponent<Engine::Mask>()->showMaskGraphic; }},
      {"ToggleParticleEmission", R"({"ref": 6})",
       [&] { return parts()->GetComponent<Engine::ParticleSystem>()->emission.enabled; }},
      {"ToggleParticlesEmissions", R"([{"ref": 6}, {"ref": 8}])", [] {
         // The list kind reads as on only if both systems emit, so an element that switched just
         // the first one would fail the second half of the case.
         return GameObject::Find("Parts")->GetComponent<Engine::ParticleSystem>()->emission.enabled &&
                GameObject::Find("More")->GetComponent<Engine::ParticleSystem>()->emission.enabled;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    auto& holder = Load(OnOff(c.kind, c.target), kParts);
    auto& element = *holder.elements[0];
    // At fraction 1 the destination applies whatever the start was, so no start has to be
    // registered. This also leaves the flag off for the next step, where half a blend towards on
    // must be enough to set it.
    element.Update(1, 0);
    EXPECT_FALSE(c.read());
    element.RegisterTransitionStart();
    element.Update(0.5f, 1);
    EXPECT_TRUE(c.read());
    EXPECT_NE(nullptr, element.MaybeGetObjectTarget());
    // The next case builds objects with the same names, so these must go first or the lookup by
    // name could return the old ones.
    Engine::Object::DestroyImmediate(parts());
    Engine::Object::DestroyImmediate(GameObject::Find("More"));
  }
}

// The flag sits on the Mask but its effect shows in the mesh of the Image beside it. That mesh is
// therefore read after a frame has run, not straight after Update.
TEST_F(ElementsTest, ClearingShowMaskGraphicEmptiesTheMasksMesh) {
  Load(OnOff("ToggleShowMaskGraphic", R"({"ref": 4})"),
       R"({"id": 1, "name": "Window", "transform": {"id": 2, "type": "RectTransform"},
           "components": [{"id": 3, "type": "Image"}, {"id": 4, "type": "Mask"}]})");
  auto* image = GameObject::Find("Window")->GetComponent<Engine::Image>();
  Element<ToggleShowMaskGraphic>().Update(1, 0);
  Step();
  EXPECT_EQ(0, image->mesh().currentVertCount());
  Element<ToggleShowMaskGraphic>().Update(1, 1);
  Step();
  EXPECT_NE(0, image->mesh().currentVertCount());
}

TEST_F(ElementsTest, SpritesSwitchJustAfterTheBlendHasBegun) {
  // The resources are added before the scene is loaded because its sprite fields refer to them by
  // path, without the file ending.
  AddResource("Sprites/Day.sprite.json", R"({"rect": {"width": 10, "height": 10}})");
  AddResource("Sprites/Night.sprite.json", R"({"rect": {"width": 10, "height": 10}})");
  Load(R"([{"$type": "StateToggleElement.ImageSprite", "_target": {"ref": 3},
            "_values": [{"_value": {"asset": "Sprites/Day"}}, {"_value": {"asset": "Sprites/Night"}}]},
           {"$type": "StateToggleElement.SpriteViewSprite", "_target": {"ref": 5},
            "_values": [{"_value": {"asset": "Sprites/Day"}}, {"_value": {"asset": "Sprites/Night"}}]}])",
       R"({"id": 1, "name": "Sky", "transform": {"id": 2, "type": "RectTransform"},
           "components": [{"id": 3, "type": "Image", "fields": {"m_Sprite": {"asset": "Sprites/Day"}}}]},
          {"id": 4, "name": "Backdrop", "components": [{"id": 5, "type": "SpriteRenderer",
           "fields": {"m_Sprite": {"asset": "Sprites/Day"}}}]})");
  // Loading by the same path is expected to give the very object the scene refers to, since the
  // checks below compare sprites by pointer.
  auto* day = Engine::Resources::Load<Engine::Sprite>("Sprites/Day");
  auto* night = Engine::Resources::Load<Engine::Sprite>("Sprites/Night");
  auto* image = GameObject::Find("Sky")->GetComponent<Engine::Image>();
  auto* view = GameObject::Find("Backdrop")->GetComponent<Engine::SpriteRenderer>();
  auto& imageSprite = Element<ImageSprite>(0);
  auto& viewSprite = Element<SpriteViewSprite>(1);
  imageSprite.RegisterTransitionStart();
  viewSprite.RegisterTransitionStart();
  // The threshold is pinned from both sides: 0.01 still shows the starting sprite and 0.02 already
  // shows the destination. The image and the sprite renderer must agree on it.
  imageSprite.Update(0.01f, 1);
  viewSprite.Update(0.01f, 1);
  EXPECT_EQ(day, image->sprite());
  EXPECT_EQ(day, view->sprite());
  imageSprite.Update(0.02f, 1);
  viewSprite.Update(0.02f, 1);
  EXPECT_EQ(night, image->sprite());
  EXPECT_EQ(night, view->sprite());
}

// Gear defaults to 1, the same number as the element's value for index 0 in the blend test, so
// that the machine starts out in state 0.
constexpr std::string_view kController = R"({"parameters": [{"name": "Speed", "type": "Float"},
    {"name": "Gear", "type": "Int", "default": 1}, {"name": "Lit", "type": "Bool"}],
    "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})";
constexpr std::string_view kMachine = R"({"id": 1, "name": "Machine", "components": [
    {"id": 2, "type": "Animator", "fields": {"controller": {"asset": "Machines/Machine"}}}]})";

// The animator element of the kind over the machine's parameter, with the two values.
std::string AnimatorElement(const std::string& kind, const std::string& parameter, const std::string& values) {
  // Unlike the other elements, the target here is an object that pairs the animator reference with
  // a parameter name, because the animator alone does not say what to write.
  return R"([{"$type": "StateToggleElement.)" + kind + R"(", "_target": {"animator": {"ref": 2}, "parameterName": ")" +
         parameter + R"("}, "_values": )" + values + "}]";
}

TEST_F(ElementsTest, AnimatorParametersSwitchJustAfterTheBlendHasBegun) {
  AddResource("Machines/Machine.controller.json", kController);
  Load(AnimatorElement("AnimatorParameterInt", "Gear", R"([{"_value": 1}, {"_value": 4}])"), kMachine);
  auto* animator = GameObject::Find("Machine")->GetComponent<Engine::Animator>();
  auto& gear = Element<AnimatorParameterInt>();
  gear.RegisterTransitionStart();
  // The start captured from the animator is 1. It is still in place at 0.01, and at 0.02 the
  // parameter jumps to 4 with no integer in between.
  gear.Update(0.01f, 1);
  EXPECT_EQ(1, animator->GetInteger("Gear"));
  gear.Update(0.02f, 1);
  EXPECT_EQ(4, animator->GetInteger("Gear"));
  EXPECT_EQ(animator, gear.MaybeGetObjectTarget().get());
  // The first machine is removed so that the lookup by name after the second load finds the new
  // one.
  Engine::Object::DestroyImmediate(animator->gameObject());

  Load(AnimatorElement("AnimatorParameterBool", "Lit", R"([{"_value": false}, {"_value": true}])"), kMachine);
  animator = GameObject::Find("Machine")->GetComponent<Engine::Animator>();
  auto& lit = Element<AnimatorParameterBool>();
  lit.Update(1, 1);
  EXPECT_TRUE(animator->GetBool("Lit"));
  EXPECT_TRUE(lit.Current());
}

// A parameter of the wrong type is a critical setup error, whereas a missing one is reported in a
// milder category. A matching parameter gives no findings, which the empty lists stand for.
TEST_F(ElementsTest, AnimatorValidationNamesAMissingOrMistypedParameter) {
  AddResource("Machines/Machine.controller.json", kController);
  struct Case {
    std::string kind, parameter;
    std::vector<std::string> messages;
    std::vector<ErrorCategory> categories;
  };
  const std::vector<Case> cases = {
      {"AnimatorParameterInt", "Speed", {"Parameter `Speed` is not of type `Int`"}, {ErrorCategory::Critical_BadSetup}},
      {"AnimatorParameterInt", "Sped", {"Parameter `Sped` not found"}, {ErrorCategory::TodoForRelease_MightNotFullyWork}},
      {"AnimatorParameterInt", "Gear", {}, {}},
      {"AnimatorParameterBool", "Gear", {"Parameter `Gear` is not of type `Bool`"}, {ErrorCategory::Critical_BadSetup}},
      {"AnimatorParameterBool", "Lit", {}, {}},
  };
  for (const auto& c : cases) {
    // One value of 0 serves for both the Int and the Bool kind, as the element is only validated
    // here and never updated.
    auto& holder = Load(AnimatorElement(c.kind, c.parameter, R"([{"_value": 0}])"), kMachine);
    auto* machine = GameObject::Find("Machine");
    // The cast is to a reference, so a kind that does not offer validation ends the test with an
    // exception instead of a null pointer.
    auto& validated = dynamic_cast<ICustomValidationServices&>(*holder.elements[0]);
    std::vector<std::string> messages;
    std::vector<ErrorCategory> categories;
    for (const auto& finding : validated.Validate()) {
      messages.push_back(finding.message);
      categories.push_back(finding.category);
      EXPECT_EQ(machine->GetComponent<Engine::Animator>(), finding.context);
    }
    EXPECT_EQ(c.messages, messages) << c.kind << " " << c.parameter;
    EXPECT_EQ(c.categories, categories) << c.kind << " " << c.parameter;
    Engine::Object::DestroyImmediate(machine);
  }
}

// Reading and writing treat an absent animator differently: a read falls back to 0, but a write
// throws, so a wrongly set up element cannot silently do nothing.
TEST_F(ElementsTest, AnAnimatorElementWithoutAnAnimatorReadsZeroAndFailsToWrite) {
  Load(R"([{"$type": "StateToggleElement.AnimatorParameterInt", "_target": {"parameterName": "Gear"},
           "_values": [{"_value": 3}]}])");
  auto& gear = Element<AnimatorParameterInt>();
  EXPECT_EQ(0, gear.Current());
  EXPECT_THROW(gear.Update(1, 0), Support::MissingReferenceException);
  auto findings = gear.Validate();  // the lookup waits for the first read
  // Calling Validate succeeds even here; the exception appears when iteration begins. Code that
  // wants to catch it must guard the loop and not just the call.
  EXPECT_THROW(findings.begin(), Support::MissingReferenceException);
  EXPECT_TRUE(AnimatorParameterInt::Target{}.GetAnimations().begin() == std::default_sentinel);
}

}  // namespace
}  // namespace StateToggleElementsTests
