#pragma once
#include <functional>
#include <string_view>

#include "engine/maths/Vector3.hpp"
#include "packages/propertytween/PropertyTween.hpp"

// Moves its object's local position from `from` to `to`; the factor is not clamped.
class TweenLocalPosition : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenLocalPosition";

  Engine::Vector3 from;
  Engine::Vector3 to;

  // Restart the object's tween (PropertyTween::Begin) from its local position to `position`, with the
  // method and the action run at the end when given; a duration of 0 or less puts it there at once
  // and leaves the tween disabled, without the action. Null for a null object.
  static TweenLocalPosition* Begin(Engine::GameObject* go, float duration, Engine::Vector3 position);
  static TweenLocalPosition* Begin(Engine::GameObject* go, float duration, Engine::Vector3 position, Method method);
  static TweenLocalPosition* Begin(Engine::GameObject* go, float duration, Engine::Vector3 position,
                                   std::function<void()> onFinished, Method method);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  friend class PropertyTween;
  Engine::Vector3 start() const;
};
