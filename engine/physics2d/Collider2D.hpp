#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Bounds.hpp"
#include "engine/maths/Vector2.hpp"

namespace Engine {

class Rigidbody2D;
class ShapeBuilder;
struct ColliderShape;

// Base of the 2D shapes: a trigger flag and an offset of the shape from the transform's origin, in
// the object's local space. While enabled on an active object it takes part in the 2D queries
// (Physics2D) and in the trigger pairs. Its world shape is flat, in the plane z = the transform's
// world z: the local shape scaled by the lossy scale and turned by the z angle of the world rotation.
class Collider2D : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Collider2D";

  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool value);
  Vector2 offset() const { return offset_; }
  void set_offset(Vector2 offset);
  // The nearest Rigidbody2D on this object or an ancestor, active or not; null when none (the
  // collider then belongs to the static ground).
  Rigidbody2D* attachedRigidbody() const;
  // The world box of the shape, enabled or not; its z is the transform's world z, with no depth. A
  // collider without a shape gives a box of no size at the transform's position.
  Bounds bounds() const;
  // Whether the world point lies in the shape (an edge has no inside); false while the collider is
  // not enabled on an active object.
  bool OverlapPoint(Vector2 point) const;

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& v) override;

 protected:
  Collider2D();
  // Adds the kind's convex pieces, in the collider's local space scaled by `scale`, to the builder;
  // a bare collider has none.
  virtual void BuildPieces(ShapeBuilder& /*builder*/, Vector2 /*scale*/) const {}
  // The kinds' setters call it when the shape changes.
  void ShapeChanged();

 private:
  friend struct ColliderShape;
  friend class BroadPhase2D;

  // The shape, brought up to date with the settings and the transform first.
  ColliderShape& CurrentShape() const;

  bool isTrigger_ = false;
  Vector2 offset_;
  std::unique_ptr<ColliderShape> shape_;
};

}  // namespace Engine
