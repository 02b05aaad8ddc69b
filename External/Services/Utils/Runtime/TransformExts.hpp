#pragma once
#include <optional>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "support/Seq.hpp"

// Searches up a transform's parent chain. A missing start transform finds nothing. Components handed
// out are raw pointers, valid within the caller's call chain. Main thread only.
namespace TransformExts {

// True when parent is child itself or one of its ancestors; false when either is missing.
bool IsParentOf(const Engine::Handle<Engine::Transform>& child, const Engine::Handle<Engine::Transform>& parent);

// The nearest node's first component of kind A, starting at transform (includeSelf) or at its parent.
template <class A>
Quillon::Services::Functional::Option<A*> GetComponentInParents(const Engine::Handle<Engine::Transform>& transform,
                                                                 bool includeSelf = true) {
  Engine::Transform* node = transform.get();
  if (node && !includeSelf) node = node->parent();
  for (; node != nullptr; node = node->parent())
    if (A* found = node->GetComponent<A>()) return Quillon::Services::Functional::Option<A*>::Some(found);
  return Quillon::Services::Functional::None::_;
}

// Lazily, the first component of kind A on each node from that start up to the root, nodes without
// one skipped, nearest first. Every traversal starts afresh from the transform as it stands then.
template <class A>
Support::Seq<A*> GetComponentsInParents(const Engine::Handle<Engine::Transform>& transform, bool includeSelf = true) {
  return Support::Seq<A*>([transform, includeSelf] {
    Engine::Handle<Engine::Transform> next = transform;
    if (next && !includeSelf) next = next->parent();
    return typename Support::Seq<A*>::Cursor([next]() mutable -> std::optional<A*> {
      while (Engine::Transform* node = next.get()) {
        next = node->parent();
        if (A* found = node->GetComponent<A>()) return found;
      }
      return std::nullopt;
    });
  });
}

// The nearest component of kind A strictly above t, its parent first.
template <class A>
Quillon::Services::Functional::Option<A*> GetComponentInParent_tamo(const Engine::Handle<Engine::Transform>& t) {
  return GetComponentInParents<A>(t, false);
}

}  // namespace TransformExts
