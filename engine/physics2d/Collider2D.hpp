#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Vector2.hpp"

namespace Engine {

class Rigidbody2D;

// Base of the 2D shapes: a trigger flag and an offset of the shape from the transform's origin, in
// the object's local space.
class Collider2D : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Collider2D";

  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool value) { isTrigger_ = value; }
  Vector2 offset() const { return offset_; }
  void set_offset(Vector2 offset) { offset_ = offset; }
  // The nearest Rigidbody2D on this object or an ancestor, active or not; null when none (the
  // collider then belongs to the static ground).
  Rigidbody2D* attachedRigidbody() const;

  void VisitFields(FieldVisitor& v) override;

 protected:
  Collider2D() = default;

 private:
  bool isTrigger_ = false;
  Vector2 offset_;
};

}  // namespace Engine
