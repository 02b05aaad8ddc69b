#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/maths/Rect.hpp"
#include "packages/propertytween/PropertyTween.hpp"

namespace Engine {
class Camera;
}

// Moves its camera's viewport rect from `from` to `to`, each of x, y, width and height on its own;
// the factor is not clamped. Without a camera it does nothing.
class TweenCameraRect : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenCameraRect";

  Engine::Rect from;
  Engine::Rect to;

  // Restarts the object's tween (PropertyTween::Begin) between the rects, the target first; a duration
  // of 0 or less applies `to` at once and leaves the tween disabled. Null for a null object.
  static TweenCameraRect* Begin(Engine::GameObject* go, float duration, Engine::Rect to, Engine::Rect from);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  // The object's camera, looked up while missing; null without one.
  Engine::Camera* Target();

  Engine::Handle<Engine::Camera> target_;
};
