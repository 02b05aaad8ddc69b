#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/LocalPosition2D.hpp"
#include "External/Services/Utils/Runtime/LocalPosition3D.hpp"
#include "External/Services/Utils/Runtime/WorldPosition3D.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"
#include "support/Seq.hpp"

namespace Engine {
class Rigidbody2D;
}
namespace Tweening {
class Tween;
}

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

// Setters and small operations. They expect live objects and call through them (MissingReferenceError
// otherwise); debugTag texts are accepted and ignored. "Current z" is read just before the write.

// "NULL" for a missing transform; else its name after at most entryLimit ancestor names, nearest
// last, each followed by "/" (0 or less: the bare name).
std::string DebugPath(const Engine::Handle<Engine::Transform>& transform, int32_t entryLimit = 999);
// The same text as DebugPath.
std::string DebugPathAndBoldLast(const Engine::Handle<Engine::Transform>& transform, int32_t entryLimit = 999);

LocalPosition3D SetLocalPosition(const Engine::Handle<Engine::Transform>& t, const LocalPosition3D& lp,
                                 std::string_view debugTag = "");
Engine::Vector3 SetLocalPosition(const Engine::Handle<Engine::Transform>& t, Engine::Vector3 lp,
                                 std::string_view debugTag = "");
// Keeps the current local z.
LocalPosition2D SetLocalPosition(const Engine::Handle<Engine::Transform>& t, const LocalPosition2D& lp,
                                 std::string_view debugTag = "");
// Keeps the current local z.
Engine::Vector2 SetLocalPosition2D(const Engine::Handle<Engine::Transform>& t, Engine::Vector2 lp,
                                   std::string_view debugTag = "");
Engine::Vector2 SetLocalPosition2D(const Engine::Handle<Engine::Transform>& t, const LocalPosition2D& lp,
                                   std::string_view debugTag = "");
Engine::Vector3 SetWorldPosition(const Engine::Handle<Engine::Transform>& t, const WorldPosition3D& wp,
                                 std::string_view debugTag = "");
Engine::Vector3 SetWorldPosition(const Engine::Handle<Engine::Transform>& t, Engine::Vector3 wp,
                                 std::string_view debugTag = "");
// Keeps the current world z.
Engine::Vector2 SetWorldPosition2D(const Engine::Handle<Engine::Transform>& t, Engine::Vector2 wp,
                                   std::string_view debugTag = "");
// The body's position.
Engine::Vector2 SetWorldPosition2D(const Engine::Handle<Engine::Rigidbody2D>& rb, Engine::Vector2 wp);
// The body takes x and y; the body's transform takes the whole of wp only when z differs from its
// current world z by 0.0001 or more (FloatExts::Approx), so that an unchanged z leaves it to the body.
Engine::Vector3 SetWorldPosition3D(const Engine::Handle<Engine::Rigidbody2D>& rb, Engine::Vector3 wp,
                                   std::string_view debugTag = "");
// Each replaces that one world coordinate.
void SetX(const Engine::Handle<Engine::Transform>& transform, float newX, std::string_view debugTag = "");
void SetY(const Engine::Handle<Engine::Transform>& transform, float newY, std::string_view debugTag = "");
void SetZ(const Engine::Handle<Engine::Transform>& transform, float newZ, std::string_view debugTag = "");
void SetLocalScale(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 targetLocalScale);
// Local scale = target ÷ the live parent's world scale per axis, a parent component of 0 counting as 1;
// without a parent, the target itself.
void SetLossyScale(const Engine::Handle<Engine::Transform>& transform, Engine::Vector3 targetLossyScale);
// (-1 when the world scale's x is negative, else 1; 1; 1).
Engine::Vector3 GetScaleForXFlipping(const Engine::Handle<Engine::Transform>& tr);
void SetLocalEulerAngles(const Engine::Handle<Engine::Transform>& t, Engine::Vector3 lr);
// Local Euler angles (0, 0, rot): turns about x and y are dropped.
void SetLocalEulerAnglesZ(const Engine::Handle<Engine::Transform>& t, float rot);
Engine::Quaternion SetLocalRotation(const Engine::Handle<Engine::Transform>& t, Engine::Quaternion rot);
void SetLocalRotationToIdentity(const Engine::Handle<Engine::Transform>& t);
void SetWorldRotationToIdentity(const Engine::Handle<Engine::Transform>& t);
void SetWorldRotation(const Engine::Handle<Engine::Transform>& t, Engine::Quaternion q);
// World Euler angles = r.
void SetWorldRotation(const Engine::Handle<Engine::Transform>& t, Engine::Vector3 r);
// Turns by the Euler angles in the transform's own space.
void RotateAdvanced(const Engine::Handle<Engine::Transform>& t, float x, float y, float z);
// Turns about the world axis through point by angle degrees.
void RotateAroundAdvanced(const Engine::Handle<Engine::Transform>& t, Engine::Vector3 point, Engine::Vector3 axis,
                          float angle);
// Starts the tweening package's local rotation to the Euler angles endValue, the shortest way; the
// transform is the tween's target.
std::shared_ptr<Tweening::Tween> TweenLocalRotateAdvanced(const Engine::Handle<Engine::Transform>& t,
                                                          Engine::Vector3 endValue, float duration);
// worldPoint minus t's world position.
Engine::Vector3 InverseTransformPointNoRotationOrScale(const Engine::Handle<Engine::Transform>& t,
                                                       Engine::Vector3 worldPoint);
// Re-parents t (an empty parent: to the scene root), then restores the local rotation and the local
// scale it had before, each when asked.
void SetParentAdvanced(const Engine::Handle<Engine::Transform>& t, const Engine::Handle<Engine::Transform>& parent,
                       bool keepLocalScale = false, bool keepLocalRotation = false, bool worldPositionStays = true);
int32_t SetLayer(const Engine::Handle<Engine::Transform>& transform, int32_t layer);
int32_t SetLayer(const Engine::Handle<Engine::GameObject>& go, int32_t layer);
// The object first, then each child's subtree in child order, inactive ones included.
void SetLayerRecursively(const Engine::Handle<Engine::Transform>& transform, int32_t layer);
void SetActiveAdvanced(const Engine::Handle<Engine::GameObject>& go, bool active);

}  // namespace TransformExts
