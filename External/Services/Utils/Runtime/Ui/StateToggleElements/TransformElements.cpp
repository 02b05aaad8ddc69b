/*
 * Each element pairs Extract, which reads its part of the local pose, with Apply, which writes the
 * same part back. The 2D elements first read the whole vector, so that the components they do not
 * own survive the write.
 */
#include "External/Services/Utils/Runtime/Ui/StateToggleElements/TransformElements.hpp"

#include "engine/maths/Mathf.hpp"

namespace Quillon::Services::Utils::StateToggleElement {

using Engine::Handle;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;

void LocalScale::Apply(const Handle<Transform>& target, const Vector3& value) { target->set_localScale(value); }
Vector3 LocalScale::Extract(const Handle<Transform>& target) const { return target->localScale(); }

void LocalPosition2D::Apply(const Handle<Transform>& target, const Vector2& value) {
  // The setter takes all three components: value (1, 2) on a position (5, 6, 7) must give (1, 2,
  // 7).
  Vector3 position = target->localPosition();
  target->set_localPosition(Vector3(value.x, value.y, position.z));
}
Vector2 LocalPosition2D::Extract(const Handle<Transform>& target) const {
  Vector3 position = target->localPosition();
  return Vector2(position.x, position.y);
}

float LocalRotation2D::Lerp(float percentage, const float& from, const float& to) {
  // From 350 to 10 the turn is 20 degrees, so half way gives 360, not 180.
  return Engine::Mathf::LerpAngle(from, to, percentage);
}
void LocalRotation2D::Apply(const Handle<Transform>& target, const float& value) {
  Vector3 euler = target->localEulerAngles();
  target->set_localEulerAngles(Vector3(euler.x, euler.y, value));
}
float LocalRotation2D::Extract(const Handle<Transform>& target) const { return target->localEulerAngles().z; }

}  // namespace Quillon::Services::Utils::StateToggleElement
