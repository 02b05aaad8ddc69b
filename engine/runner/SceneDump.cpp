/*
 * Writes the current World's scenes as a flat list of text lines without changing them. Lines goes
 * through the scenes and passes each root to AddObject, which appends the object, then its
 * components, then calls itself for the children, all into the same vector. A World and a
 * component registry have to be current during the call.
 */
#include "engine/runner/SceneDump.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "support/Format.hpp"

namespace Engine::SceneDump {

namespace {

void AddObject(const GameObject& object, size_t depth, std::vector<std::string>& lines) {
  // Roots come in at depth 1, so they get two spaces and their children four.
  std::string indent(2 * depth, ' ');
  const Transform& pose = *object.transform();
  lines.push_back(indent + Support::Format("\"{0}\" {1}, layer {2}, at {3:F3}, turned {4:F3}, scaled {5:F3}",
                                           object.name(), object.activeSelf() ? "active" : "inactive", object.layer(),
                                           pose.localPosition(), pose.localEulerAngles(), pose.localScale()));
  const ComponentRegistry& registry = ComponentRegistry::current();
  for (const Component* component : object.GetComponents<Component>()) {
    // The pose is already part of the object's own line.
    if (component == &pose) continue;
    std::string line = indent + "  + " + registry.NameOf(component->componentType());
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component))
      line += behaviour->enabled() ? " enabled" : " disabled";
    lines.push_back(std::move(line));
  }
  // Children of inactive objects are listed too.
  for (int32_t i = 0; i < pose.childCount(); ++i) AddObject(*pose.GetChild(i)->gameObject(), depth + 1, lines);
}

}  // namespace

std::vector<std::string> Lines() {
  World& world = World::current();
  std::vector<std::string> lines;
  for (SceneData* scene : world.AllScenes()) {
    // The active scene is recognised by address, so a namesake is not marked.
    lines.push_back(Support::Format("scene \"{0}\"{1}", scene->name, scene == &world.activeScene() ? " (active)" : ""));
    for (const auto& root : scene->roots) AddObject(*root, 1, lines);
  }
  return lines;
}

}  // namespace Engine::SceneDump
