#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/maths/Ray.hpp"
#include "engine/ui/BaseRaycaster.hpp"

namespace Engine {

// On a camera: lets pointer events reach objects with 2D colliders, through the query the 2D physics
// module installs (SetQuery); without one it hits nothing. Hits sort after overlay canvases, by
// distance along the camera's ray.
class Physics2DRaycaster : public BaseRaycaster {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Physics2DRaycaster";

  struct Hit {
    GameObject* gameObject = nullptr;
    float distance = 0;
    Vector3 point;
  };
  // The objects the ray crosses within the layer mask, nearest first.
  using Query = std::function<std::vector<Hit>(const Ray& ray, int32_t layerMask)>;
  // For the current World.
  static void SetQuery(Query query);

  int32_t eventMask = -1;

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
};

}  // namespace Engine
