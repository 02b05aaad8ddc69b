/*
 * Links a collider's settings and enabled state to its shape and the broad phase. Setters only
 * flag the shape as out of date; the rebuild waits until a query here calls CurrentShape or the
 * broad phase refreshes it.
 */
#include "engine/physics2d/Collider2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/physics2d/BroadPhase2D.hpp"
#include "engine/physics2d/ColliderShape.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace Engine {

Collider2D::Collider2D() : shape_(std::make_unique<ColliderShape>()) {}

// Defined here because unique_ptr needs the complete ColliderShape to delete it, and the header
// only declares that type.
Collider2D::~Collider2D() = default;

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(true); }

void Collider2D::set_isTrigger(bool value) {
  if (value == isTrigger_) return;
  isTrigger_ = value;
  BroadPhase2D::current().TriggerChanged(*this);
}

void Collider2D::set_offset(Vector2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  shape_->settingsChanged = true;
  // An unregistered collider needs no sync; its own flag is enough for the next CurrentShape or
  // Add.
  if (shape_->slot >= 0) BroadPhase2D::current().MarkChanged();
}

ColliderShape& Collider2D::CurrentShape() const {
  BroadPhase2D::current().Refresh(*this);
  return *shape_;
}

Bounds Collider2D::bounds() const {
  const ColliderShape& shape = CurrentShape();
  b2Vec2 center = shape.bounds.GetCenter(), size = shape.bounds.upperBound - shape.bounds.lowerBound;
  return Bounds({center.x, center.y, shape.z}, {size.x, size.y, 0});
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (!isActiveAndEnabled()) return false;
  const ColliderShape& shape = CurrentShape();
  for (const ShapePiece& piece : shape.pieces)
    if (piece.shape().TestPoint(shape.placement, {point.x, point.y})) return true;
  return false;
}

void Collider2D::OnEnable() { BroadPhase2D::current().Add(*this); }

void Collider2D::OnDisable() { BroadPhase2D::current().Remove(*this); }

void Collider2D::VisitFields(FieldVisitor& v) {
  v.Field("m_IsTrigger", isTrigger_);
  v.Field("m_Offset", offset_);
  // Fields written by the visitor bypass the setters. Derived classes visit theirs after this
  // call, which works because ShapeChanged only sets flags.
  if (v.changesFields()) ShapeChanged();
}

}  // namespace Engine
