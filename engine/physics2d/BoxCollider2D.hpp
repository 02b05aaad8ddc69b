#pragma once

#include "engine/maths/Vector2.hpp"
#include "engine/physics2d/Collider2D.hpp"

namespace Engine {

// A box of `size` in the object's local units, centred on the collider's offset. A box without area
// has no shape (nothing hits or overlaps it).
class BoxCollider2D : public Collider2D {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "BoxCollider2D";

  Vector2 size() const { return size_; }
  void set_size(Vector2 size);

  void VisitFields(FieldVisitor& v) override;

 protected:
  void BuildPieces(ShapeBuilder& builder, Vector2 scale) const override;

 private:
  Vector2 size_ = Vector2::one;
};

}  // namespace Engine
