#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/IconManager.hpp"

// An authoring tool: turns a loop of point objects into a flat triangulated mesh with rounded corners
// and an outline. Its results (point objects, the outline, the mesh) are saved with the scene; the
// running game does not call it. Main thread only.
class PolygonBuilding : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "PolygonBuilding";

  // The outline's points, in order.
  std::vector<Engine::Handle<Engine::Transform>> m_GroundVertexes;
  // The outline with its corners cut, filled by CreateRoundCorners.
  std::vector<Engine::Handle<Engine::Transform>> m_RoundedGroundVertexes;
  Engine::Handle<Engine::MeshFilter> m_MeshFilter;
  Engine::Handle<Engine::MeshRenderer> m_MeshRenderer;
  bool m_EnabledIcons = true;
  // The length cut off each side at a corner.
  float m_Offset = 0.1f;

  // Remembers the object's mesh renderer and mesh filter, adding each that it has none of.
  void CheckComponents();
  // Editing-environment actions that add a point to the outline; in the game they do nothing.
  void AddPolyPoint();
  void AddPoint(std::vector<Engine::Handle<Engine::Transform>>& list, IconManager::LabelIcon icon);
  // Cuts every corner of the outline into three new point objects under the building (named "0",
  // "1", … in order) appended to m_RoundedGroundVertexes, and outlines them with CreateContour;
  // nothing without ground points.
  void CreateRoundCorners();
  // A new child at local (0, 0, 0.1) whose LineRendererContours outlines the points.
  void CreateContour(const std::vector<Engine::Handle<Engine::Transform>>& points);
  // The polygon of the points' local x and y, triangulated, as the filter's shared mesh: three vertices
  // of its own per triangle, clockwise, uv spanning the vertices' box. A polygon that crosses itself
  // loses triangles.
  void CreateMesh(const std::vector<Engine::Handle<Engine::Transform>>& GroundPoints);
  // Rounds the uv of the filter's mesh of two triangles (6 vertices) to whole numbers, halves to even,
  // logging each change; any other mesh is logged and left as it is.
  void CubicUVMapping();
  // Destroys the ground points, the mesh filter and the mesh renderer at once.
  void Reset() override;
  // Flips m_EnabledIcons; when on, the ground points get the gray label icon.
  void ToggleIcons();

  void VisitFields(Engine::FieldVisitor& v) override;
};
