/*
 * Turns scene or template JSON into live objects in two steps: Parse checks the structure once,
 * and Build walks the document relying on that check. Build first makes the whole tree, while
 * objects_, components_ and ids_ record what was made from which JSON; then it fills the component
 * fields, and sets the active flags last. The field readers get this object as their resolver,
 * which answers references from ids_ and the AssetStore. The records hold pointers into the
 * document, so it must stay unchanged until Build returns.
 */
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
  // Roots are level 1. The test comes before the array's content is looked at, so on an object at
  // level 256 even an empty "children" array, being level 257, is refused.
  if (depth > kMaxDepth) return Support::Format("objects are nested deeper than {0} levels", kMaxDepth);
  for (const json& object : objects) {
    if (!object.is_object()) return "every object must be a JSON object";
    // "components" and "children" may be absent, but when present they must have the right kind,
    // because Make and MakeComponents loop over them without testing again.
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

// Returns the first problem found, or an empty text.
std::string Check(const json& document) {
  if (!document.is_object()) return "the file is not a JSON object";
  auto format = document.find("format");
  // The kind is tested before the value is read; 1.0 is a floating-point number in JSON terms here
  // and is refused.
  if (format == document.end() || !format->is_number_integer() || format->get<int64_t>() != SceneReader::kFormat)
    return Support::Format("\"format\" must be {0}", SceneReader::kFormat);
  auto objects = document.find("objects");
  if (objects == document.end()) return "\"objects\" is missing";
  return CheckObjects(*objects, 1);
}

// Null both when the member is absent and when it is not a string, so callers treat a value of the
// wrong kind as missing.
const std::string* Text(const json& data, std::string_view name) {
  auto member = data.find(name);
  return member == data.end() ? nullptr : member->get_ptr<const std::string*>();
}

// Only a JSON true or false counts; 1 or "true" gives null, like an absent member.
const bool* Flag(const json& data, std::string_view name) {
  auto member = data.find(name);
  return member == data.end() ? nullptr : member->get_ptr<const bool*>();
}

// Signed and unsigned integers alike (the parser keeps non-negative ones unsigned).
std::optional<int64_t> Integer(const json& data, std::string_view name) {
  auto member = data.find(name);
  if (member == data.end() || !member->is_number_integer()) return std::nullopt;
  return member->get<int64_t>();
}

}  // namespace

bool SceneReader::Parse(std::string_view text, std::string_view source, json& document) {
  // With exceptions turned off, a syntax error gives a discarded value, which must be tested for
  // before Check looks inside.
  document = json::parse(text, nullptr, false);
  std::string problem = document.is_discarded() ? "the file is not valid JSON" : Check(document);
  if (problem.empty()) return true;
  Console::Error(Support::Format("{0}: {1}.", source, problem));
  return false;
}

std::vector<GameObject*> SceneReader::Build(const json& document, SceneData& scene, GameObject* parent) {
  std::vector<GameObject*> roots;
  // All objects and components exist before any field is filled, so a reference may name an object
  // that comes later in the file.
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

GameObject* SceneReader::Make(const json& data, SceneData& scene, GameObject* parent, bool root) {
  const auto* name = Text(data, "name");
  GameObject* object = World::current().lifecycle().CreateObject(name ? *name : "GameObject", parent, scene);
  // Set inactive before any component is added, so that no Awake or OnEnable runs on half-filled
  // objects.
  object->SetActive(false);
  // Recorded before the children are made, which is what keeps objects_ in pre-order.
  objects_.push_back({object, &data, root});
  Remember(data, *object);
  if (const auto* tag = Text(data, "tag")) object->set_tag(*tag);
  if (auto layer = Integer(data, "layer")) {
    if (*layer >= 0 && *layer <= 31)
      object->set_layer(static_cast<int32_t>(*layer));
    else
      Warn(Support::Format("the object \"{0}\" has the layer {1}, outside 0 to 31", object->name(), *layer));
  }
  if (auto transform = data.find("transform"); transform != data.end()) {
    // The transform is replaced first, so that the pose and the id below go to the one the object
    // ends up with.
    ReplaceTransform(*transform, *object);
    // Starts from the current pose, so a part the reader does not set keeps its present value when
    // the pose is applied.
    TransformPose pose = TransformPose::Of(*object->transform());
    JsonFieldReader reader(*transform, source_);
    reader.Read(*transform, FieldRef{&FieldTypeOf<TransformPose>(), &pose}, object->name() + ".transform");
    pose.ApplyTo(*object->transform());
    if (transform->is_object()) Remember(*transform, *object->transform());
  }
  MakeComponents(data, *object);
  if (auto children = data.find("children"); children != data.end())
    for (const json& child : *children) Make(child, scene, object, false);
  return object;
}

void SceneReader::ReplaceTransform(const json& transform, GameObject& object) {
  const auto* typeName = transform.is_object() ? Text(transform, "type") : nullptr;
  if (!typeName) return;
  const ComponentType* type = ComponentRegistry::current().Find(*typeName);
  if (!type || !type->isTransform() || !type->canCreate()) {
    Warn(Support::Format("\"{0}\" has a transform of the unknown kind \"{1}\"; it keeps a plain one", object.name(),
                         *typeName));
    return;
  }
  // An entry naming the plain Transform needs no replacement. Otherwise object.transform() is read
  // after AddComponent, so the record holds the new transform, and Fill later reads its "fields"
  // from the same entry.
  if (type != &ComponentType::Of<Transform>() && object.AddComponent(*type))
    components_.push_back({object.transform(), &transform});
}

void SceneReader::MakeComponents(const json& data, GameObject& object) {
  auto components = data.find("components");
  if (components == data.end()) return;
  for (const json& entry : *components) {
    const auto* typeName = Text(entry, "type");
    if (!typeName) {
      Warn(Support::Format("a component of \"{0}\" has no type; it is skipped", object.name()));
      continue;
    }
    const ComponentType* type = ComponentRegistry::current().Find(*typeName);
    // A plain Transform is refused as a component entry, since it is described by the object's
    // "transform" member.
    if (!type || !type->canCreate() || type == &ComponentType::Of<Transform>()) {
      Warn(Support::Format("\"{0}\" has a component of the unknown type \"{1}\"; it is skipped", object.name(),
                           *typeName));
      continue;
    }
    // AddComponent may return null; the entry is then left out and its id is not remembered.
    if (Component* component = object.AddComponent(*type)) {
      components_.push_back({component, &entry});
      Remember(entry, *component);
    }
  }
}

void SceneReader::Fill(const MadeComponent& made) {
  const json& data = *made.data;
  // Names the place in messages, for example Door.BoxCollider2D.
  std::string path = made.component->name() + "." + made.component->GetType().name;
  if (auto fields = data.find("fields"); fields != data.end()) {
    if (fields->is_object()) {
      JsonFieldReader reader(*fields, source_, this, path);
      made.component->VisitFields(reader);
    } else {
      Warn(Support::Format("the fields of {0} are not a JSON object; they keep their defaults", path));
    }
  }
  // Applied while the object is still inactive, so the flag is in place before activation can run
  // OnEnable. An entry whose component is not a Behaviour has its flag ignored.
  if (const auto* enabled = Flag(data, "enabled"))
    if (auto* behaviour = dynamic_cast<Behaviour*>(made.component)) behaviour->set_enabled(*enabled);
}

void SceneReader::Activate(const Made& made) {
  if (!made.object->alive()) return;  // destroyed by the hooks of an earlier root
  // An absent flag means active.
  const auto* active = Flag(*made.data, "active");
  made.object->SetActive(active ? *active : true);
}

void SceneReader::Remember(const json& data, Object& object) {
  auto id = Integer(data, "id");
  if (!id) return;
  // emplace leaves an existing entry alone, so a second owner of an id does not displace the
  // first.
  if (!ids_.emplace(*id, &object).second)
    Warn(Support::Format("the id {0} is used twice; references to it name its first owner", *id));
}

Object* SceneReader::FindLocal(int64_t id) {
  auto found = ids_.find(id);
  return found == ids_.end() ? nullptr : found->second;
}

Object* SceneReader::FindAsset(std::string_view path, const ReferenceFieldType& field) {
  // The filter makes the store pass over assets that the field's type does not accept.
  return AssetStore::current().Find(path, [&field](const Object& asset) { return field.Accepts(&asset); });
}

void SceneReader::Warn(std::string_view problem) const {
  Console::Warning(Support::Format("{0}: {1}.", source_, problem));
}

}  // namespace Engine
