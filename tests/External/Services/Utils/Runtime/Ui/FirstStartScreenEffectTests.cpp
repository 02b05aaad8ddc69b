/*
 * Checks what the toggle does to its object when its marker is in the configuration resource: at
 * the first launch it puts a wrapper object between the toggle and its parent, drives its switcher
 * to state 1 and, unless told not to, moves the wrapper far away. The first fixture builds
 * markers, configuration and panel in code. Each test sets these up first and then calls Step,
 * since the toggle does its work during that frame. The second fixture loads the same kinds of
 * asset from JSON and asks the controller which markers are listed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectConfig.hpp"
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectController.hpp"
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectMarker.hpp"
#include "External/Services/Utils/Runtime/Ui/FirstStartScreenEffectToggle.hpp"
#include "External/Services/Utils/Runtime/Ui/RegisterListsAndLinks.hpp"
#include "External/Services/Utils/Runtime/persistence/AppSessionTracker.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/WorldTest.hpp"
#include "tests/External/Services/Utils/Runtime/Ui/RecordingElement.hpp"

namespace {

using namespace Quillon::Services::Utils;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

class FirstStartScreenEffectTest : public Engine::Testing::WorldTest {
 protected:
  // Both markers are registered here but no configuration is, so a test that needs one calls
  // ListMarkers itself before Step.
  void SetUp() override {
    WorldTest::SetUp();
    listed = AddMarker("Markers/Listed");
    unlisted = AddMarker("Markers/Unlisted");
  }
  // Objects with trackers are destroyed before the World ends, which runs no destroy hooks.
  void TearDown() override {
    for (GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) Engine::Object::Destroy(root);
    // Destroy only marks an object, and the frame run here carries the destruction out while the
    // world still exists.
    Step();
    WorldTest::TearDown();
  }
  // The result does not own the marker. The local shared_ptr ends with this call, so the pointer
  // is good only while the provider keeps the asset, which is why the test that relaunches calls
  // this again.
  static FirstStartScreenEffectMarker* AddMarker(const std::string& path) {
    auto marker = std::make_shared<FirstStartScreenEffectMarker>();
    FirstStartScreenEffectMarker* raw = marker.get();
    Engine::Resources::provider().AddAsset(path, marker);
    return raw;
  }
  // The configuration goes under the fixed resource name that the JSON test uses as well; a marker
  // that is not passed in counts as unlisted.
  void ListMarkers(std::vector<Engine::Handle<FirstStartScreenEffectMarker>> markers) {
    auto config = std::make_shared<FirstStartScreenEffectConfig>();
    config->set_firstStartScreenEffectMarkers(std::move(markers));
    Engine::Resources::provider().AddAsset("FirstStartScreenEffectConfig", config);
  }
  // "Panel" at (1, 1, 0) with the children A, Button (at local (2, 3, 0), carrying the toggle) and B.
  FirstStartScreenEffectToggle* MakePanel(FirstStartScreenEffectMarker* marker, bool buttonLast = false) {
    panel = GameObject::Create("Panel")->transform();
    panel->set_position({1, 1, 0});
    GameObject::Create("A", panel);
    button = GameObject::Create("Button", panel)->transform();
    // Without B the button is the last child, which covers wrapping at the end of the sibling list
    // as well as in the middle.
    if (!buttonLast) GameObject::Create("B", panel);
    // Under a panel at (1, 1, 0) this local position gives the world position (3, 4, 0), which is
    // checked once the wrapper is back in place.
    button->set_localPosition({2, 3, 0});
    auto* toggle = button->gameObject()->AddComponent<FirstStartScreenEffectToggle>();
    toggle->set_firstStartScreenEffectMarker(marker);
    switcher = std::make_shared<UiTests::RecordingElement>();
    // The element is shared with the toggle, so the test can read afterwards which states the
    // toggle drove it to.
    toggle->firstStartScreenEffectToggle()._elements.push_back(switcher);
    return toggle;
  }
  std::vector<std::string> PanelChildren() const {
    std::vector<std::string> names;
    for (int32_t i = 0; i < panel->childCount(); ++i) names.push_back(panel->GetChild(i)->gameObject()->name());
    return names;
  }

  FirstStartScreenEffectMarker* listed = nullptr;
  FirstStartScreenEffectMarker* unlisted = nullptr;
  Transform* panel = nullptr;
  Transform* button = nullptr;
  // The switcher's one element: the state index it was last driven to at once (1 true, 0 false).
  std::shared_ptr<UiTests::RecordingElement> switcher;
};

TEST_F(FirstStartScreenEffectTest, AtTheFirstLaunchAListedObjectIsWrappedAndMovedAside) {
  ListMarkers({listed});
  MakePanel(listed);
  Step();
  // The wrapper takes over the button's place between A and B, so the order of the siblings does
  // not change.
  EXPECT_EQ((std::vector<std::string>{"A", "FirstStartScreenEffectToggle (Button)", "B"}), PanelChildren());
  Transform* wrapper = button->parent();
  EXPECT_EQ("FirstStartScreenEffectToggle (Button)", wrapper->gameObject()->name());
  // The button was put under the wrapper while that still lay on the panel's origin, so its local
  // (2, 3, 0) is unchanged. Moving the wrapper then carries it to the world position (1 + 10000 +
  // 2, 1 + 10000 + 3, 0) = (10003, 10004, 0).
  EXPECT_EQ(Vector3(10000, 10000, 0), wrapper->localPosition());
  EXPECT_EQ(Vector3(2, 3, 0), button->localPosition());  // its world position was kept under the wrapper
  EXPECT_EQ("1.00>1", switcher->Log());                  // true, at once

  // A count of 2 ends the first-start condition: the wrapper returns to zero, the button to (3, 4,
  // 0), and the switcher gets index 0. Going back to 1 applies the effect again, so the toggle has
  // to keep following the count after its first frame.
  FirstStartScreenEffectController::instance().UpdateStartScreenCount(2);
  EXPECT_EQ(Vector3::zero, wrapper->localPosition());
  EXPECT_EQ(Vector3(3, 4, 0), button->position());
  EXPECT_EQ("1.00>1; 1.00>0", switcher->Log());
  FirstStartScreenEffectController::instance().UpdateStartScreenCount(1);
  EXPECT_EQ(Vector3(10000, 10000, 0), wrapper->localPosition());
  EXPECT_EQ(1, switcher->lastIndex());
}

TEST_F(FirstStartScreenEffectTest, WithoutMovingTheWrapperStaysInPlace) {
  ListMarkers({listed});
  // The flag is changed before Step because the toggle decides about moving the wrapper during
  // that frame.
  MakePanel(listed, true)->set_disableSceneObjectIfFirstStartScreenConditionSatisfied(false);
  Step();
  EXPECT_EQ((std::vector<std::string>{"A", "FirstStartScreenEffectToggle (Button)"}), PanelChildren());
  EXPECT_EQ(Vector3::zero, button->parent()->localPosition());
  EXPECT_EQ(1, switcher->lastIndex());  // only the switcher changes
}

TEST_F(FirstStartScreenEffectTest, AnUnlistedMarkerOrAMissingConfigurationDoesNothing) {
  MakePanel(listed);  // no configuration resource
  Step();
  // A wrapper would have become the button's parent, so finding the panel there proves that none
  // was made.
  EXPECT_EQ(panel, button->parent());
  // The panel's toggle has already had its frame without a configuration. From here on the
  // configuration exists, and only the marker missing from its list holds the second toggle back.
  ListMarkers({listed});
  auto* other = GameObject::Create("Other")->AddComponent<FirstStartScreenEffectToggle>();
  other->set_firstStartScreenEffectMarker(unlisted);
  Step();
  EXPECT_EQ(nullptr, other->transform()->parent());
}

TEST_F(FirstStartScreenEffectTest, AToggleWithoutAParentIsWrappedAtTheRoot) {
  ListMarkers({listed});
  auto* lone = GameObject::Create("Lone")->AddComponent<FirstStartScreenEffectToggle>();
  lone->set_firstStartScreenEffectMarker(listed);
  Step();
  Transform* wrapper = lone->transform()->parent();
  // This stops the test on null, as the lines below follow the pointer.
  ASSERT_NE(nullptr, wrapper);
  // With no parent to go under, the wrapper becomes a root object itself.
  EXPECT_EQ(nullptr, wrapper->parent());
  EXPECT_EQ(Vector3(10000, 10000, 0), wrapper->localPosition());
}

TEST_F(FirstStartScreenEffectTest, LaterLaunchesDoNothing) {
  EXPECT_EQ(1u, Quillon::Utils::AppSessionTracker::sessionCountTotal());
  Step();  // the first launch's frame ends, saving its session count
  Relaunch();
  // Marker and configuration are registered anew after the relaunch. Without them the toggle would
  // stay idle for lack of a listed marker, and the test would say nothing about the launch count.
  listed = AddMarker("Markers/Listed");
  ListMarkers({listed});
  MakePanel(listed);
  Step();
  EXPECT_EQ(panel, button->parent());
  EXPECT_TRUE(switcher->calls.empty());  // the switcher is never driven
}

}  // namespace

namespace {

class FirstStartScreenEffectDataTest : public Engine::Testing::WorldTest {
 protected:
  // The JSON assets name their types as text, so those types must be registered before such an
  // asset is loaded.
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Quillon::Services::Utils::Ui::RegisterListsAndLinks(registry);
  }
};

TEST_F(FirstStartScreenEffectDataTest, TheConfigurationResourceListsItsMarkersByReference) {
  Engine::Content::current().AddFile("Resources/Markers/Listed.asset.json",
                                     R"({"type": "Quillon.Services.Utils.FirstStartScreenEffectMarker", "fields": {}})");
  Engine::Content::current().AddFile("Resources/Markers/Other.asset.json",
                                     R"({"type": "Quillon.Services.Utils.FirstStartScreenEffectMarker", "fields": {}})");
  // The entry refers to the marker by its load path, "Markers/Listed", without the Resources
  // folder and the file ending, just as the calls to Load do.
  Engine::Content::current().AddFile(
      "Resources/FirstStartScreenEffectConfig.asset.json",
      R"({"type": "Quillon.Services.Utils.FirstStartScreenEffectConfig",)"
      R"( "fields": {"_firstStartScreenEffectMarkers": [{"asset": "Markers/Listed"}]}})");
  auto& controller = FirstStartScreenEffectController::instance();
  // These two checks make sure the assets can be read, so that a failed load is not mistaken for a
  // marker that is not listed.
  ASSERT_NE(nullptr, Engine::Resources::Load<FirstStartScreenEffectMarker>("Markers/Listed"));
  ASSERT_NE(nullptr, Engine::Resources::Load<FirstStartScreenEffectConfig>("FirstStartScreenEffectConfig"));
  // Both markers have the same type and empty fields, so the answer has to depend on which asset
  // is meant and not on its contents.
  EXPECT_TRUE(controller.Contains(Engine::Resources::Load<FirstStartScreenEffectMarker>("Markers/Listed")));
  EXPECT_FALSE(controller.Contains(Engine::Resources::Load<FirstStartScreenEffectMarker>("Markers/Other")));
}

}  // namespace
