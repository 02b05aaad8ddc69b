#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/Ui/StateToggleBool.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/RegisterStateToggleElements.hpp"
#include "engine/animation/AnimationComponents.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/SceneReader.hpp"
#include "engine/scenes/SceneWriter.hpp"
#include "engine/testing/WorldTest.hpp"
#include "engine/ui/UiModule.hpp"

namespace StateToggleElementsTests {

using Quillon::Services::Utils::StateToggleElement::IElementBase;

// Holds elements as a toggle does: stored by reference, each keeping its kind.
class ElementsHolder : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "ElementsHolder";
  std::vector<std::shared_ptr<IElementBase>> elements;
  void VisitFields(Engine::FieldVisitor& v) override { v.ByRef("elements", elements); }
};

// Embeds a toggle over false and true, as components with per-state visuals do.
class ToggleHolder : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "ToggleHolder";
  StateToggleBool toggle;
  void VisitFields(Engine::FieldVisitor& v) override { v("toggle", toggle); }
};

// A World with the engine's render, animation and UI components and the element kinds registered;
// elements and their targets come from scene JSON.
class ElementsTest : public Engine::Testing::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterStateToggleElements();
  }
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Engine::RegisterAnimationComponents(registry);
    Engine::RegisterRenderComponents(registry);
    Engine::RegisterUiComponents(registry);
    registry.Register<ElementsHolder>("ElementsHolder");
    registry.Register<ToggleHolder>("ToggleHolder");
  }

  // Builds the objects (scene JSON objects separated by commas, ids below 1000) and an object "Holder"
  // whose holder's elements are the members of the JSON array `elements`; gives the holder.
  ElementsHolder& Load(std::string_view elements, std::string_view objects = {}) {
    holder_ = Build("ElementsHolder", R"({"elements": )" + std::string(elements) + "}", objects)
                  ->GetComponent<ElementsHolder>();
    return *holder_;
  }
  // The same with a toggle holder whose toggle has this duration and these elements.
  StateToggleBool& LoadToggle(float duration, std::string_view elements, std::string_view objects = {}) {
    std::string fields = R"({"toggle": {"_duration": )" + std::to_string(duration) + R"(, "_elements": )" +
                         std::string(elements) + "}}";
    return Build("ToggleHolder", fields, objects)->GetComponent<ToggleHolder>()->toggle;
  }

  // The element at the position, as its kind.
  template <class Kind>
  Kind& Element(std::size_t position = 0) {
    auto* element = dynamic_cast<Kind*>(holder_->elements.at(position).get());
    EXPECT_NE(nullptr, element);
    return *element;
  }

  // A resource file of the content ("Sprites/A.sprite.json").
  static void AddResource(const std::string& path, std::string_view text) {
    Engine::Content::current().AddFile("Resources/" + path, std::string(text));
  }

  // The holder's elements as the scene writer stores them.
  nlohmann::json SavedElements() const {
    auto saved = nlohmann::json::parse(Engine::SceneWriter::WriteTemplate(*holder_->gameObject()));
    return saved["objects"][0]["components"][0]["fields"]["elements"];
  }

 private:
  // Builds the objects and then a holder object with one component of the type and fields.
  Engine::GameObject* Build(std::string_view type, const std::string& fields, std::string_view objects) {
    std::string scene = R"({"format": 1, "objects": [)" + std::string(objects) + (objects.empty() ? "" : ",") +
                        R"({"id": 1000, "name": "Holder", "components": [{"id": 1001, "type": ")" + std::string(type) +
                        R"(", "fields": )" + fields + "}]}]}";
    nlohmann::json document;
    EXPECT_TRUE(Engine::SceneReader::Parse(scene, "test", document));
    return Engine::SceneReader("test").Build(document, world().activeScene(), nullptr).back();
  }

  ElementsHolder* holder_ = nullptr;
};

}  // namespace StateToggleElementsTests
