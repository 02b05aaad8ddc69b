#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "External/Services/Utils/Runtime/ComponentRunnerDelegate.hpp"
#include "External/Services/Utils/Runtime/ComponentRunnerDelegate2.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldEnumerator.hpp"

// Component runners, field queries, tree searches and path text over the scene graph. Everything runs
// on the main thread. Missing means absent or destroyed; the runners, GetChildTransforms and FindByName
// do nothing or answer none for a missing argument, the other operations call through it (a
// MissingReferenceError for a missing one). An exception from a callback ends the walk and reaches
// the caller. Components handed out are raw pointers, valid within the caller's call chain.
namespace Misc {

// Addition: a short name for the runner callback of kind T.
template <class T>
using RunnerOf = typename ComponentRunnerDelegate<T>::Run;

namespace detail {

template <class T>
Engine::Transform* TransformOf(T& component) {
  if constexpr (std::derived_from<T, Engine::Component>)
    return component.transform();
  else
    return dynamic_cast<Engine::Component&>(component).transform();
}

// Fills kind T's shared list from the object's subtree, then walks the list or a copy of it.
template <class T>
void FillAndWalk(const Engine::GameObject& root, const RunnerOf<T>& f, bool createCopy, bool includeInactive) {
  ComponentRunnerList<T>& list = ComponentRunnerDelegate<T>::List();
  list.Fill(root.GetComponentsInChildren<T>(includeInactive));
  if (createCopy) {
    const std::vector<T*> copy = list.items();
    for (T* component : copy) f(*component);
  } else {
    list.ForEach(f);
  }
}

// Whether a field's declared type is exactly T, in either listing mode (by value or by reference).
template <class T>
bool IsDeclaredAs(const Engine::FieldEntry& field) {
  if constexpr (requires { Engine::FieldTraits<T>::Type(); })
    if (field.value.type == &Engine::FieldTraits<T>::Type()) return true;
  return field.value.type == &Engine::RefFieldTypeOf<T>();
}

}  // namespace detail

// Every component of kind T on the component's own object, in component order.
template <class T>
void Run(const Engine::Handle<Engine::Component>& component, const RunnerOf<T>& f) {
  if (!f || !component) return;
  for (T* found : component->GetComponents<T>()) f(*found);
}

// Every component of the run-time type on the component's own object. A missing component logs
// "component == null on static run" and returns; an empty f returns silently.
void Run(const Engine::Handle<Engine::Component>& component, const ComponentRunnerDelegate2::Run& f,
         const Engine::ComponentType& type);

// Every component of kind T on the object and its descendants (pre-order, the object first; inactive
// objects only with includeInactive). Fills kind T's shared list; without createCopy the walk goes over
// that list and fails with InvalidOperationException when f starts another search of kind T, with it
// over a copy.
template <class T>
void RunChilds(const Engine::Handle<Engine::Component>& component, const RunnerOf<T>& f, bool createCopy = false,
               bool includeInactive = false) {
  if (!f || !component) return;
  detail::FillAndWalk<T>(*component->gameObject(), f, createCopy, includeInactive);
}

// The components of kind T on the object, then those on the object and its ancestors, nearest first
// (inactive ancestors only with includeInactive): the object's own come twice.
template <class T>
void RunParent(const Engine::Handle<Engine::Component>& component, const RunnerOf<T>& f,
               bool includeInactive = false) {
  if (!f || !component) return;
  for (T* own : component->GetComponents<T>()) f(*own);
  for (T* found : component->GetComponentsInParent<T>(includeInactive)) f(*found);
}

// RunChilds over every root of every loaded scene, by scene index (the count read again before each
// scene), roots in order. Roots destroyed by an earlier callback are skipped.
template <class T>
void RunAll(const RunnerOf<T>& f, bool createCopy = false, bool includeInactive = true) {
  if (!f) return;
  for (int32_t i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
    std::vector<Engine::Handle<Engine::GameObject>> roots;
    for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) roots.emplace_back(root);
    for (const auto& root : roots)
      if (root) detail::FillAndWalk<T>(*root, f, createCopy, includeInactive);
  }
}

// The components of kind T in t's subtree that lie neither on nor below a node holding a TE, t itself
// excepted (t is never tested, so a T on t is always kept). In pre-order; a new list.
template <class T, class TE>
std::vector<T*> FindComponentsWithTreeException(const Engine::Handle<Engine::Transform>& t,
                                                bool incluteInactive = true) {
  const Engine::Transform* top = &*t;
  std::vector<T*> result;
  std::unordered_set<const Engine::Transform*> freeOfException;
  for (T* component : top->GetComponentsInChildren<T>(incluteInactive)) {
    bool excepted = false;
    for (const Engine::Transform* node = detail::TransformOf(*component); node != top; node = node->parent()) {
      if (freeOfException.contains(node)) continue;
      if (node->GetComponent<TE>() != nullptr) {
        excepted = true;
        break;
      }
      freeOfException.insert(node);
    }
    if (!excepted) result.push_back(component);
  }
  return result;
}

// Every component of kind T that FindComponentsWithTreeException<T, TO> gives for the component's
// transform, inactive objects included, in list order.
template <class T, class TO>
void RunChildsObjectScope(const Engine::Handle<Engine::Component>& component, const RunnerOf<T>& f) {
  if (!f || !component) return;
  for (T* found : FindComponentsWithTreeException<T, TO>(component->transform(), true)) f(*found);
}

// The fields obj's class lists (VisitFields) whose declared type is exactly T, in declaration order.
// The entries point into obj.
template <class T, Engine::ListsFields O>
std::vector<Engine::FieldEntry> GetClassFields(O& obj) {
  std::vector<Engine::FieldEntry> matching;
  for (Engine::FieldEntry& field : Engine::EnumerateFields(obj))
    if (detail::IsDeclaredAs<T>(field)) matching.push_back(std::move(field));
  return matching;
}

// The first of GetClassFields, or none.
template <class T, Engine::ListsFields O>
Quillon::Services::Functional::Option<Engine::FieldEntry> GetClassField(O& obj) {
  std::vector<Engine::FieldEntry> fields = GetClassFields<T>(obj);
  if (fields.empty()) return Quillon::Services::Functional::None::_;
  return Quillon::Services::Functional::Option<Engine::FieldEntry>::Some(std::move(fields.front()));
}

// f with the value of every field of GetClassFields, in order, also when the value is empty.
template <class T, Engine::ListsFields O>
void RunClassFields(O& obj, const RunnerOf<T>& f) {
  if (!f) return;
  for (const Engine::FieldEntry& field : GetClassFields<T>(obj)) f(field.value.As<T>());
}

// The first component of kind T on t's object, else the nearest on it or its ancestors (inactive ones
// only with includeInactive); null when there is none.
template <class T>
T* GetParentObject(const Engine::Handle<Engine::Transform>& t, bool includeInactive = false) {
  if (T* own = t->GetComponent<T>()) return own;
  return t->GetComponentInParent<T>(includeInactive);
}

// The direct children in child order (empty when there are none); nullopt for a missing transform.
std::optional<std::vector<Engine::Transform*>> GetChildTransforms(const Engine::Handle<Engine::Transform>& t);
// The same for the object's transform; nullopt for a missing object.
std::optional<std::vector<Engine::Transform*>> GetChildTransforms(const Engine::Handle<Engine::GameObject>& o);
// The first transform named exactly aName, breadth-first from aParent itself (a shallower match always
// wins, then the earlier child); null when none matches.
Engine::Transform* FindDeepChild(const Engine::Handle<Engine::Transform>& aParent, std::string_view aName);
// The first transform named exactly name in dest's subtree, dest first, depth-first (inactive ones only
// with includeInactive); null for an empty name, a missing dest or no match.
Engine::Transform* FindByName(const Engine::Handle<Engine::Transform>& dest, std::string_view name,
                              bool includeInactive = false);
// The names from the root down to the transform, joined by "/".
std::string GetPath(const Engine::Handle<Engine::Transform>& transform);

// Local position (0, 0, 0), local Euler angles (0, 0, 0), local scale (1, 1, 1), in that order.
void TransformIdentity(const Engine::Handle<Engine::Transform>& t);
// Local scale (1, 1, 1), then globalScale ÷ the resulting world scale per axis (a 0 component of the
// world scale is not guarded).
void SetGlobalScale(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 globalScale);

}  // namespace Misc
