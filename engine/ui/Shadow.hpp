#pragma once
#include <vector>

#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/ui/BaseMeshEffect.hpp"

namespace Engine {

// Adds a copy of the graphic's mesh, offset by effectDistance in effectColor, drawn before it.
class Shadow : public BaseMeshEffect {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Shadow";

  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  // The copy's alpha is multiplied by the graphic's vertex alpha.
  bool useGraphicAlpha = true;

  void ModifyMesh(VertexHelper& vh) override;
  void VisitFields(FieldVisitor& v) override;

 protected:
  // The copies to add, one per offset, before the original vertices.
  void AddCopies(VertexHelper& vh, const std::vector<Vector2>& offsets) const;
};

// A shadow in the four diagonal directions.
class Outline : public Shadow {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Outline";
  void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace Engine
