#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector3.hpp"
#include "packages/propertytween/PropertyTween.hpp"

// Turns its object's local rotation from the Euler angles m_From to m_To (degrees) along the shortest
// arc between the two rotations, for the banner art. Main thread only.
class TweenLocalRotationMoreApps : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenLocalRotationMoreApps";

  Engine::Vector3 m_From;
  Engine::Vector3 m_To;

  // Restarts the object's tween (PropertyTween::Begin) from the Euler angles of its current world
  // rotation (each in [0, 360)) to `rotation`; onFinished (when set) runs at the end. A duration of 0
  // or less ends at its next update. Null for a null object.
  static TweenLocalRotationMoreApps* Begin(Engine::GameObject* go, float duration, Engine::Vector3 rotation,
                                           std::function<void()> onFinished);
  // The same from start to end.
  static TweenLocalRotationMoreApps* Begin(Engine::GameObject* go, float duration, Engine::Vector3 start,
                                           Engine::Vector3 end, std::function<void()> onFinished);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  // The object's transform, remembered by Begin or found the first time it is needed.
  Engine::Handle<Engine::Transform> m_Transform;
};
