/*
 * Shared ground for the animation tests: a world that knows the animation components, and a
 * receiver that logs the calls animation events make on it. A test adds its JSON manifests as
 * content files, loads them through Resources, and compares the probe's list with the calls it
 * expects, in order.
 */
#pragma once
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationComponents.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/MessageTable.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/Resources.hpp"
#include "engine/testing/WorldTest.hpp"

namespace Engine::Samples {

// Receives animation events by name and records them as "Name" or "Name(arg)".
class EventProbe : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine.Samples", typeName = "EventProbe";
  static void RegisterMessages(MessageTable& table) {
    // These strings are what a manifest's "function" has to spell for its event to arrive here.
    table.Add("Step", &EventProbe::Step);
    table.Add("Footstep", &EventProbe::Footstep);
    table.Add("Say", &EventProbe::Say);
  }
  void Step() { calls.push_back("Step"); }
  void Footstep(int32_t foot) { calls.push_back("Footstep(" + std::to_string(foot) + ")"); }
  void Say(std::string text) { calls.push_back("Say(" + text + ")"); }
  std::vector<std::string> calls;
};

// A World with this module registered; assets are added as content files.
class AnimationTest : public Testing::WorldTest {
 protected:
  void RegisterComponents(ComponentRegistry& registry) override {
    RegisterAnimationComponents(registry);
    registry.Register<EventProbe>("EventProbe");
  }
  static void AddResource(const std::string& path, std::string_view text) {
    // Loading leaves out this prefix and the ending: "Animations/Wave.anim.json" is loaded as
    // "Animations/Wave".
    Content::current().AddFile("Resources/" + path, std::string(text));
  }
};

}  // namespace Engine::Samples
