#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace Engine {

class Camera;

// Finds what a pointer is over, for the event system. Enabled raycasters take part; the event system
// sorts all their hits (BaseRaycaster::Compare).
class BaseRaycaster : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "BaseRaycaster";

  // Appends the hits at the pointer's position, frontmost first.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  virtual Camera* eventCamera() const = 0;
  // Overlay canvases go first (0), before everything else (1).
  virtual int32_t sortOrderPriority() const { return 1; }

  // True when a is in front of b: the lower sort priority, then the higher sorting order, then
  // (from one raycaster) the later drawn, then the nearer, then the raycaster with the lower id.
  static bool Compare(const RaycastResult& a, const RaycastResult& b);

  // Enabled raycasters of the current World, in enable order.
  static const std::vector<BaseRaycaster*>& all();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
