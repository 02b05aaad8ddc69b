#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/LineRenderer.hpp"

// An authoring tool: draws a closed outline through point objects with the object's line renderer.
// Main thread only.
class LineRendererContours : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "LineRendererContours";

  Engine::Handle<Engine::LineRenderer> m_Contour;
  std::vector<Engine::Handle<Engine::Transform>> m_Vertices;

  // Clears the outline, then takes the list's points as its vertices (not drawn until CreateContours).
  void SetVertices(const std::vector<Engine::Handle<Engine::Transform>>& list);
  // No vertices and no line points.
  void ClearPoints();
  // The line through the vertices, relative to this object in its plane, back to the first vertex; no
  // points without vertices.
  void CreateContours();
  // Takes the object's line renderer into m_Contour, adding one when there is none.
  void CheckComponents();

  void VisitFields(Engine::FieldVisitor& v) override;
};
