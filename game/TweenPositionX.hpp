#pragma once
#include <functional>
#include <string_view>

#include "packages/propertytween/PropertyTween.hpp"

// Moves its object's world x from `from` to `to` (y and z kept); the factor is not clamped. Started
// from code, it removes itself when it ends.
class TweenPositionX : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenPositionX";

  float from = 0;
  float to = 0;

  // Restarts the object's tween (PropertyTween::Begin) with the method; at its end it runs `finished`
  // (may be empty) and removes itself, whatever `destroyafter` says. A duration of 0 or less puts the
  // object at `to` at once and leaves the tween disabled, without `finished`. Null for a null object.
  static TweenPositionX* Begin(Engine::GameObject* go, float duration, float from, float to, bool destroyafter,
                               Method method, std::function<void()> finished);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};
