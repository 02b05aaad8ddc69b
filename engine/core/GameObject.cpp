/*
 * Creates and searches scene objects and delivers messages to their components by method name.
 * Creation, activation and adding components go through the world's Lifecycle. The searches start
 * from SearchRoots, gather the active objects in pre-order and filter that list by name, path or
 * tag. The message methods differ in which objects they pick; they pass one receiver count through
 * Deliver and then report if it stayed at zero.
 */
#include "engine/core/GameObject.hpp"

#include <string>

#include "engine/console/Console.hpp"
#include "engine/context/PerEngine.hpp"
#include "engine/core/Contain.hpp"
#include "engine/core/Errors.hpp"
#include "engine/core/SceneData.hpp"
#include "engine/core/Spares.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

namespace Engine {

namespace {
// The whole list is built before a caller tests its first object, so a search costs a full walk
// even when the first object matches.
std::vector<GameObject*> ActiveInPreOrder() {
  std::vector<GameObject*> objects;
  for (GameObject* root : detail::SearchRoots())
    root->WalkPreOrder([&](const GameObject& g) {
      if (g.activeInHierarchy()) objects.push_back(const_cast<GameObject*>(&g));
      return true;
    });
  return objects;
}

// The active objects under `from` along the path, each segment matching every child of its name.
void CollectAlongPath(GameObject* from, std::string_view path, std::vector<GameObject*>& found) {
  // An empty path means that every segment has matched, so this object is a result.
  if (path.empty()) {
    found.push_back(from);
    return;
  }
  size_t slash = path.find('/');
  std::string_view segment = path.substr(0, slash);
  // "B/C" splits into segment "B" and rest "C". For a last name such as "C", find gives npos, so
  // the segment is the whole path and the rest is empty.
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  Transform* transform = from->transform();
  for (int32_t i = 0; i < transform->childCount(); ++i) {
    GameObject* child = transform->GetChild(i)->gameObject();
    // An inactive child ends its branch, while siblings that share the name are each followed.
    if (child->name() == segment && child->activeInHierarchy()) CollectAlongPath(child, rest, found);
  }
}

// A leading "/" anchors the path's first name at a root.
struct PathStart {
  bool anchored;
  std::string_view first, rest;
};

// "/A/B/C" gives anchored true, first "A" and rest "B/C"; a plain "A" gives anchored false and an
// empty rest.
PathStart SplitPath(std::string_view nameOrPath) {
  bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (anchored) nameOrPath.remove_prefix(1);
  size_t slash = nameOrPath.find('/');
  return {anchored, nameOrPath.substr(0, slash),
          slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1)};
}
}  // namespace

std::vector<GameObject*> detail::SearchRoots() {
  std::vector<GameObject*> roots;
  for (SceneData* scene : World::current().AllScenes())
    for (const auto& root : scene->roots) roots.push_back(root.get());
  return roots;
}

GameObject::GameObject(std::string name) { set_name(std::move(name)); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  // A null parent asks for a root object; a destroyed one is refused before its gameObject() is
  // read.
  if (parent && !parent->alive()) throw MissingReferenceError::Destroyed("Transform");
  World& world = World::current();
  return world.lifecycle().CreateObject(std::move(name), parent ? parent->gameObject() : nullptr,
                                        world.activeScene());
}

const Support::Type& GameObject::GetType() const { return Support::TypeOf<GameObject>(); }

// The upper bound matches LayerMask::GetMask, which gives each layer one bit of a 32-bit mask.
void GameObject::set_layer(int32_t layer) {
  if (layer < 0 || layer > 31) {
    Console::Error("A layer is a number from 0 to 31; " + std::to_string(layer) + " was given.", ToString());
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool value) { world().lifecycle().SetActive(*this, value); }

Scene GameObject::scene() const { return Scene(scene_->weak_from_this()); }

// A mark on an ancestor counts for its whole subtree. The qualified call reads each object's own
// state; a virtual call would start this walk again at every ancestor.
bool GameObject::isPendingDestroy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (g->Object::isPendingDestroy()) return true;
  return false;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const ComponentType* type = world().registry().Find(typeName);
  if (!type) {
    Console::Error("AddComponent: no component type is registered as \"" + std::string(typeName) + "\".",
                   ToString());
    return nullptr;
  }
  return AddComponent(*type);
}

Component* GameObject::AddComponent(const ComponentType& type) { return world().lifecycle().AddComponent(*this, type); }

Component* GameObject::GetComponent(const ComponentType& type) const {
  for (const auto& c : components_)
    if (type.Matches(*c)) return c.get();
  return nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  auto [anchored, first, rest] = SplitPath(nameOrPath);
  for (GameObject* object : ActiveInPreOrder()) {
    // An anchored path accepts only an object without a parent as its first name.
    if (object->name() != first || (anchored && object->parent_)) continue;
    GameObject* found = object;
    if (!rest.empty()) {
      Transform* t = object->transform_->Find(rest);
      // A start whose remaining path leads nowhere does not end the search: the loop goes on to
      // the next object with the same first name.
      found = t ? t->gameObject() : nullptr;
    }
    // Only the starting object is known to be active, so the end of the path is tested too.
    if (found && found->activeInHierarchy_) return found;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindAll(std::string_view nameOrPath) {
  auto [anchored, first, rest] = SplitPath(nameOrPath);
  std::vector<GameObject*> found;
  for (GameObject* object : ActiveInPreOrder())
    if (object->name() == first && !(anchored && object->parent_)) CollectAlongPath(object, rest, found);
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* object : ActiveInPreOrder())
    if (object->CompareTag(tag)) return object;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (GameObject* object : ActiveInPreOrder())
    if (object->CompareTag(tag)) found.push_back(object);
  return found;
}

void GameObject::Deliver(std::string_view methodName, const std::any& value, int& receivers) {
  // A receiver may send a message in turn: each delivery leases its own list.
  static PerEngine<SpareVectors<Component*>> spares;
  // The components are copied into the leased list because a receiver may add components to this
  // object while the loop runs.
  auto lease = spares->Take();
  std::vector<Component*>& components = lease.items();
  GetComponents(components);
  for (Component* c : components) {
    // An earlier receiver may have destroyed this component since the list was filled.
    if (!c->alive()) continue;
    const MessageTable::Method* method = c->componentType().messages().Find(methodName);
    if (!method) continue;
    // Counted before the call, so a receiver that fails still counts as one.
    ++receivers;
    Contain(c, [&] { (*method)(*c, value.has_value() ? &value : nullptr); });
  }
}

namespace {
void ReportMissingReceiver(const GameObject& object, std::string_view methodName, int receivers,
                           SendMessageOptions options) {
  if (receivers == 0 && options == SendMessageOptions::RequireReceiver)
    Console::Error("SendMessage \"" + std::string(methodName) + "\" has no receiver.", object.ToString());
}
}  // namespace

void GameObject::SendMessage(std::string_view methodName, std::any value, SendMessageOptions options) {
  int receivers = 0;
  // An inactive object leaves the count at zero, so RequireReceiver reports an error even if a
  // component has the method.
  if (activeInHierarchy_) Deliver(methodName, value, receivers);
  ReportMissingReceiver(*this, methodName, receivers, options);
}

// Without this overload, options given as the second argument would convert to std::any and travel
// as the message's value.
void GameObject::SendMessage(std::string_view methodName, SendMessageOptions options) {
  SendMessage(methodName, std::any(), options);
}

void GameObject::BroadcastMessage(std::string_view methodName, std::any value, SendMessageOptions options) {
  int receivers = 0;
  // The subtree is listed before any delivery because receivers may change the hierarchy. Inactive
  // objects are listed as well: the test below runs just before each delivery, so an object that
  // an earlier receiver activates still gets the message.
  std::vector<GameObject*> objects;
  WalkPreOrder([&](const GameObject& g) {
    objects.push_back(const_cast<GameObject*>(&g));
    return true;
  });
  for (GameObject* g : objects)
    if (g->alive() && g->activeInHierarchy_) g->Deliver(methodName, value, receivers);
  ReportMissingReceiver(*this, methodName, receivers, options);
}

void GameObject::SendMessageUpwards(std::string_view methodName, std::any value, SendMessageOptions options) {
  int receivers = 0;
  std::vector<GameObject*> chain;
  // The ancestors are fixed here, so a receiver that moves an object to another parent does not
  // redirect the message.
  for (GameObject* g = this; g; g = g->parent_) chain.push_back(g);
  for (GameObject* g : chain)
    if (g->alive() && g->activeInHierarchy_) g->Deliver(methodName, value, receivers);
  ReportMissingReceiver(*this, methodName, receivers, options);
}

// The table is built on the first call and shared by all GameObjects after that.
const MessageTable& GameObject::messages() {
  static const MessageTable table = [] {
    MessageTable t;
    t.Add("SetActive", &GameObject::SetActive);
    return t;
  }();
  return table;
}

}  // namespace Engine
