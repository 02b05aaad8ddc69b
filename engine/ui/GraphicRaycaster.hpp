#pragma once
#include "engine/ui/BaseRaycaster.hpp"

namespace Engine {

class Canvas;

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
};

}  // namespace Engine
