/*
 * Keeps no copy of the pose, so a change made through the transform shows here at once and the
 * other way round.
 */
#include "engine/physics2d/Rigidbody2D.hpp"

#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Quaternion.hpp"

namespace Engine {

Vector2 Rigidbody2D::position() const {
  Vector3 world = transform()->position();
  return {world.x, world.y};
}

void Rigidbody2D::set_position(Vector2 position) {
  Transform* t = transform();
  // The present world z is passed back in because the transform takes all three coordinates.
  t->set_position({position.x, position.y, t->position().z});
}

float Rigidbody2D::rotation() const { return transform()->eulerAngles().z; }

void Rigidbody2D::set_rotation(float degrees) { transform()->set_rotation(Quaternion::Euler(0, 0, degrees)); }

// Velocity is not visited.
void Rigidbody2D::VisitFields(FieldVisitor& v) {
  v.Field("m_BodyType", bodyType_);
  v.Field("m_Simulated", simulated_);
}

}  // namespace Engine
