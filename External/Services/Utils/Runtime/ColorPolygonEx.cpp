/*
 * Turns a polygon outline into a filled mesh with a rim that fades to transparent. Refresh finds
 * out what changed, and BuildData then rebuilds only the affected vertex, uv, colour and triangle
 * lists in the shared container and hands them to the mesh. The vertices form three rings of n
 * points: the fill, the rim's inner edge at the same places, and its outer edge pushed out by
 * m_Width. Every builder relies on that layout. Gradient ends are cached in local space and must
 * be updated before colours are built.
 */
#include "External/Services/Utils/Runtime/ColorPolygonEx.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "External/Services/Utils/Runtime/PolygonTriangulator2D.hpp"
#include "engine/core/Application.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/maths/Mathf.hpp"
#include "engine/render/Texture2D.hpp"

namespace Quillon::Services::Utils {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Directions shorter than this are zero.
constexpr float kShort = 0.00001f;

// Repeated points give a zero direction here instead of a normalized tiny difference.
Vector3 Direction(Vector3 from, Vector3 to) {
  Vector3 d = to - from;
  return d.magnitude() <= kShort ? Vector3::zero : d.normalized();
}

Vector2 PlanarUv(Vector3 p, ColorPolygonGenUvType type) {
  switch (type) {
    case ColorPolygonGenUvType::XY:
      return {p.x, p.y};
    case ColorPolygonGenUvType::XZ:
      return {p.x, p.z};
    case ColorPolygonGenUvType::YZ:
      return {p.y, p.z};
  }
  return {p.x, p.y};  // a stored value outside the enumeration reads as XY
}

}  // namespace

// While playing, the new colours reach the mesh only if m_AutoRebuilding has a ColorUpdate entry.
void ColorPolygonEx::SetColors(Engine::Color color, Engine::Color secondColor) {
  m_Color = color;
  m_ColorTo = secondColor;
  Refresh();
}

Engine::Color32 ColorPolygonEx::GetColor(Vector3 position) const {
  if (!m_UseGradient || !m_From || !m_To) return Engine::Color32(m_Color);
  const float dx = m_ToVector.x - m_FromVector.x;
  const float dy = m_ToVector.y - m_FromVector.y;
  const float lengthSqr = dx * dx + dy * dy;
  // Ends at the same place give the start colour (the blend is undefined there).
  const float along = dx * (position.x - m_FromVector.x) + dy * (position.y - m_FromVector.y);
  // Projects the position onto the line between the ends, in x and y only. With ends (0, 0) and
  // (10, 0), the point (2.5, 7) gives 25 / 100 = 0.25: a quarter of m_ColorTo and three quarters
  // of m_Color. Clamping keeps points beyond an end at that end's colour.
  const float s = lengthSqr > 0 ? Engine::Mathf::Clamp(along / lengthSqr, 0.0f, 1.0f) : 0.0f;
  return Engine::Color32(m_ColorTo * s + m_Color * (1 - s));
}

void ColorPolygonEx::Refresh() {
  if (Engine::Application::isPlaying())
    RefreshWhilePlaying();
  else
    RefreshWhileEditing();
}

void ColorPolygonEx::RefreshWhilePlaying() {
  // Each entry asks for one kind of check, so an empty list makes a playing refresh do nothing.
  // Moved points rebuild the vertices alone, unless BuildData finds that the point count no longer
  // fits.
  for (AutoRebuildType entry : m_AutoRebuilding) {
    if (entry == AutoRebuildType::ColorUpdate) {
      BuildData(false, false, false, m_ColorDifs->Push(m_Color, m_ColorTo), false, false);
    } else if (entry == AutoRebuildType::InputVertexPositionsUpdate) {
      BuildData(false, PrepareInputChangedPositions(false), false, false, false, false);
    }
  }
}

void ColorPolygonEx::RefreshWhileEditing() {
  EnsureFilterAndRenderer();
  const Vector3 fromTo = FromToSum();
  // Each Push result goes into its own variable before any are combined, since a short-circuiting
  // || around the calls could skip a Push and leave its record out of date.
  bool verticesChanged = m_VDifs->Push(m_CCW, m_Width);
  bool colorChanged = m_ColorDifs->Push(m_Color, m_ColorTo, m_UseGradient, m_From, m_To, fromTo);
  bool uvsChanged = m_UvDifs->Push(m_CCW, m_Width, m_GemerateUvs, m_UvOffset, m_UvScale, m_UvType,
                                   m_UseSpriteImitation, m_Sprite);
  bool materialChanged = m_MaterialDifs->Push(m_Material, m_UseSpriteImitation, m_Sprite);
  bool count = PrepareInputCount();
  bool moved = PrepareInputChangedPositions(count);
  // The cached ends are renewed before BuildData, because GetColor reads them.
  if (m_FromToDifs->Push(fromTo)) UpdateFromToVectors();
  bool vertices = verticesChanged || count || moved;
  bool uvs = count || moved || uvsChanged || m_GemerateUvs || m_UseSpriteImitation;
  // Triangles follow the vertices flag, since the triangulation depends on where the points lie.
  BuildData(count, vertices, uvs, count || colorChanged, vertices, materialChanged);
}

Vector3 ColorPolygonEx::FromToSum() const {
  Vector3 from = m_From ? m_From->localPosition() : Vector3::zero;
  Vector3 to = m_To ? m_To->localPosition() : Vector3::zero;
  return from + to;
}

void ColorPolygonEx::UpdateFromToVectors() {
  // World positions are brought into this object's space, the space of the points that GetColor
  // compares them with.
  m_FromVector = m_From ? transform()->InverseTransformPoint(m_From->position()) : Vector3::zero;
  m_ToVector = m_To ? transform()->InverseTransformPoint(m_To->position()) : Vector3::zero;
}

void ColorPolygonEx::BuildData(bool, bool vertices, bool uvs, bool colors, bool triangles, bool material) {
  // Fewer than three points make no polygon: the count becomes 0 and the mesh is emptied.
  const size_t points = m_Input.size() >= 3 ? m_Input.size() : 0;
  GraphicMeshContainer& container = *m_Container;
  Engine::Mesh& mesh = *m_Mesh;
  // Going from 4 to 5 points, for example, needs 15 vertices instead of 12.
  const bool resized = container.Vectors.size() != 3 * points;
  if (resized) {
    container.Vectors.assign(3 * points, Vector3::zero);
    // The mesh's lists no longer fit the new vertex count: everything is handed over again.
    mesh.Clear();
    vertices = uvs = colors = triangles = true;
  }
  // Vertices come first because BuildUvs reads the finished positions, rim included.
  if (vertices) {
    BuildVertices();
    mesh.set_vertices(container.Vectors);
  }
  if (uvs) {
    container.Uvs.resize(3 * points);
    BuildUvs();
    mesh.set_uv(container.Uvs);
  }
  if (colors) {
    container.Colors.resize(3 * points);
    BuildColors();
    mesh.set_colors32(container.Colors);
  }
  if (triangles) {
    BuildTriangles();
    mesh.set_triangles(container.Triangles);
  }
  if (vertices) mesh.RecalculateBounds();
  if (material) {
    if (m_UseSpriteImitation && m_Material && m_Sprite) m_Material->set_mainTexture(m_Sprite->texture());
    if (m_MeshRenderer) m_MeshRenderer->set_sharedMaterial(m_Material.get());
  }
}

void ColorPolygonEx::BuildVertices() {
  std::vector<Vector3>& v = m_Container->Vectors;
  const size_t n = v.size() / 3;
  // Writing all three rings afresh also resets the outer one, so the offset added below does not
  // build up from one rebuild to the next.
  for (size_t i = 0; i < n; ++i) v[i] = v[n + i] = v[2 * n + i] = m_Input[i];
  for (size_t i = 0; i < n; ++i) {
    const Vector3 p = m_Input[i];
    const Vector3 t = Direction(p, m_Input[(i + 1) % n]);
    const Vector3 d = Direction(p, m_Input[(i + n - 1) % n]);
    // The bisector of the two edge directions lies within the smaller angle. The cross product
    // test below turns it at corners that bend the other way, so that all corners push to the same
    // side of the outline, and m_CCW selects that side.
    Vector3 bisector = ((t + d) / 2).normalized();
    if (bisector == Vector3::zero) {
      // A straight corner has no bisector: the rim goes along the edge's normal, on the side the
      // neighbouring corners put it.
      bisector = Vector3(-t.y, t.x, 0);
    } else if (t.x * d.y - d.x * t.y < 0) {
      bisector = -bisector;
    }
    if (m_CCW) bisector = -bisector;
    // The root is the sine of half the corner angle, so the rim keeps m_Width from both edges. At
    // a right angle the distance is m_Width / 0.7071, about 1.414 × m_Width: a counter-clockwise
    // square's corner (0, 0) moves to (-m_Width, -m_Width).
    const float distance = m_Width / std::sqrt((1 - (t.x * d.x + t.y * d.y)) / 2);
    v[2 * n + i] += bisector * distance;
  }
}

void ColorPolygonEx::BuildUvs() {
  std::vector<Vector2>& uvs = m_Container->Uvs;
  const std::vector<Vector3>& positions = m_Container->Vectors;
  Engine::Texture2D* spriteTexture = m_Sprite ? m_Sprite->texture() : nullptr;
  if (m_UseSpriteImitation && spriteTexture) {
    // Sprite imitation wins over generated uvs and gives all vertices one point, the middle of the
    // sprite's rectangle. A centre of (96, 32) in a 128 × 64 texture becomes (0.75, 0.5).
    const Vector2 centre = m_Sprite->textureRect().center();
    const Vector2 uv(centre.x / static_cast<float>(spriteTexture->width()),
                     centre.y / static_cast<float>(spriteTexture->height()));
    std::fill(uvs.begin(), uvs.end(), uv);
  } else if (m_GemerateUvs) {
    for (size_t i = 0; i < uvs.size(); ++i)
      uvs[i] = Vector2::Scale(PlanarUv(positions[i], m_UvType), m_UvScale) + m_UvOffset;
  } else {
    std::fill(uvs.begin(), uvs.end(), Vector2::zero);
  }
}

void ColorPolygonEx::BuildColors() {
  std::vector<Engine::Color32>& colors = m_Container->Colors;
  const size_t n = colors.size() / 3;
  for (size_t i = 0; i < n; ++i) {
    const Engine::Color32 c = GetColor(m_Input[i]);
    // Fill and inner rim share a colour, so no seam shows. The outer ring keeps the same red,
    // green and blue with alpha 0, so only the opacity fades.
    colors[i] = colors[n + i] = c;
    colors[2 * n + i] = Engine::Color32(c.r, c.g, c.b, 0);
  }
}

void ColorPolygonEx::BuildTriangles() {
  std::vector<int32_t>& triangles = m_Container->Triangles;
  const size_t n = m_Container->Vectors.size() / 3;
  if (n == 0) {
    triangles.clear();
    return;
  }
  PolygonTriangulator2D triangulator(m_Input);
  int32_t fillCount = 0;
  const std::vector<int32_t>& fill = triangulator.Triangulate(fillCount);
  const auto fillSize = static_cast<size_t>(fillCount);
  // The fill's indices are followed by two triangles, six indices, for each edge. A square has 6 +
  // 24 = 30.
  triangles.resize(fillSize + 6 * n);
  std::copy_n(fill.begin(), fillSize, triangles.begin());
  size_t next = fillSize;
  const auto count = static_cast<int32_t>(n);
  for (int32_t i = 0; i < count; ++i) {
    // The last edge wraps to the first point. For a square's edge 3, e is 0 and the indices are
    // 11, 7, 4 and 11, 4, 8.
    const int32_t e = (i + 1) % count;
    for (int32_t index : {2 * count + i, count + i, count + e, 2 * count + i, count + e, 2 * count + e})
      triangles[next++] = index;
  }
}

void ColorPolygonEx::Awake() {
  // Done before the base's Awake, so that anything built from there on sees current gradient ends.
  UpdateFromToVectors();
  GraphicMeshObjectBase::Awake();
}

void ColorPolygonEx::VisitFields(Engine::FieldVisitor& v) {
  GraphicMeshObjectBase::VisitFields(v);
  v.Field("m_Color", m_Color);
  v.Field("m_CCW", m_CCW);
  v.Field("m_Width", m_Width);
  v.Field("m_GemerateUvs", m_GemerateUvs);
  v.Field("m_UvOffset", m_UvOffset);
  v.Field("m_UvScale", m_UvScale);
  v.Field("m_UvType", m_UvType);
  v.Field("m_UseGradient", m_UseGradient);
  v.Field("m_ColorTo", m_ColorTo);
  v.Field("m_From", m_From);
  v.Field("m_To", m_To);
  v.Field("m_UseSpriteImitation", m_UseSpriteImitation);
  v.Field("m_Sprite", m_Sprite);
  v.Field("m_FromVector", m_FromVector);
  v.Field("m_ToVector", m_ToVector);
}

}  // namespace Quillon::Services::Utils
