#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "External/Services/Utils/Runtime/RegisterLegacyAnimation.hpp"
#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/AnimationComponents.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/WorldTest.hpp"

// Runs an action once, in its next Update, as game code would (touches and updates call in-frame).
class InFrameAction : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "InFrameAction";
  void Update() override {
    if (!action) return;
    auto run = std::move(action);
    action = nullptr;
    run();
  }
  std::function<void()> action;
};

// A World with the animation module and the legacy animation helpers; clips and templates are
// content files.
class LegacyAnimationTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    Engine::RegisterAnimationComponents(registry);
    RegisterLegacyAnimationComponents(registry);
  }
  static void AddResource(const std::string& path, std::string_view text) {
    Engine::Content::current().AddFile("Resources/" + path, std::string(text));
  }
  // A clip at "Clips/<name>" of the length (seconds) and wrap mode.
  static Engine::AnimationClip* AddClip(const std::string& name, float length, std::string_view wrapMode = "Default") {
    AddResource("Clips/" + name + ".anim.json",
                "{\"length\": " + std::to_string(length) + ", \"wrapMode\": \"" + std::string(wrapMode) + "\"}");
    return Engine::Resources::Load<Engine::AnimationClip>("Clips/" + name);
  }
};
