#pragma once
#include "engine/ui/BaseRaycaster.hpp"

namespace Engine {

class Canvas;
class Graphic;
class Mask;
class RectMask2D;

// Hits the raycast-target graphics of the canvas on its object whose rect contains the pointer,
// skipping those under a canvas group that does not block raycasts and those clipped by a Mask or
// RectMask2D; the graphic drawn last comes first.
class GraphicRaycaster : public BaseRaycaster {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "GraphicRaycaster";

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  int32_t sortOrderPriority() const override;

 private:
  Canvas* canvas() const;
  // A Mask or RectMask2D on the object or above it (within the canvas) leaves the point outside.
  bool Clipped(const GameObject& object, Vector2 point, const Camera* camera);
  // Hits the object's graphics and then its children's, numbering each graphic met in depth.
  void Visit(const GameObject& g, Canvas& own, Camera* camera, Vector2 point, int32_t& depth,
             std::vector<RaycastResult>& results);

  // Reused per call, so that a warm raycast allocates nothing.
  std::vector<Graphic*> graphics_;
  std::vector<Mask*> masks_;
  std::vector<RectMask2D*> rectMasks_;
};

}  // namespace Engine
