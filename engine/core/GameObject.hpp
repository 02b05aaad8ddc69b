#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/ObjectList.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SendMessageOptions.hpp"

namespace Engine {

struct SceneData;

// A scene object: owns its components (the Transform always first) and its children.
class GameObject final : public Object {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "GameObject";

  // Active, at the active scene's root or under the parent (in the parent's scene), with its Transform.
  static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);
  // Also adds the components in order; each wakes inside the call.
  template <class... Ts>
    requires(sizeof...(Ts) > 0)
  static GameObject* Create(std::string name, Transform* parent = nullptr) {
    GameObject* created = Create(std::move(name), parent);
    (created->AddComponent<Ts>(), ...);
    return created;
  }

  const Support::Type& GetType() const override;
  Transform* transform() const { return transform_; }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int32_t layer() const { return layer_; }
  // 0 to 31; anything else is a console error and no change.
  void set_layer(int32_t layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Immediate: runs the enable or disable cascade over the subtree before returning.
  void SetActive(bool value);
  Scene scene() const;
  bool isPendingDestroy() const override;

  // The component wakes inside the call when the object is active in the hierarchy.
  template <class T>
    requires std::derived_from<T, Component>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(ComponentType::Of<T>()));
  }
  // By registered type name; unknown or abstract names give a console error and null.
  Component* AddComponent(std::string_view typeName);
  Component* AddComponent(const ComponentType& type);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* match = As<T>(*c)) return match;
    return nullptr;
  }
  Component* GetComponent(const ComponentType& type) const;
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    CollectComponents(found);
    return found;
  }
  // The same into `results`, emptied first: no allocation once it has the room.
  template <class T>
  void GetComponents(std::vector<T*>& results) const {
    results.clear();
    CollectComponents(results);
  }
  // Whether the type of one of the components overrides the hook (ComponentType::frameHooks).
  bool AnyComponentDeclares(HookFlags hook) const {
    for (const auto& c : components_)
      if (Has(c->componentType().frameHooks(), hook)) return true;
    return false;
  }
  // The own object first, then descendants in pre-order; objects inactive in the hierarchy only with
  // includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    WalkPreOrder([&](const GameObject& g) {
      if (!includeInactive && !g.activeInHierarchy_) return true;
      found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    WalkPreOrder([&](const GameObject& g) {
      if (includeInactive || g.activeInHierarchy_) g.CollectComponents(found);
      return true;
    });
    return found;
  }
  // The own object first, then ancestors nearest first.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (includeInactive || g->activeInHierarchy_)
        if (T* found = g->GetComponent<T>()) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const GameObject* g = this; g; g = g->parent_)
      if (includeInactive || g->activeInHierarchy_) g->CollectComponents(found);
    return found;
  }

  // The component as a T, or null. A component's type is its most derived one, so the answer holds
  // for every component of that type: it is remembered (per thread), and the dynamic_cast, which
  // walks the whole chain of a deep class, runs once per type; a T that is not a component (an
  // interface, reached across) is cast again for each "is a T".
  template <class T>
  static T* As(Component& component) {
    enum : uint8_t { kUnknown, kIsT, kNotT };
    thread_local std::vector<uint8_t> answers;  // by ComponentType::ordinal()
    const size_t ordinal = component.componentType().ordinal();
    if (ordinal >= answers.size()) answers.resize(ordinal + 1, kUnknown);
    uint8_t& answer = answers[ordinal];
    if (answer == kNotT) return nullptr;
    if constexpr (std::derived_from<T, Component>)
      if (answer == kIsT) return static_cast<T*>(&component);
    T* match = dynamic_cast<T*>(&component);
    answer = match ? kIsT : kNotT;
    return match;
  }
  template <class T>
  static const T* As(const Component& component) {
    return As<T>(const_cast<Component&>(component));
  }

  // An active object by name, or by slash path ("A/B C/D"; a leading "/" anchors at a root), first
  // match in scene order and pre-order.
  static GameObject* Find(std::string_view nameOrPath);
  // Every active object the name or path names: for each object Find would start from (in the same
  // order), each active descendant along the path, every child of a segment's name taken.
  static std::vector<GameObject*> FindAll(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // Calls the named method on every behaviour of this object that has it, enabled or not, in
  // component order; nothing when the object is inactive in the hierarchy.
  void SendMessage(std::string_view methodName, std::any value = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  void SendMessage(std::string_view methodName, SendMessageOptions options);
  // Also the descendants, in pre-order.
  void BroadcastMessage(std::string_view methodName, std::any value = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // Also the ancestors, nearest first.
  void SendMessageUpwards(std::string_view methodName, std::any value = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

  // The methods a GameObject itself offers to persistent event calls ("SetActive").
  static const MessageTable& messages();

  // Visits this object and its descendants in pre-order until f returns false.
  template <class F>
  bool WalkPreOrder(F&& f) const {
    if (!f(*this)) return false;
    for (const auto& child : children_)
      if (!child->WalkPreOrder(f)) return false;
    return true;
  }

 private:
  friend class Lifecycle;
  friend class Transform;
  friend class World;

  explicit GameObject(std::string name);

  template <class T>
  void CollectComponents(std::vector<T*>& found) const {
    for (const auto& c : components_)
      if (auto* match = As<T>(*c)) found.push_back(match);
  }
  void Deliver(std::string_view methodName, const std::any& value, int& receivers);

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  GameObject* parent_ = nullptr;
  ObjectList children_;
  SceneData* scene_ = nullptr;
  std::string tag_ = "Untagged";
  int32_t layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

// Component's GetComponent family forwards to its object.
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
  return gameObject_->GetComponentsInParent<T>(includeInactive);
}

namespace detail {
// The roots of every scene to search: loaded scenes in load order, then the persistent scene.
std::vector<GameObject*> SearchRoots();
}  // namespace detail

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (GameObject* root : detail::SearchRoots())
    root->WalkPreOrder([&](const GameObject& g) {
      if (!includeInactive && !g.activeInHierarchy()) return true;
      if constexpr (std::is_same_v<T, GameObject>)
        found.push_back(const_cast<GameObject*>(&g));
      else
        for (T* c : g.GetComponents<T>()) found.push_back(c);
      return true;
    });
  return found;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
  auto found = FindObjectsOfType<T>(includeInactive);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Engine
