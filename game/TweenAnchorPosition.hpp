#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "packages/propertytween/PropertyTween.hpp"

namespace Engine {
class RectTransform;
}

// Moves its UI object's anchored 3D position from `from` to `to`; the factor is not clamped. Without
// a layout rect it does nothing.
class TweenAnchorPosition : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenAnchorPosition";

  Engine::Vector3 from;
  Engine::Vector3 to;

  // Restarts the object's tween (PropertyTween::Begin) with the values and the delay; even a duration
  // of 0 or less waits for the next update. Null for a null object.
  static TweenAnchorPosition* Begin(Engine::GameObject* go, float duration, Engine::Vector3 from, Engine::Vector3 to,
                                    float delay);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  // The object's layout rect, looked up while missing; null without one.
  Engine::RectTransform* Target();

  Engine::Handle<Engine::RectTransform> target_;
};
