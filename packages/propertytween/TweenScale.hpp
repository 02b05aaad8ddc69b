#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "packages/propertytween/PropertyTween.hpp"

// Scales its object from `from` to `to` (local scale, both the unit scale by default). The factor is
// not clamped, so a curve that overshoots scales past the ends.
class TweenScale : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenScale";

  Engine::Vector3 from = Engine::Vector3::one;
  Engine::Vector3 to = Engine::Vector3::one;

  Engine::Vector3 value() const;
  void set_value(Engine::Vector3 scale);

  // Restarts the object's tween (PropertyTween::Begin) from its scale to `scale`; a duration of 0 or
  // less scales it at once and leaves the tween disabled.
  static TweenScale* Begin(Engine::GameObject* go, float duration, Engine::Vector3 scale);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  friend class PropertyTween;
  Engine::Vector3 start() const { return value(); }
};
