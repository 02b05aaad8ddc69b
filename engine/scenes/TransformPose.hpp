#pragma once
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

class FieldVisitor;
class Transform;

// The stored part of a Transform: its local pose, as scene files hold it under "transform".
struct TransformPose {
  Vector3 localPosition;
  Quaternion localRotation = Quaternion::identity;
  Vector3 localScale = Vector3::one;

  static TransformPose Of(const Transform& transform);
  void ApplyTo(Transform& transform) const;
  void VisitFields(FieldVisitor& v);
};

}  // namespace Engine
