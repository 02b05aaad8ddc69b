#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Vector2.hpp"
#include "engine/maths/Vector3.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the world scale between the world scales of _start and _end, read at every application, written as the local
// scale under the parent's world scale (a missing parent throws). A missing _start or _end throws MissingReferenceError
// when applied.
class ScaleBetweenTargets final
    : public SerializedTweenerV2<Engine::Transform, Engine::Vector3, Engine::Handle<Engine::Transform>> {
 public:
  static constexpr std::string_view typeName = "ScaleBetweenTargets";

  Engine::Color editorColor() const override { return cScale; }
  Engine::Vector3 lerp(float percentage) const override;
  Engine::Vector3 add(const Engine::Vector3& a, const Engine::Vector3& b) const override { return a + b; }
  Engine::Vector3 subtract(const Engine::Vector3& a, const Engine::Vector3& b) const override { return a - b; }
  Engine::Vector3 get() const override;
  void set(const Engine::Vector3& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
