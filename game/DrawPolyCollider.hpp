#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Color.hpp"

// An authoring tool: outlines the object's polygon collider in the editor view, in its colour.
// Main thread only.
class DrawPolyCollider : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "DrawPolyCollider";

  Engine::Color m_Color{1, 0, 0, 1};

  // A line between each two consecutive collider points and from the last back to the first, in
  // world space shifted by the collider's offset; nothing without a polygon collider.
  void OnDrawGizmos() override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
