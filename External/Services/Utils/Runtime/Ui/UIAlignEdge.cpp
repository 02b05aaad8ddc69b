/*
 * Shifts the object by the world-space gap between two edges, measured afresh on each call.
 */
#include "External/Services/Utils/Runtime/Ui/UIAlignEdge.hpp"

#include "engine/data/FieldVisitor.hpp"
#include "engine/ui/RectTransform.hpp"

void UIAlignEdge::AlignToTarget() {
  auto& own = dynamic_cast<Engine::RectTransform&>(*transform());
  // A target edge at 10 and an own edge at 4 give +6, a move towards larger x.
  float d = GetWorldEdgePosition(*target, targetEdge) - GetWorldEdgePosition(own, thisEdge);
  own.set_position(own.position() + Engine::Vector3(d, 0, 0));
}

float UIAlignEdge::GetWorldEdgePosition(const Engine::RectTransform& rect, Edge edge) {
  std::array<Engine::Vector3, 4> corners = rect.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  // The two corners of a side differ in x once the rect is rotated, hence the mean.
  return edge == Edge::Left ? (corners[0].x + corners[1].x) / 2 : (corners[2].x + corners[3].x) / 2;
}

void UIAlignEdge::VisitFields(Engine::FieldVisitor& v) {
  v("target", target);
  v("thisEdge", thisEdge);
  v("targetEdge", targetEdge);
}
