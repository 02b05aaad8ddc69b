/*
 * Resolves the collider's handle afresh on each call, so null comes back once the handle no longer
 * leads to a collider.
 */
#include "engine/physics2d/RaycastHit2D.hpp"

#include "engine/physics2d/Rigidbody2D.hpp"

namespace Engine {

Transform* RaycastHit2D::transform() const {
  Collider2D* collider = collider_.get();
  return collider ? collider->transform() : nullptr;
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
  Collider2D* collider = collider_.get();
  return collider ? collider->attachedRigidbody() : nullptr;
}

}  // namespace Engine
