#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "engine/ui/RectTransform.hpp"
#include "packages/propertytween/PropertyTween.hpp"

// Moves the anchored 3D position of its object's layout rect from `from` to `to`, for the banner art.
// The factor is not clamped, so a curve that overshoots moves past the ends. Nothing without a
// layout rect. Main thread only.
class TweenAnchorMoreApps : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenAnchorMoreApps";

  Engine::Vector3 from;
  Engine::Vector3 to;

  // Restarts the object's tween (PropertyTween::Begin) from start to end after delay seconds; a
  // duration of 0 or less ends at its next update. Null for a null object.
  static TweenAnchorMoreApps* Begin(Engine::GameObject* go, float duration, Engine::Vector3 start, Engine::Vector3 end,
                                    float delay);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  // The layout rect, found on the object the first time it is needed.
  Engine::Handle<Engine::RectTransform> mTrans;
};
