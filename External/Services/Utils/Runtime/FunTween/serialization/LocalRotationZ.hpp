/*
 * Declares a float tweener for one Euler angle of a Transform; the class holds no fields of its
 * own and works on the target it inherits.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/SerializedTweenerFloat.hpp"
#include "engine/core/Transform.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the local Euler angle z, in degrees.
class LocalRotationZ final : public SerializedTweenerFloat<Engine::Transform> {
 public:
  static constexpr std::string_view typeName = "LocalRotationZ";

  // The colour is inherited, so tweeners returning cRotation look alike.
  Engine::Color editorColor() const override { return this->cRotation; }
  float get() const override;
  void set(const float& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
