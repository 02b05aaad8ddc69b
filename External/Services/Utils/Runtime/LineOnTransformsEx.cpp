/*
 * Turns input positions into a ribbon mesh: Refresh finds out what has changed, and BuildData
 * recounts, resizes the buffers and runs the builders whose data is out of date. The counts from
 * ComputeCounts govern the buffer sizes and the loops, and are all zero when the settings give no
 * mesh. BuildCurve fills the curve points and segment lengths; BuildRibbon then reads the points
 * and BuildUvs the lengths, so the vertex step has to come before the UV step. Vertices lie row by
 * row along the curve, a layout the UV and triangle builders rely on.
 */
#include "External/Services/Utils/Runtime/LineOnTransformsEx.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "External/Services/Utils/Runtime/Hermite.hpp"
#include "engine/core/Application.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"

namespace Quillon::Services::Utils {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Beyond this many curve points, vertices or indices the settings are taken as broken and the mesh
// stays empty, so stored values cannot exhaust memory.
constexpr int64_t kMaxEntries = int64_t{1} << 24;
// Normals of segments shorter than this are zero.
constexpr float kShortSegment = 0.00001f;

size_t At(int64_t index) { return static_cast<size_t>(index); }

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

}  // namespace

std::vector<Engine::Transform*> LineOnTransformsEx::GetInputTransforms() {
  if (!m_UseInputTransformsList) return GraphicMeshObjectBase::GetInputTransforms();
  std::vector<Engine::Transform*> inputs;
  inputs.reserve(m_InputTransforms.size());
  for (const auto& input : m_InputTransforms) inputs.push_back(input.get());
  return inputs;
}

void LineOnTransformsEx::SetColor(Engine::Color color) {
  m_Color = color;
  Refresh();
}

void LineOnTransformsEx::Refresh() {
  if (Engine::Application::isPlaying())
    RefreshWhilePlaying();
  else
    RefreshWhileEditing();
}

void LineOnTransformsEx::RefreshWhilePlaying() {
  for (AutoRebuildType entry : m_AutoRebuilding) {
    if (entry != AutoRebuildType::InputVertexPositionsUpdate) continue;
    // Movement touches the UVs only when they follow the length; without wrapping, u depends on
    // the row number alone. BuildData is called even when nothing moved, so it can still notice
    // changed counts.
    bool moved = PrepareInputChangedPositions(false);
    BuildData(false, moved, moved && m_WrapUvs, false, false, false);
  }
}

void LineOnTransformsEx::RefreshWhileEditing() {
  EnsureFilterAndRenderer();
  // Each result goes into a local first, so every Push and PrepareInputCount runs on each refresh;
  // behind an || some could be skipped and their change records would fall behind.
  bool materialChanged = m_MaterialDifs->Push(m_Material);
  bool countsChanged = m_VCountDifs->Push(m_HermitePointsCount, m_WidthSubdivisions, m_SegmentsFrom, m_SegmentsTo);
  bool shapeChanged =
      m_VPosDifs->Push(m_Tension, m_Bias, m_Width, m_WidthChange ? m_WidthChange->length() : int32_t{0});
  bool uvsChanged =
      m_UvDifs->Push(m_RotateXY, m_FlipX, m_FlipY, m_UvOffset, m_UvMul, m_UvScale, m_WrapUvs, m_UvLockEnd);
  bool colorChanged = m_ColorDifs->Push(m_Color);
  bool inputCountChanged = PrepareInputCount();
  bool count = inputCountChanged || countsChanged;
  // PrepareInputChangedPositions stands left of the || so that it runs even after a count change.
  // Such a change then counts as movement, which forces vertices, UVs and triangles.
  bool moved = PrepareInputChangedPositions(inputCountChanged) || count;
  bool vertices = moved || shapeChanged;
  BuildData(count, vertices, moved || uvsChanged, count || colorChanged, vertices, materialChanged);
}

void LineOnTransformsEx::BuildData(bool count, bool vertices, bool uvs, bool colors, bool triangles, bool material) {
  int32_t countedVertices = m_VertexCount, countedTriangles = m_TrianglesCount;
  int32_t countedPoints = m_AllHermitePointsCount, countedSegments = m_SegmentsCount;
  ComputeCounts();
  // Settings changed behind the refresh's back (at run time) resize the arrays as a count change does.
  count = count || countedVertices != m_VertexCount || countedTriangles != m_TrianglesCount ||
          countedPoints != m_AllHermitePointsCount || countedSegments != m_SegmentsCount;
  Engine::Mesh& mesh = *m_Mesh;
  GraphicMeshContainer& container = *m_Container;
  const auto vertexCount = static_cast<size_t>(m_VertexCount);
  if (count) {
    // Clearing the mesh drops every list, so a recount rebuilds them all.
    vertices = uvs = colors = triangles = true;
    if (container.Vectors.size() != vertexCount) {
      container.Vectors.assign(vertexCount, Vector3::zero);
      container.Normals.assign(vertexCount, Vector3::zero);
    }
    // The extra entry is for the closing point that BuildCurve writes at index
    // m_AllHermitePointsCount: a count of 20 needs 21 entries.
    m_ResultHermitePointsPositions.assign(m_VertexCount > 0 ? At(m_AllHermitePointsCount) + 1 : 0, Vector3::zero);
    m_HermiteLineLength.assign(m_ResultHermitePointsPositions.size(), 0.0f);
    mesh.Clear();
  }
  if (vertices) {
    BuildCurve();
    BuildRibbon();
    mesh.set_vertices(container.Vectors);
  }
  // A size mismatch forces the build even when no colours were asked for, which keeps one entry
  // per vertex; the UV and triangle steps do the same.
  if (container.Colors.size() != vertexCount || colors) {
    container.Colors.resize(vertexCount);
    BuildColors();
    mesh.set_colors32(container.Colors);
  }
  if (container.Uvs.size() != vertexCount || uvs) {
    container.Uvs.resize(vertexCount);
    BuildUvs();
    mesh.set_uv(container.Uvs);
  }
  if (container.Triangles.size() != static_cast<size_t>(m_TrianglesCount) || triangles) {
    container.Triangles.resize(static_cast<size_t>(m_TrianglesCount));
    BuildTriangles();
    mesh.set_triangles(container.Triangles);
  }
  if (count || vertices) mesh.RecalculateBounds();
  if (material && m_MeshRenderer) m_MeshRenderer->set_sharedMaterial(m_Material.get());
}

void LineOnTransformsEx::ComputeCounts() {
  // Worked out in 64 bits and narrowed only after the limit checks. If a check fails, all four
  // counts become zero and the builders do nothing.
  const auto inputs = static_cast<int64_t>(m_Input.size());
  const int64_t perSegment = m_HermitePointsCount;
  const int64_t subdivisions = m_WidthSubdivisions;
  bool usable = inputs >= 4 && perSegment >= 1 && subdivisions >= 0 && m_SegmentsFrom >= 0;
  // Four inputs give one stretch of curve and each further input adds one. Five inputs with 10
  // points per stretch give 20; drawn whole with one subdivision, that is 20 segments, 21 * 3 = 63
  // vertices and 6 * 20 * 2 = 240 indices.
  const int64_t all = usable ? perSegment * (inputs - 3) : 0;
  const int64_t segments = std::min<int64_t>(m_SegmentsTo, all) - m_SegmentsFrom;
  // Zero segments is still usable and gives one row of vertices without triangles.
  usable = usable && segments >= 0;
  const int64_t vertexCount = (segments + 1) * (subdivisions + 2);
  const int64_t indexCount = 6 * segments * (subdivisions + 1);
  usable = usable && all < kMaxEntries && vertexCount <= kMaxEntries && indexCount <= kMaxEntries;
  m_AllHermitePointsCount = usable ? static_cast<int32_t>(all) : 0;
  m_SegmentsCount = usable ? static_cast<int32_t>(segments) : 0;
  m_VertexCount = usable ? static_cast<int32_t>(vertexCount) : 0;
  m_TrianglesCount = usable ? static_cast<int32_t>(indexCount) : 0;
}

void LineOnTransformsEx::BuildCurve() {
  if (m_VertexCount == 0) return;
  const int32_t perSegment = m_HermitePointsCount;
  const auto inputs = static_cast<int32_t>(m_Input.size());
  for (int32_t i = 0; i + 3 < inputs; ++i) {
    const Vector3* p = &m_Input[At(i)];
    for (int32_t j = 0; j < perSegment; ++j) {
      // mu stops short of 1 because the next stretch begins at that same input with mu 0. With 4
      // points it takes 0, 0.25, 0.5 and 0.75; the end of the last stretch is added after the
      // loop.
      float mu = static_cast<float>(j) / static_cast<float>(perSegment);
      m_ResultHermitePointsPositions[At(int64_t{i} * perSegment + j)] = {
          Hermite::Hermite0123(p[0].x, p[1].x, p[2].x, p[3].x, mu, m_Tension, m_Bias),
          Hermite::Hermite0123(p[0].y, p[1].y, p[2].y, p[3].y, mu, m_Tension, m_Bias), 0};
    }
  }
  const Vector3 last = m_Input[At(inputs - 2)];
  m_ResultHermitePointsPositions[At(m_AllHermitePointsCount)] = {last.x, last.y, 0};
  float total = 0;
  for (int32_t k = 0; k < m_AllHermitePointsCount; ++k) {
    const Vector2 segment =
        Flat(m_ResultHermitePointsPositions[At(k + 1)]) - Flat(m_ResultHermitePointsPositions[At(k)]);
    float length = segment.magnitude();
    m_HermiteLineLength[At(k)] = length;
    total += length;
  }
  m_AllLengthInv = 1 / total;
}

namespace {

// The unit normal (-D.y, D.x) of the segment from a to b; zero for a very short one.
Vector2 SegmentNormal(Vector3 a, Vector3 b) {
  Vector2 d = Flat(b) - Flat(a);
  float length = d.magnitude();
  // Avoids dividing by a length near zero when points coincide; RowOffset treats the zero normal
  // as no bend.
  if (length <= kShortSegment) return Vector2::zero;
  return Vector2(-d.y, d.x) / length;
}

}  // namespace

Vector2 LineOnTransformsEx::RowOffset(int32_t point, Vector2& previousNormal) const {
  // The last row takes the normal of the segment before it, since at the curve's end point + 1
  // would lie past the buffer.
  if (point == m_SegmentsFrom + m_SegmentsCount) return previousNormal * m_Width;
  Vector2 normal =
      SegmentNormal(m_ResultHermitePointsPositions[At(point)], m_ResultHermitePointsPositions[At(point + 1)]);
  float lengths = previousNormal.sqrMagnitude() * normal.sqrMagnitude();
  // The cosine of the turn: 1 on a straight run, 0.5 for 60 degrees, 0 for a right angle, where
  // the row shrinks to its centre. A zero normal would make the divisor zero, so it counts as
  // straight.
  float bend = lengths < 1e-30f ? 1.0f : Vector2::Dot(previousNormal, normal) / std::sqrt(lengths);
  bend = std::min(bend, m_DeformationLimit);
  Vector2 offset = ((previousNormal + normal) / 2).normalized() * m_Width * bend;
  // Hands the normal on to the next row, so rows must be processed in order.
  previousNormal = normal;
  return offset;
}

void LineOnTransformsEx::BuildRibbon() {
  if (m_VertexCount == 0) return;
  const int32_t columns = m_WidthSubdivisions + 2;
  // Starting one segment earlier gives the first row its true bend when the ribbon begins inside
  // the curve. At point 0 the first segment is compared with itself, which means no bend.
  const int32_t start = std::max(m_SegmentsFrom - 1, 0);
  Vector2 previousNormal =
      SegmentNormal(m_ResultHermitePointsPositions[At(start)], m_ResultHermitePointsPositions[At(start + 1)]);
  std::vector<Vector3>& vertices = m_Container->Vectors;
  for (int32_t row = 0; row <= m_SegmentsCount; ++row) {
    const int32_t point = m_SegmentsFrom + row;
    const Vector2 p = Flat(m_ResultHermitePointsPositions[At(point)]);
    const Vector2 offset = RowOffset(point, previousNormal);
    const size_t first = At(int64_t{row} * columns);
    vertices[first] = Vector3(p - offset);
    for (int32_t k = 1; k <= m_WidthSubdivisions; ++k) {
      // Spreads the inner columns evenly between the edges at -1 and 1: three subdivisions give
      // -0.5, 0 and 0.5.
      float across = 2.0f * static_cast<float>(k) / static_cast<float>(m_WidthSubdivisions + 1) - 1;
      vertices[first + At(k)] = Vector3(p + offset * across);
    }
    vertices[first + At(columns - 1)] = Vector3(p + offset);
  }
}

void LineOnTransformsEx::BuildColors() {
  std::vector<Engine::Color32>& colors = m_Container->Colors;
  const Engine::Color32 plain(m_Color);
  const bool gradient = m_UseAlphaGradient && m_AlphaCurve.has_value();
  for (int32_t i = 0; i < m_VertexCount; ++i) {
    if (!gradient) {
      colors[At(i)] = plain;
      continue;
    }
    // t follows the vertex index, so it also rises slightly across a row: with 42 vertices in rows
    // of two, the first row gets 0 and 1/41.
    float t = m_VertexCount > 1 ? static_cast<float>(i) / static_cast<float>(m_VertexCount - 1) : 0.0f;
    Engine::Color color = m_Color;
    color.a = Engine::Mathf::Clamp01(m_AlphaCurve->Evaluate(t));
    colors[At(i)] = Engine::Color32(color);
  }
}

void LineOnTransformsEx::BuildUvs() {
  if (m_VertexCount == 0) return;
  const int32_t columns = m_WidthSubdivisions + 2;
  float vStart = 0, vEnd = 1;
  float u = 0, du = 0;
  if (m_WrapUvs) {
    vStart = m_UvScale.y * (m_FlipY ? 1.0f : 0.0f) + m_UvOffset.y;
    vEnd = m_UvScale.y * (m_FlipY ? 0.0f : 1.0f) + m_UvOffset.y;
    du = 0.1f * m_UvScale.x * (m_FlipX ? -1.0f : 1.0f);
    float before = 0, total = 0;
    // Lengths ahead of the first drawn point are included, so trimming the start leaves the
    // texture in place on the rest.
    for (int32_t k = 0; k < m_AllHermitePointsCount; ++k) {
      if (k < m_SegmentsFrom) before += m_HermiteLineLength[At(k)];
      total += m_HermiteLineLength[At(k)];
    }
    // Locking the end shifts u back by the whole curve's length: 30 units at scale 1, without
    // offset or flips, run from -3 to 0.
    u = m_UvOffset.x + (m_FlipY ? 1.0f : 0.0f) + du * before - (m_UvLockEnd ? du * total : 0.0f);
  } else if (m_FlipY) {
    vStart = 1, vEnd = 0;
  }
  std::vector<Vector2>& uvs = m_Container->Uvs;
  for (int32_t row = 0; row <= m_SegmentsCount; ++row) {
    if (m_WrapUvs) {
      if (row > 0) u += du * m_HermiteLineLength[At(m_SegmentsFrom + row - 1)];
    } else {
      // Divides by the whole curve's count, not the drawn one: 10 segments drawn out of 20 with
      // m_UvMul 1 end at u = 0.5.
      u = static_cast<float>(row) * m_UvMul / static_cast<float>(m_AllHermitePointsCount) * (m_FlipX ? -1.0f : 1.0f);
    }
    const size_t first = At(int64_t{row} * columns);
    for (int32_t k = 0; k < columns; ++k) {
      const float across = static_cast<float>(k) / static_cast<float>(columns - 1);
      const float v = k == 0 ? vStart : k == columns - 1 ? vEnd : vStart + (vEnd - vStart) * across;
      uvs[first + At(k)] = m_RotateXY ? Vector2(v, u) : Vector2(u, v);
    }
  }
}

void LineOnTransformsEx::BuildTriangles() {
  std::vector<int32_t>& triangles = m_Container->Triangles;
  const int32_t columns = m_WidthSubdivisions + 2;
  size_t next = 0;
  for (int32_t s = 0; s < m_SegmentsCount; ++s) {
    for (int32_t k = 0; k <= m_WidthSubdivisions; ++k) {
      const int32_t c = s * columns + k;
      // Two triangles per cell with the same winding: with two columns the first cell gives 0, 1,
      // 2 and 1, 3, 2. Six indices per cell fill exactly the size set by ComputeCounts.
      for (int32_t index : {c, c + 1, c + columns, c + 1, c + columns + 1, c + columns}) triangles[next++] = index;
    }
  }
}

void LineOnTransformsEx::VisitFields(Engine::FieldVisitor& v) {
  GraphicMeshObjectBase::VisitFields(v);
  v.Field("m_RotateXY", m_RotateXY);
  v.Field("m_FlipX", m_FlipX);
  v.Field("m_FlipY", m_FlipY);
  v.Field("m_WrapUvs", m_WrapUvs);
  v.Field("m_UvMul", m_UvMul);
  v.Field("m_UvOffset", m_UvOffset);
  v.Field("m_UvScale", m_UvScale);
  v.Field("m_UvLockEnd", m_UvLockEnd);
  v.Field("m_UseInputTransformsList", m_UseInputTransformsList);
  v.Field("m_InputTransforms", m_InputTransforms);
  v.Field("m_Tension", m_Tension);
  v.Field("m_Bias", m_Bias);
  v.Field("m_HermitePointsCount", m_HermitePointsCount);
  v.Field("m_Color", m_Color);
  v.Field("m_UseAlphaGradient", m_UseAlphaGradient);
  v.Field("m_AlphaCurve", m_AlphaCurve);
  v.Field("m_Width", m_Width);
  v.Field("m_DeformationLimit", m_DeformationLimit);
  v.Field("m_WidthChange", m_WidthChange);
  v.Field("m_WidthSubdivisions", m_WidthSubdivisions);
  v.Field("m_SegmentsFrom", m_SegmentsFrom);
  v.Field("m_SegmentsTo", m_SegmentsTo);
}

}  // namespace Quillon::Services::Utils
