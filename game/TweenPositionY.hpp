#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "packages/propertytween/PropertyTween.hpp"

// The floor-aware vertical move of falls and drops: y goes from `from` to `to` (the factor not
// clamped) on scaled game time, x and y are kept inside the floor's rectangle by App's depth
// orderer, and z stays at FinalZ, the ordered depth of the landing point plus groundZ, from the
// first frame. Started from code, it removes itself when it ends.
class TweenPositionY : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenPositionY";

  float from = 0;
  float to = 0;
  int32_t floor = 0;
  float groundZ = 0;
  float FinalZ = 0;

  // Restarts the object's tween (PropertyTween::Begin) on scaled time with the method; FinalZ is the
  // depth that the object's OrderedObject (else App's depth orderer) gives (x, to) on the floor in
  // layer 0, plus groundZ. At its end it runs `finished` (may be empty) and removes itself, whatever
  // `destroyafter` says. A duration of 0 or less applies the end at once and leaves the tween disabled,
  // without `finished`. Null for a null object.
  static TweenPositionY* Begin(Engine::GameObject* go, float duration, float from, float to, float groundZ,
                               bool destroyafter, Method method, std::function<void()> finished, int32_t floor);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};
