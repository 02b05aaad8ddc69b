#pragma once
#include <functional>
#include <string>

#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/Guielements/Runtime/GuiImageBasedDock.hpp"
#include "External/Services/Guielements/Runtime/RegisterGuielements.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/SceneBuilder.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/Image.hpp"

namespace GuiElementsTesting {

// A World with the registry "GuiElementsManager" and helpers that make docks.
class GuiElementsTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override { RegisterGuielementsComponents(registry); }
  void SetUp() override {
    WorldTest::SetUp();
    Engine::Testing::SceneBuilder b;
    b.Object("GuiElementsManager").Add<GuiElementsManager>();
    manager = b.Build().front()->GetComponent<GuiElementsManager>();
  }

  // A plain image dock on key (and group key); its image catches touches exactly while it shows.
  GuiImageBasedDock* ImageDock(const std::string& key, const std::string& groupKey = {}) {
    Engine::Testing::SceneBuilder b;
    b.Object(key + "Dock").Add<Engine::Image>().Add<GuiImageBasedDock>([&](GuiImageBasedDock& dock) {
      dock.m_Key = key;
      dock.m_GroupKey = groupKey;
    });
    auto* dock = b.Build().front()->GetComponent<GuiImageBasedDock>();
    dock->m_PhysicsImage = dock->GetComponent<Engine::Image>();
    dock->Refresh();
    return dock;
  }
  static bool Shows(const GuiImageBasedDock& dock) { return dock.m_PhysicsImage->raycastTarget(); }

  GuiElementsManager* manager = nullptr;
};

}  // namespace GuiElementsTesting
