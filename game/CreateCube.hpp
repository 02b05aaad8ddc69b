#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/IconManager.hpp"

// An authoring tool: a textured quad over four point objects, its two triangles subdivided for
// smooth shading. Main thread only.
class CreateCube : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CreateCube";
  static constexpr int32_t kSubdivisionLevel = 6;

  Engine::Handle<Engine::MeshFilter> m_MeshFilter;
  Engine::Handle<Engine::MeshRenderer> m_MeshRenderer;
  std::vector<Engine::Handle<Engine::Transform>> m_GroundVertexes;
  // The other diagonal and winding.
  bool m_MiroredTriangle = false;

  // Adds the four points of a new quad; a cube that already has its points keeps them.
  void Start() override;

  // Remembers the object's mesh renderer and mesh filter, adding each that it has none of.
  void CheckComponents();
  // A new point object under the cube at the local position, named with the list's new count ("1"
  // for the first), appended to the list.
  void AddPoint(std::vector<Engine::Handle<Engine::Transform>>& list, float x, float y, float z,
                IconManager::LabelIcon icon);
  // a + (b − a) × factor, not clamped.
  static Engine::Vector3 GetPointOnLineWithFactor(Engine::Vector3 a, Engine::Vector3 b, float factor);
  // The quad over the four points, relative to this object, as the filter's shared mesh; a console
  // error and no change when there are not four points.
  void CreateMesh();

  void VisitFields(Engine::FieldVisitor& v) override;
};
