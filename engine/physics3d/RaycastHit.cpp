/*
 * Gives a null transform when the hit has no collider.
 */
#include "engine/physics3d/RaycastHit.hpp"

namespace Engine {

Transform* RaycastHit::transform() const {
  BoxCollider* collider = collider_.get();
  return collider ? collider->transform() : nullptr;
}

}  // namespace Engine
