#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/ObjectReferences.hpp"

namespace Engine {

class Component;
class GameObject;
struct SceneData;

// Builds objects from the scene and template file format (*.scene.json, *.template.json):
//   {"format": 1, "objects": [{"id": 7, "name": "Door", "tag": "Untagged", "layer": 0, "active": true,
//     "transform": {"id": 9, "localPosition": {...}, "localRotation": {...}, "localScale": {...}},
//     "components": [{"id": 8, "type": "BoxCollider2D", "enabled": true, "fields": {...}}],
//     "children": [...]}]}
// Ids are local to the file: {"ref": 8} names one of its objects, transforms or components, and
// {"asset": "Sprites/Hat"} a resource. Every object and component is made, its fields filled and its
// references resolved while the new objects are inactive; then the stored active flags are set, so
// the active part wakes (Awake, OnEnable) in file pre-order. Problems inside an object (an unknown
// component type, a field of the wrong kind) are warnings; the rest still loads.
class SceneReader final : public ReferenceResolver {
 public:
  static constexpr int64_t kFormat = 1;

  // False, after a console error naming the source, when the text is not JSON in this format.
  static bool Parse(std::string_view text, std::string_view source, nlohmann::json& document);

  explicit SceneReader(std::string source) : source_(std::move(source)) {}

  // Makes the document's objects: under the parent, or as roots of the scene. Returns the roots.
  std::vector<GameObject*> Build(const nlohmann::json& document, SceneData& scene, GameObject* parent);

  Object* FindLocal(int64_t id) override;
  Object* FindAsset(std::string_view path, const ReferenceFieldType& field) override;

 private:
  struct Made {
    GameObject* object;
    const nlohmann::json* data;
    bool root;
  };
  struct MadeComponent {
    Component* component;
    const nlohmann::json* data;
  };

  GameObject* Make(const nlohmann::json& data, SceneData& scene, GameObject* parent, bool root);
  // A transform entry naming a kind of transform (RectTransform) puts one in place of the plain one;
  // its fields are read with the components'.
  void ReplaceTransform(const nlohmann::json& transform, GameObject& object);
  void MakeComponents(const nlohmann::json& data, GameObject& object);
  void Fill(const MadeComponent& made);
  void Activate(const Made& made);
  void Remember(const nlohmann::json& data, Object& object);
  void Warn(std::string_view problem) const;

  std::string source_;
  std::unordered_map<int64_t, Object*> ids_;
  std::vector<Made> objects_;  // in pre-order
  std::vector<MadeComponent> components_;
};

}  // namespace Engine
