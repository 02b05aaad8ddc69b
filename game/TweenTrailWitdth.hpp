#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "packages/propertytween/PropertyTween.hpp"

namespace Engine {
class TrailRenderer;
}

// Widens its trail from `from` to `to`, the factor clamped to 0..1: the start width is the value, the
// end width a tenth of it. The trail is taken when the component is created; without one it does
// nothing.
class TweenTrailWitdth : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenTrailWitdth";

  float from = 0;
  float to = 0;

  // Restarts the object's tween (PropertyTween::Begin) from `start` to `target`; a duration of 0 or
  // less widens at once and leaves the tween disabled. Null for a null object.
  static TweenTrailWitdth* Begin(Engine::GameObject* go, float duration, float start, float target);

  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  // The object's trail, looked up while missing; null without one.
  Engine::TrailRenderer* Target();

  Engine::Handle<Engine::TrailRenderer> target_;
};
