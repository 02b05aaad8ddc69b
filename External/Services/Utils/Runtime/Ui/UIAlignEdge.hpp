#pragma once

#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class RectTransform;
}  // namespace Engine

// Moves its object horizontally, once at start, so that its `thisEdge` lies on the target's
// `targetEdge` (in world space); y and z stay.
class UIAlignEdge : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "UIAlignEdge";

  enum class Edge : int32_t { Left = 0, Right = 1 };

  Engine::Handle<Engine::RectTransform> target;
  Edge thisEdge = Edge::Left;
  Edge targetEdge = Edge::Left;

  void Start() override { AlignToTarget(); }
  void AlignToTarget();
  // The world x of the rect's edge: the mean x of its two world corners on that side.
  static float GetWorldEdgePosition(const Engine::RectTransform& rect, Edge edge);
  void VisitFields(Engine::FieldVisitor& v) override;
};
