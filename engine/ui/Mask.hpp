#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/maths/Vector2.hpp"

namespace Engine {

class Camera;

// Clips its descendants to the rect of its object's graphic: raycasts outside it miss them. The
// mask's own graphic is shown only with showMaskGraphic (it still takes hits).
class Mask : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Mask";

  bool showMaskGraphic = true;

  // Enabled on an active object that has a graphic.
  bool MaskEnabled() const;
  // The graphic's mesh follows showMaskGraphic (set the field, then mark the graphic's vertices dirty).
  void OnEnable() override;
  void OnDisable() override;
  // Whether a raycast at the screen point may reach what the mask clips.
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;
  void VisitFields(FieldVisitor& v) override;
};

// Clips its descendants to its own rect, with no graphic needed.
class RectMask2D : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "RectMask2D";

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const;
};

}  // namespace Engine
