#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/GraphicMeshObjectBase.hpp"
#include "External/Services/Utils/Runtime/HashDifs.hpp"
#include "engine/maths/AnimationCurve.hpp"
#include "engine/maths/Color.hpp"
#include "engine/maths/Vector2.hpp"

namespace Quillon::Services::Utils {

// A ribbon along a Hermite curve through its input points (the children, or m_InputTransforms), in
// the local x-y plane. The curve runs from the second input to the last but one, with
// m_HermitePointsCount points per input segment; each curve point is a row of m_WidthSubdivisions + 2
// vertices across the ribbon, m_Width to each side, narrowed in bends by the cosine of the turn.
// While the game runs only the m_AutoRebuilding entries rebuild (the number of inputs is not read
// again); while the scene is edited every change of a setting group or of an input rebuilds what it
// touches. Fewer than four inputs, no curve point per segment, or m_SegmentsFrom beyond the curve's
// end build an empty mesh.
class LineOnTransformsEx : public GraphicMeshObjectBase {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "LineOnTransformsEx";

  bool m_RotateXY = false;   // swap u and v
  bool m_FlipX = false;      // run u backwards
  bool m_FlipY = false;      // run v from 1 to 0 across the ribbon
  bool m_WrapUvs = true;     // u follows the length (repeating texture) instead of running 0 to 1
  float m_UvMul = 1;         // u span of the whole line without wrapping
  Engine::Vector2 m_UvOffset{0, 0};  // added to u and v when wrapping
  Engine::Vector2 m_UvScale{1, 1};   // u per 10 units of length and v scale when wrapping
  bool m_UvLockEnd = false;  // anchor u at the end of the line
  bool m_UseInputTransformsList = false;
  std::vector<Engine::Handle<Engine::Transform>> m_InputTransforms;
  float m_Tension = 0;
  float m_Bias = 0;
  int32_t m_HermitePointsCount = 0;  // curve points per input segment
  Engine::Color m_Color{1, 1, 1, 1};
  bool m_UseAlphaGradient = false;  // alpha from m_AlphaCurve over the vertex index, 0 to 1
  std::optional<Engine::AnimationCurve> m_AlphaCurve;  // none: the colour's own alpha
  float m_Width = 0;  // half the ribbon's width
  float m_DeformationLimit = std::numeric_limits<float>::max();  // upper bound of the bend factor
  std::optional<Engine::AnimationCurve> m_WidthChange;  // only its key count takes part in change detection
  int32_t m_WidthSubdivisions = 0;  // inner vertex columns
  int32_t m_SegmentsFrom = 0;       // first curve point drawn
  int32_t m_SegmentsTo = 10000;     // last curve point drawn, clamped to the curve

  // m_InputTransforms with m_UseInputTransformsList, else the children.
  std::vector<Engine::Transform*> GetInputTransforms() override;
  // Stores the colour and refreshes; at run time that rebuilds no colours.
  void SetColor(Engine::Color color);
  void Refresh() override;
  void BuildData(bool count, bool vertices, bool uvs, bool colors, bool triangles, bool material) override;

  // Addition: the derived sizes of the last count (read by tools and tests).
  int32_t allHermitePointsCount() const { return m_AllHermitePointsCount; }
  int32_t vertexCount() const { return m_VertexCount; }
  int32_t trianglesCount() const { return m_TrianglesCount; }
  int32_t segmentsCount() const { return m_SegmentsCount; }

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void RefreshWhilePlaying();
  void RefreshWhileEditing();
  void ComputeCounts();
  void BuildCurve();
  void BuildRibbon();
  void BuildColors();
  void BuildUvs();
  void BuildTriangles();
  // The half-width vector of the row at a curve point; previousNormal is the normal of the segment
  // before it and becomes that of the segment after it.
  Engine::Vector2 RowOffset(int32_t point, Engine::Vector2& previousNormal) const;

  int32_t m_AllHermitePointsCount = 0;
  std::vector<Engine::Vector3> m_ResultHermitePointsPositions;
  int32_t m_VertexCount = 0;
  int32_t m_TrianglesCount = 0;
  int32_t m_SegmentsCount = 0;
  std::vector<float> m_HermiteLineLength;
  float m_AllLengthInv = 0;
  std::shared_ptr<HashDifs> m_VCountDifs = std::make_shared<HashDifs>();
  std::shared_ptr<HashDifs> m_VPosDifs = std::make_shared<HashDifs>();
  std::shared_ptr<HashDifs> m_ColorDifs = std::make_shared<HashDifs>();
  std::shared_ptr<HashDifs> m_UvDifs = std::make_shared<HashDifs>();
  std::shared_ptr<HashDifs> m_MaterialDifs = std::make_shared<HashDifs>();
};

}  // namespace Quillon::Services::Utils
