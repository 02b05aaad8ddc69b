#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/maths/Vector3.hpp"
#include "packages/propertytween/PropertyTween.hpp"

class MovingObject;

// Moves the start-drag offset of every MovingObject of its object from `from` to `to`, the factor
// clamped to 0..1: the lift of a picked object. The components are taken when it is created.
class TweenStartDragOffset : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenStartDragOffset";

  Engine::Vector3 from;
  Engine::Vector3 to;

  // Restarts the object's tween (PropertyTween::Begin) from the first MovingObject's offset (zero
  // without one) to `color`, the target offset; a duration of 0 or less applies it at once and leaves
  // the tween disabled. Null for a null object.
  static TweenStartDragOffset* Begin(Engine::GameObject* go, float duration, Engine::Vector3 color);
  // The same from `from` to `to`, eased out.
  static TweenStartDragOffset* Begin(Engine::GameObject* go, float duration, Engine::Vector3 from, Engine::Vector3 to);

  void Awake() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  friend class PropertyTween;
  Engine::Vector3 start();
  // The object's MovingObjects, looked up while there are none.
  const std::vector<Engine::Handle<MovingObject>>& Targets();

  std::vector<Engine::Handle<MovingObject>> targets_;
};
