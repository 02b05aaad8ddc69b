#include "engine/scenes/SceneReader.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/console/Console.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/JsonText.hpp"
#include "engine/scenes/AssetStore.hpp"
#include "engine/scenes/TransformPose.hpp"
#include "support/Format.hpp"

namespace Engine {

namespace {

using nlohmann::json;

// Deeper trees are refused rather than walked recursively.
constexpr int32_t kMaxDepth = 256;

// The structure every reader relies on; an empty text when it holds.
std::string CheckObjects(const json& objects, int32_t depth) {
  if (!objects.is_array()) return "\"objects\" and \"children\" must be arrays";
  if (depth > kMaxDepth) return Support::Format("objects are nested deeper than {0} levels", kMaxDepth);
  for (const json& object : objects) {
    if (!object.is_object()) return "every object must be a JSON object";
    if (auto components = object.find("components"); components != object.end()) {
      if (!components->is_array()) return "\"components\" must be an array";
      for (const json& component : *components)
        if (!component.is_object()) return "every component must be a JSON object";
    }
    if (auto children = object.find("children"); children != object.end()) {
      std::string problem = CheckObjects(*children, depth + 1);
      if (!problem.empty()) return problem;
    }
  }
  return {};
}

std::string Check(const json& document) {
  if (!document.is_object()) return "the file is not a JSON object";
  auto format = document.find("format");
  if (format == document.end() || !format->is_number_integer() || format->get<int64_t>() != SceneReader::kFormat)
    return Support::Format("\"format\" must be {0}", SceneReader::kFormat);
  auto objects = document.find("objects");
  if (objects == document.end()) return "\"objects\" is missing";
  return CheckObjects(*objects, 1);
}

// The members of a stored object, read like component fields: a value of the wrong kind warns and
// is left out.
struct ObjectHeader {
  std::optional<int64_t> id;
  std::optional<std::string> name;
  std::optional<std::string> tag;
  std::optional<int32_t> layer;
  std::optional<bool> active;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("id", self.id);
    v("name", self.name);
    v("tag", self.tag);
    v("layer", self.layer);
    v("active", self.active);
  }
};

struct ComponentHeader {
  std::optional<int64_t> id;
  std::optional<std::string> type;
  std::optional<bool> enabled;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("id", self.id);
    v("type", self.type);
    v("enabled", self.enabled);
  }
};

struct TransformHeader {
  std::optional<int64_t> id;
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("id", self.id);
  }
};

// What names an object in messages before it exists.
std::string OwnerName(const json& data) {
  auto name = data.find("name");
  return name != data.end() && name->is_string() ? name->get<std::string>() : "GameObject";
}

}  // namespace

bool SceneReader::Parse(std::string_view text, std::string_view source, json& document) {
  std::string problem = ParseJson(text, document);
  problem = problem.empty() ? Check(document) : "the file is not valid JSON: " + problem;
  if (problem.empty()) return true;
  Console::Error(Support::Format("{0}: {1}.", source, problem));
  return false;
}

std::vector<GameObject*> SceneReader::Build(const json& document, SceneData& scene, GameObject* parent) {
  std::vector<GameObject*> roots;
  for (const json& data : document["objects"]) roots.push_back(Make(data, scene, parent, true));
  for (const MadeComponent& made : components_) Fill(made);
  // Children first, under their still inactive parents; then the roots in order, which wakes the
  // active part of each tree in pre-order.
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    if (!it->root) Activate(*it);
  for (const Made& made : objects_)
    if (made.root) Activate(made);
  return roots;
}

template <class Header>
Header SceneReader::ReadHeader(const json& data, const std::string& owner) const {
  Header header;
  JsonFieldReader reader(data, source_, nullptr, owner);
  VisitStoredFields(header, reader);
  return header;
}

GameObject* SceneReader::Make(const json& data, SceneData& scene, GameObject* parent, bool root) {
  auto header = ReadHeader<ObjectHeader>(data, OwnerName(data));
  GameObject* object = World::current().lifecycle().CreateObject(header.name.value_or("GameObject"), parent, scene);
  object->SetActive(false);
  objects_.push_back({object, header.active.value_or(true), root});
  Remember(header.id, *object);
  if (header.tag) object->set_tag(*header.tag);
  if (header.layer) {
    if (*header.layer >= 0 && *header.layer <= 31)
      object->set_layer(*header.layer);
    else
      Warn(Support::Format("the object \"{0}\" has the layer {1}, outside 0 to 31", object->name(), *header.layer));
  }
  if (auto transform = data.find("transform"); transform != data.end()) {
    ReplaceTransform(*transform, *object);
    TransformPose pose = TransformPose::Of(*object->transform());
    JsonFieldReader reader(*transform, source_);
    reader.Read(*transform, FieldRef{&FieldTypeOf<TransformPose>(), &pose}, object->name() + ".transform");
    pose.ApplyTo(*object->transform());
    if (transform->is_object())
      Remember(ReadHeader<TransformHeader>(*transform, object->name() + ".transform").id, *object->transform());
  }
  MakeComponents(data, *object);
  if (auto children = data.find("children"); children != data.end())
    for (const json& child : *children) Make(child, scene, object, false);
  return object;
}

void SceneReader::ReplaceTransform(const json& transform, GameObject& object) {
  if (!transform.is_object()) return;
  auto found = transform.find("type");
  if (found == transform.end() || !found->is_string()) return;
  const std::string& typeName = found->get_ref<const std::string&>();
  const ComponentType* type = ComponentRegistry::current().Find(typeName);
  if (!type || !type->isTransform() || !type->canCreate()) {
    Warn(Support::Format("\"{0}\" has a transform of the unknown kind \"{1}\"; it keeps a plain one", object.name(),
                         typeName));
    return;
  }
  if (type != &ComponentType::Of<Transform>() && object.AddComponent(*type))
    components_.push_back({object.transform(), &transform, std::nullopt});
}

void SceneReader::MakeComponents(const json& data, GameObject& object) {
  auto components = data.find("components");
  if (components == data.end()) return;
  for (size_t i = 0; i < components->size(); ++i) {
    const json& entry = (*components)[i];
    auto header = ReadHeader<ComponentHeader>(entry, Support::Format("{0}.components[{1}]", object.name(), i));
    if (!header.type) {
      Warn(Support::Format("a component of \"{0}\" has no type; it is skipped", object.name()));
      continue;
    }
    const ComponentType* type = ComponentRegistry::current().Find(*header.type);
    if (!type || !type->canCreate() || type == &ComponentType::Of<Transform>()) {
      Warn(Support::Format("\"{0}\" has a component of the unknown type \"{1}\"; it is skipped", object.name(),
                           *header.type));
      continue;
    }
    if (Component* component = object.AddComponent(*type)) {
      components_.push_back({component, &entry, header.enabled});
      Remember(header.id, *component);
    }
  }
}

void SceneReader::Fill(const MadeComponent& made) {
  const json& data = *made.data;
  std::string path = made.component->name() + "." + made.component->GetType().name;
  if (auto fields = data.find("fields"); fields != data.end()) {
    if (fields->is_object()) {
      JsonFieldReader reader(*fields, source_, this, path);
      made.component->VisitFields(reader);
    } else {
      Warn(Support::Format("the fields of {0} are not a JSON object; they keep their defaults", path));
    }
  }
  if (made.enabled)
    if (auto* behaviour = dynamic_cast<Behaviour*>(made.component)) behaviour->set_enabled(*made.enabled);
}

void SceneReader::Activate(const Made& made) {
  if (!made.object->alive()) return;  // destroyed by the hooks of an earlier root
  made.object->SetActive(made.active);
}

void SceneReader::Remember(std::optional<int64_t> id, Object& object) {
  if (!id) return;
  if (!ids_.emplace(*id, &object).second)
    Warn(Support::Format("the id {0} is used twice; references to it name its first owner", *id));
}

Object* SceneReader::FindLocal(int64_t id) {
  auto found = ids_.find(id);
  return found == ids_.end() ? nullptr : found->second;
}

Object* SceneReader::FindAsset(std::string_view path, const ReferenceFieldType& field) {
  return AssetStore::current().Find(path, [&field](const Object& asset) { return field.Accepts(&asset); });
}

void SceneReader::Warn(std::string_view problem) const {
  Console::Warning(Support::Format("{0}: {1}.", source_, problem));
}

}  // namespace Engine
