#pragma once
#include <string>

#include "External/Services/Backbutton/Runtime/BackManager.hpp"
#include "External/Services/Backbutton/Runtime/RegisterBackbutton.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/Guielements/Runtime/RegisterGuielements.hpp"
#include "engine/core/Time.hpp"
#include "engine/runner/RunnerFolders.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Instantiate.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiModule.hpp"
#include "tests/External/Services/Sound/Runtime/SoundTestSupport.hpp"

namespace ShellTesting {

// The shell's scene-wide services a dialog works with: an event system, the HUD registry, the back
// stack and a sound service whose "ButtonClick" plays the clip "Click"; the shipped content on demand.
class ShellTest : public SoundTesting::SoundTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    SoundTest::RegisterComponents(registry);
    Engine::RegisterUiComponents(registry);
    RegisterGuielementsComponents(registry);
    RegisterBackbuttonComponents(registry);
  }
  void SetUp() override {
    SoundTest::SetUp();
    Engine::Testing::SceneBuilder b;
    b.Object("EventSystem").Add<Engine::EventSystem>();
    auto& elements = b.Object("GuiElementsManager").Add<GuiElementsManager>();
    auto& back = b.Object("BackManager").Add<BackManager>();
    auto& guiNode = b.Object("GUI").Add<Engine::RectTransform>();
    b.Build();
    guiParent = guiNode.gameObject();
    elements_ = elements.component<GuiElementsManager>();
    backManager = back.component<BackManager>();
    AudioResource("ButtonClick", Clip("Click", 0.2f));
    Manager();
  }

  // Resources come from the shipped content folder from now on.
  static void UseShippedContent() {
    if (!Engine::Content::current().folder().empty()) return;
    std::string error;
    auto folder = Engine::RunnerFolders::FindContent("", error);
    if (!folder) ADD_FAILURE() << error;
    else Engine::Content::current().SetFolder(*folder);
  }
  // A copy of the shipped template under the GUI parent.
  Engine::GameObject* FromContent(const std::string& name) {
    UseShippedContent();
    Engine::GameObject* original = Engine::Resources::Load<Engine::GameObject>(name);
    if (original == nullptr) {
      ADD_FAILURE() << "no template " << name;
      return nullptr;
    }
    return Engine::Instantiate(original, guiParent->transform());
  }
  // Whether the clip "Click" started playing in the frame just stepped.
  bool ClickedThisFrame() {
    for (const auto& entry : audioLog().values())
      if (entry.clip == "Click" && entry.event == Engine::AudioEvent::Play && entry.frame == Engine::Time::frameCount())
        return true;
    return false;
  }
  bool DockVisible() const { return elements_->GetVisualState("Dock"); }

  GuiElementsManager* elements_ = nullptr;
  BackManager* backManager = nullptr;
  Engine::GameObject* guiParent = nullptr;
};

}  // namespace ShellTesting
