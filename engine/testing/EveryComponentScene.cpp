/*
 * Builds a JSON scene with one child per registered type, and checks after loading which types
 * were really made. The two functions share only the root's name and the rule that a child is
 * named after its type, so both must change together.
 */
#include "engine/testing/EveryComponentScene.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

namespace Engine::Testing {

namespace {

constexpr const char* kRootName = "Every Component";

// Takes the next free id and advances it for the caller. After the root's 1 and 2, a component
// child uses 3, 4 and 5, while a transform kind uses only two, having no component entry.
nlohmann::ordered_json Child(const ComponentRegistry& registry, const std::string& name, int64_t& id) {
  nlohmann::ordered_json child = {{"id", id++}, {"name", name}, {"active", true}};
  const ComponentType* type = registry.Find(name);
  if (type && type->isTransform()) {
    child["transform"] = {{"id", id++}, {"type", name}};
    child["components"] = nlohmann::ordered_json::array();
  } else {
    child["transform"] = {{"id", id++}};
    child["components"] = {{{"id", id++}, {"type", name}, {"enabled", true}, {"fields", nlohmann::ordered_json::object()}}};
  }
  child["children"] = nlohmann::ordered_json::array();
  return child;
}

}  // namespace

std::string EveryComponentScene(const ComponentRegistry& registry) {
  int64_t id = 1;
  nlohmann::ordered_json root = {{"id", id++}, {"name", kRootName}, {"active", false}, {"transform", {{"id", id++}}},
                                 {"components", nlohmann::ordered_json::array()}};
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (const std::string& name : registry.names()) children.push_back(Child(registry, name, id));
  root["children"] = std::move(children);
  nlohmann::ordered_json scene = {{"format", 1}, {"objects", nlohmann::ordered_json::array({root})}};
  return scene.dump(1);
}

std::vector<std::string> TypesMissingFromEveryComponentScene(const ComponentRegistry& registry) {
  std::vector<std::string> missing;
  GameObject* root = nullptr;
  // The root is saved inactive, so the search must include inactive objects; only one without a
  // parent counts.
  for (GameObject* object : Object::FindObjectsOfType<GameObject>(true))
    if (object->name() == kRootName && !object->transform()->parent()) root = object;
  for (const std::string& name : registry.names()) {
    // Without a root no child is found, and every name is reported missing.
    Transform* child = root ? root->transform()->Find(name) : nullptr;
    const ComponentType* type = registry.Find(name);
    // A transform kind is tested on the child's own transform, as a child always has some
    // transform and only its kind tells whether the replacement worked.
    bool made = child && type && (type->isTransform() ? type->Matches(*child) : child->GetComponent(*type) != nullptr);
    if (!made) missing.push_back(name);
  }
  return missing;
}

}  // namespace Engine::Testing
