#pragma once
#include <concepts>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/scenes/AssetObject.hpp"

namespace Engine {

class Transform;

// Copies of object trees and of data assets.
//
// The copy of a GameObject has the same names (the root's gets "(Clone)"), tags, layers, active flags
// and local poses, and the same component types in the same order, each with its stored fields
// (VisitFields) copied: a handle to an object, transform or component of the original tree points to
// its counterpart in the copy, other handles stay, owned polymorphic objects are deep-copied. Members
// that are not stored keep what the constructor gave them. The copy lands under the parent (in its
// scene) or at the root of the active scene; Awake and OnEnable of its active part run inside the
// call, in pre-order. Copying a component copies its whole object and gives the counterpart.
//
// Without a parent the root takes the original's world position and rotation; under a parent it
// keeps the original's local pose, or its world pose when worldPositionStays. The second form places
// the root at the given world position and rotation. A null or destroyed original throws ArgumentError.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

namespace detail {
Component* InstantiateComponent(Component* original, Transform* parent, bool worldPositionStays);
Component* InstantiateComponent(Component* original, Vector3 position, Quaternion rotation, Transform* parent);
AssetObject* InstantiateAsset(AssetObject* original);
}  // namespace detail

template <class T>
  requires std::derived_from<T, Component>
T* Instantiate(T* original, Transform* parent = nullptr, bool worldPositionStays = false) {
  return dynamic_cast<T*>(detail::InstantiateComponent(original, parent, worldPositionStays));
}
template <class T>
  requires std::derived_from<T, Component>
T* Instantiate(T* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
  return dynamic_cast<T*>(detail::InstantiateComponent(original, position, rotation, parent));
}

// A copy of a data asset of a registered type, named "<name>(Clone)", kept for the World's lifetime.
template <class T>
  requires std::derived_from<T, AssetObject>
T* Instantiate(T* original) {
  return dynamic_cast<T*>(detail::InstantiateAsset(original));
}

}  // namespace Engine
