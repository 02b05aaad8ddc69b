#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Quaternion.hpp"
#include "engine/maths/Vector3.hpp"
#include "packages/propertytween/PropertyTween.hpp"

// Moves its object from the pose of the transform `from` to that of `to`: world position, world
// rotation (the short way round) and local scale. Without `from` it starts from the pose the object
// had when the tween first moved after a Begin; without `to` it does nothing.
class TweenTransform : public PropertyTween {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "TweenTransform";

  Engine::Handle<Engine::Transform> from;
  Engine::Handle<Engine::Transform> to;

  // Restart the object's tween (PropertyTween::Begin) toward `to`, from where the object stands or
  // from `from`; a duration of 0 or less applies the end at once and leaves the tween disabled.
  static TweenTransform* Begin(Engine::GameObject* go, float duration, Engine::Transform* to);
  static TweenTransform* Begin(Engine::GameObject* go, float duration, Engine::Transform* from,
                               Engine::Transform* to);

  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  void OnUpdate(float factor, bool isFinished) override;

 private:
  bool startTaken_ = false;
  Engine::Vector3 startPosition_;
  Engine::Quaternion startRotation_;
  Engine::Vector3 startScale_;
};
