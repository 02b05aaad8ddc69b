/*
 * Saves object trees as JSON in two passes over the same roots. The Writer's constructor first
 * numbers every object and component; Document then builds the JSON recursively, and the field
 * writers ask the Writer, as their ReferenceNamer, for the id or asset path of each referenced
 * object. Numbering must be complete before writing, or a reference to an object later in the tree
 * would find no id. Members keep the order in which they are added, because ordered_json does not
 * sort them.
 */
#include "engine/scenes/SceneWriter.hpp"

#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/JsonFieldWriter.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/SceneReader.hpp"
#include "engine/scenes/TransformPose.hpp"

namespace Engine::SceneWriter {

namespace {

using nlohmann::ordered_json;

class Writer final : public ReferenceNamer {
 public:
  explicit Writer(const std::vector<const GameObject*>& roots) {
    for (const GameObject* root : roots)
      root->WalkPreOrder([this](const GameObject& g) {
        for (const Component* component : g.GetComponents<Component>()) {
          // The object takes its number just before its transform. With the transform first in the
          // component list, an object with two more components gets 1, its transform 2 and the
          // components 3 and 4; the next object starts at 5.
          if (component == g.transform()) ids_[&g] = next_++;
          ids_[component] = next_++;
        }
        return true;
      });
  }

  // The roots must be the ones given to the constructor: ObjectData looks ids up with at(), which
  // throws for an object that was not numbered.
  ordered_json Document(const std::vector<const GameObject*>& roots) {
    ordered_json objects = ordered_json::array();
    for (const GameObject* root : roots) objects.push_back(ObjectData(*root));
    return ordered_json{{"format", SceneReader::kFormat}, {"objects", std::move(objects)}};
  }

  // Gives nothing for a target outside the saved trees, since only objects in them were numbered.
  std::optional<int64_t> LocalId(const Object& target) override {
    auto found = ids_.find(&target);
    return found == ids_.end() ? std::nullopt : std::optional<int64_t>(found->second);
  }
  std::optional<std::string> AssetPath(const Object& target) override { return AssetStore::current().PathOf(target); }

 private:
  ordered_json ObjectData(const GameObject& object) {
    ordered_json data = ordered_json::object();
    data["id"] = ids_.at(&object);
    data["name"] = object.name();
    data["tag"] = object.tag();
    data["layer"] = object.layer();
    data["active"] = object.activeSelf();
    ordered_json transform = ordered_json::object();
    transform["id"] = ids_.at(object.transform());
    TransformPose pose = TransformPose::Of(*object.transform());
    // The pose writer gets no namer, as a pose holds only two vectors and a rotation, and no
    // references. It writes straight into the transform entry, beside the id.
    JsonFieldWriter poseWriter(transform);
    pose.VisitFields(poseWriter);
    // A kind of transform (RectTransform) names its type and stores its own fields beside the pose.
    Transform& kind = *object.transform();
    if (&kind.componentType() != &ComponentType::Of<Transform>()) {
      transform["type"] = ComponentRegistry::current().NameOf(kind.componentType());
      ordered_json fields = ordered_json::object();
      JsonFieldWriter writer(fields, this);
      kind.VisitFields(writer);
      transform["fields"] = std::move(fields);
    }
    data["transform"] = std::move(transform);
    ordered_json components = ordered_json::array();
    // The transform is in the component list too, but has its own entry above, so it is left out
    // here.
    for (Component* component : object.GetComponents<Component>())
      if (component != object.transform()) components.push_back(ComponentData(*component));
    data["components"] = std::move(components);
    ordered_json children = ordered_json::array();
    // Children are reached through the transform hierarchy and written in its child order, which
    // the reader follows when it makes them again.
    for (int32_t i = 0; i < object.transform()->childCount(); ++i)
      children.push_back(ObjectData(*object.transform()->GetChild(i)->gameObject()));
    data["children"] = std::move(children);
    return data;
  }

  ordered_json ComponentData(Component& component) {
    ordered_json data = ordered_json::object();
    data["id"] = ids_.at(&component);
    data["type"] = ComponentRegistry::current().NameOf(component.componentType());
    // Only a Behaviour has an enabled flag; other components are saved without the member, and the
    // reader takes its absence as no change.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) data["enabled"] = behaviour->enabled();
    ordered_json fields = ordered_json::object();
    JsonFieldWriter writer(fields, this);
    component.VisitFields(writer);
    data["fields"] = std::move(fields);
    return data;
  }

  std::unordered_map<const Object*, int64_t> ids_;
  int64_t next_ = 1;
};

std::string Dump(const ordered_json& document, bool prettyPrint) {
  // Pretty output is indented by 2 spaces; the other form is a single line.
  return prettyPrint ? document.dump(2) : document.dump();
}

}  // namespace

std::string WriteObjects(const std::vector<const GameObject*>& roots, bool prettyPrint) {
  Writer writer(roots);
  return Dump(writer.Document(roots), prettyPrint);
}

std::string Write(const Scene& scene, bool prettyPrint) {
  std::vector<const GameObject*> roots;
  // Copied one by one because a vector of GameObject* does not convert to a vector of const
  // GameObject*.
  for (GameObject* root : scene.GetRootGameObjects()) roots.push_back(root);
  return WriteObjects(roots, prettyPrint);
}

std::string WriteTemplate(const GameObject& root, bool prettyPrint) { return WriteObjects({&root}, prettyPrint); }

}  // namespace Engine::SceneWriter
