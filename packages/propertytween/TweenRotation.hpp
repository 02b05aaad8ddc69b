#pragma once
#include <string_view>

#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector3.hpp"
#include "packages/propertytween/PropertyTween.hpp"

// Turns its object's local rotation from the Euler angles `from` to `to` (degrees), each angle
// interpolated on its own, so (−179, 0, 0) to (0, 0, 0) turns 179 degrees, never the short way.
class TweenRotation : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenRotation";

  Engine::Vector3 from;
  Engine::Vector3 to;

  Engine::Quaternion value() const;
  void set_value(Engine::Quaternion rotation);

  // Restarts the object's tween (PropertyTween::Begin) from the Euler angles of its local rotation
  // (each in [0, 360)) to those of `rotation`; a duration of 0 or less turns it at once and leaves the
  // tween disabled.
  static TweenRotation* Begin(Engine::GameObject* go, float duration, Engine::Quaternion rotation);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  friend class PropertyTween;
  Engine::Vector3 start() const { return value().eulerAngles(); }
};
