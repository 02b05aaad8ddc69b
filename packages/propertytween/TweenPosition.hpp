#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "packages/propertytween/PropertyTween.hpp"

// Moves its object from `from` to `to`: the local position, or the world position with worldSpace.
// The factor is not clamped, so a curve that overshoots moves past the ends.
class TweenPosition : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenPosition";

  Engine::Vector3 from;
  Engine::Vector3 to;
  bool worldSpace = false;

  // The position driven: world or local as worldSpace says.
  Engine::Vector3 value() const;
  void set_value(Engine::Vector3 position);

  // Restarts the object's tween (PropertyTween::Begin) from where it stands to `position`; a
  // duration of 0 or less puts it there at once and leaves the tween disabled.
  static TweenPosition* Begin(Engine::GameObject* go, float duration, Engine::Vector3 position);
  static TweenPosition* Begin(Engine::GameObject* go, float duration, Engine::Vector3 position, bool worldSpace);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  friend class PropertyTween;
  Engine::Vector3 start() const { return value(); }
};
