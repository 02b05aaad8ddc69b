/*
 * Whole toggles, and elements that hold other elements, are run against a picture colour and a
 * badge to show how one blend reaches several targets. A toggle turns elapsed time into a fraction
 * and passes it to its elements in order; the colour mixes while the badge waits for the end. A
 * delegating element passes the same calls on to its nested elements, so its results are compared
 * with those of a plain toggle. The last test checks that copying a holder also redirects its
 * elements to the copied targets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ColorElements.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/DelegateToAnotherStateToggle.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/ToggleElements.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/Ui/StateToggleElements/ElementsTest.hpp"

namespace StateToggleElementsTests {
namespace {

using namespace Quillon::Services::Utils::StateToggleElement;
using Engine::Color;
using Engine::GameObject;
using Fablet::core::reactive::DisposableTracker;

// A picture (image id N + 2) and a badge object (id N + 3) named after the prefix, the badge on.
std::string Objects(const std::string& prefix, int32_t id) {
  // One set of objects takes the four ids from the base onwards, so two sets in one test need
  // bases at least four apart; the tests use 1 and 11.
  auto n = [id](int32_t offset) { return std::to_string(id + offset); };
  return R"({"id": )" + n(0) + R"(, "name": ")" + prefix + R"(Picture", "transform": {"id": )" + n(1) +
         R"(, "type": "RectTransform"}, "components": [{"id": )" + n(2) +
         R"(, "type": "Image", "fields": {"m_Color": {"r": 0, "g": 0, "b": 0, "a": 1}}}]}, {"id": )" + n(3) +
         R"(, "name": ")" + prefix + R"(Badge"})";
}
// A colour and a badge element over those objects: black and the badge on for false, white and off
// for true.
std::string Elements(int32_t id) {
  // The base id must be the one given to Objects, because offset 2 is the image and offset 3 the
  // badge.
  auto n = [id](int32_t offset) { return std::to_string(id + offset); };
  return R"({"$type": "StateToggleElement.GraphicColor", "_target": {"ref": )" + n(2) +
         R"(}, "_values": [{"_value": {"r": 0, "g": 0, "b": 0, "a": 1}}, {"_value": {"r": 1, "g": 1, "b": 1, "a": 1}}]},
          {"$type": "StateToggleElement.ToggleSceneObject", "_target": {"ref": )" + n(3) +
         R"(}, "_values": [{"_value": true}, {"_value": false}]})";
}

// Colour and badge are compared as one value, so a single check shows that both targets are in the
// same state.
struct Look {
  Color color;
  bool badge;
  bool operator==(const Look&) const = default;
};
// The badge comes in as a pointer taken while it was on, so that it can still be read after being
// switched off. The picture stays active and is found by name each time.
Look LookOf(const std::string& prefix, GameObject* badge) {
  return {GameObject::Find(prefix + "Picture")->GetComponent<Engine::Image>()->color(), badge->activeSelf()};
}

TEST_F(ElementsTest, AToggleBlendsColoursAndSwitchesObjectsEveryFrame) {
  auto& toggle = LoadToggle(0.1f, "[" + Elements(1) + "]", Objects("", 1));
  auto* badge = GameObject::Find("Badge");
  auto tracker = DisposableTracker::New();
  toggle.DoTransition(true, tracker);
  EXPECT_EQ((Look{Color::black, true}), LookOf("", badge));
  // The sixth entry is a frame after the end, where the colour must hold at 1 and not run past it.
  const std::vector<float> greys = {0.2f, 0.4f, 0.6f, 0.8f, 1, 1};
  for (std::size_t frame = 0; frame < greys.size(); ++frame) {
    Step();
    EXPECT_NEAR(greys[frame], LookOf("", badge).color.r, 1e-6f) << frame;
    EXPECT_EQ(LookOf("", badge).badge, frame < 4) << "on until the blend's last step";
  }
  EXPECT_EQ((Look{Color::white, false}), LookOf("", badge));
  // The instant change brings back both targets at once, in the same call and without a frame in
  // between.
  toggle.SetInstant(false);
  EXPECT_EQ((Look{Color::black, true}), LookOf("", badge));
  tracker->Dispose();
}

TEST_F(ElementsTest, ADelegatingElementDrivesItsElementsAsIfTheyWereTheToggles) {
  auto& direct = LoadToggle(0.1f, "[" + Elements(1) + "]", Objects("Direct", 1));
  auto& delegated =
      LoadToggle(0.1f, R"([{"$type": "StateToggleElement.DelegateToAnotherStateToggle", "_elements": [)" + Elements(11) +
                           "]}]",
                 Objects("Nested", 11));
  auto* directBadge = GameObject::Find("DirectBadge");
  auto* nestedBadge = GameObject::Find("NestedBadge");
  direct.DoTransitionManualUpdate(true);
  delegated.DoTransitionManualUpdate(true);
  // Comparing before stepping makes frame 0 the start of the blend. Frames 1 to 5 cover the
  // fractions 0.2 to 1, and frame 6 a toggle at rest.
  for (int32_t frame = 0; frame < 7; ++frame) {
    EXPECT_EQ(LookOf("Direct", directBadge), LookOf("Nested", nestedBadge)) << frame;
    Step();
    direct.Update();
    delegated.Update();
  }
  EXPECT_EQ((Look{Color::white, false}), LookOf("Nested", nestedBadge));
  EXPECT_EQ(GameObject::Find("NestedPicture")->GetComponent<Engine::Image>(),
            delegated.maybeEngineObjectForThisStateToggle().get());

  // The editing hook gives names to the stored values. They must reach the delegating element and
  // also the elements inside it, with index 1 named Yes and index 0 named No.
  delegated.BeforeAccesingElementsOdDrawingThatField(false);
  auto& delegate = dynamic_cast<DelegateToAnotherStateToggle&>(*delegated._elements[0]);
  ASSERT_EQ(2u, delegate.StoredValues().size());
  EXPECT_EQ("Yes", delegate.StoredValues()[1].DisplayName);
  auto& nestedColor = dynamic_cast<GraphicColor&>(*delegate.editor_elements()[0]);
  EXPECT_EQ("No", nestedColor.StoredValues()[0].DisplayName);
}

// The nested colour has no target and comes first, so its exception ends the pass and the badge
// after it stays on.
TEST_F(ElementsTest, ADelegatingElementStopsAtAFailingElement) {
  Load(R"([{"$type": "StateToggleElement.DelegateToAnotherStateToggle", "_elements": [
            {"$type": "StateToggleElement.GraphicColor", "_values": [{"_value": {"r": 1, "g": 1, "b": 1, "a": 1}}]},
            {"$type": "StateToggleElement.ToggleSceneObject", "_target": {"ref": 1}, "_values": [{"_value": false}]}]},
          {"$type": "StateToggleElement.DelegateToAnotherStateToggle", "_commentWhyWeNeedThis": "groups the badge"}])",
       R"({"id": 1, "name": "Badge"})");
  auto* badge = GameObject::Find("Badge");
  auto& failing = Element<DelegateToAnotherStateToggle>(0);
  EXPECT_EQ(nullptr, failing.MaybeGetObjectTarget()) << "the first nested element's target, even when null";
  EXPECT_THROW(failing.Update(1, 0), Support::MissingReferenceException);
  EXPECT_TRUE(badge->activeSelf());

  // A delegating element with nothing inside is valid: starting and updating do nothing, there is
  // no target, and validation finds nothing.
  auto& empty = Element<DelegateToAnotherStateToggle>(1);
  empty.RegisterTransitionStart();
  empty.Update(1, 0);
  EXPECT_EQ(nullptr, empty.MaybeGetObjectTarget());
  EXPECT_TRUE(empty.Validate().begin() == std::default_sentinel);
  EXPECT_EQ("groups the badge", SavedElements()[1]["_commentWhyWeNeedThis"]);
  Engine::Application::set_isBatchMode(true);
  EXPECT_TRUE(empty.Validate().begin() == std::default_sentinel);
  EXPECT_EQ("", SavedElements()[1]["_commentWhyWeNeedThis"]) << "kept as the tool does on a build machine";
}

TEST_F(ElementsTest, ACopiedToggleOwnsElementsThatDriveTheCopiedTargets) {
  LoadToggle(0.1f, R"([{"$type": "StateToggleElement.DelegateToAnotherStateToggle", "_elements": [)" + Elements(1) + "]}]",
             Objects("", 1));
  auto* holder = GameObject::Find("Holder");
  // The targets are moved under the holder before the copy is made, so that they are copied with
  // it and the element references can point at the copies. Targets outside the copied tree would
  // be shared with the original.
  GameObject::Find("Picture")->transform()->SetParent(holder->transform());
  GameObject::Find("Badge")->transform()->SetParent(holder->transform());
  GameObject* copy = Engine::Instantiate(holder);
  auto& toggle = copy->GetComponent<ToggleHolder>()->toggle;
  toggle.SetInstant(true);
  // The copies are reached through the copy's own transform and the originals by their path under
  // Holder, which keeps the two sets of equal names apart.
  EXPECT_FALSE(copy->transform()->Find("Badge")->gameObject()->activeSelf());
  EXPECT_EQ(Color::white, copy->transform()->Find("Picture")->GetComponent<Engine::Image>()->color());
  EXPECT_TRUE(GameObject::Find("Holder/Badge")->activeSelf()) << "the original's targets are left alone";
  EXPECT_EQ(Color::black, GameObject::Find("Holder/Picture")->GetComponent<Engine::Image>()->color());
}

}  // namespace
}  // namespace StateToggleElementsTests
