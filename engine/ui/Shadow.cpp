/*
 * Rebuilds a mesh with shifted, tinted copies placed ahead of the original. Shadow asks AddCopies
 * for one copy and Outline for four, so n vertices become 2n or 5n.
 */
#include "engine/ui/Shadow.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/data/MathsFields.hpp"
#include "engine/ui/VertexHelper.hpp"

namespace Engine {

void Shadow::ModifyMesh(VertexHelper& vh) { AddCopies(vh, {effectDistance}); }

void Outline::ModifyMesh(VertexHelper& vh) {
  Vector2 d = effectDistance;
  AddCopies(vh, {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}});
}

void Shadow::AddCopies(VertexHelper& vh, const std::vector<Vector2>& offsets) const {
  std::vector<UIVertex> original = vh.vertices();
  std::vector<int32_t> indices = vh.indices();
  VertexHelper result;
  auto count = static_cast<int32_t>(original.size());
  for (size_t copy = 0; copy <= offsets.size(); ++copy) {
    // The last pass adds the original unchanged, after the copies, so it is drawn over them.
    bool isOriginal = copy == offsets.size();
    for (UIVertex v : original) {
      if (!isOriginal) {
        v.position += Vector3(offsets[copy]);
        Color32 tint(effectColor);
        // A tint alpha of 128 on a vertex alpha of 128 gives 64, the fraction being cut off.
        if (useGraphicAlpha) tint.a = static_cast<uint8_t>(tint.a * v.color.a / 255);
        v.color = tint;
      }
      result.AddVert(v);
    }
    // Shifts the indices to this pass's own vertices: with 4 vertices, index 1 of copy 2 becomes
    // 9.
    auto base = static_cast<int32_t>(copy) * count;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
      result.AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
  }
  vh = result;
}

void Shadow::VisitFields(FieldVisitor& v) {
  v("m_EffectColor", effectColor);
  v("m_EffectDistance", effectDistance);
  v("m_UseGraphicAlpha", useGraphicAlpha);
}

}  // namespace Engine
