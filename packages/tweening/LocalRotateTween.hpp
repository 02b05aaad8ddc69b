#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Quaternion.hpp"
#include "packages/tweening/Tween.hpp"

namespace Tweening {

// Turns a transform's local rotation from its value at the first advance to an end orientation by
// spherical interpolation, the shortest way round.
class LocalRotateTween : public Tween {
 public:
  LocalRotateTween(Engine::Transform& transform, Engine::Quaternion end, float duration);

 protected:
  void Startup() override;
  void Apply(float p) override;

 private:
  Engine::Handle<Engine::Transform> transform_;
  Engine::Quaternion start_ = Engine::Quaternion::identity;
  Engine::Quaternion end_;
};

}  // namespace Tweening
