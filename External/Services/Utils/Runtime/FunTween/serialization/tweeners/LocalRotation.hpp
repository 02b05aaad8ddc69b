/*
 * Connects the general tweener to a transform's local rotation and replaces its arithmetic with
 * quaternion operations, since rotations cannot be added by component. About one axis, a change
 * from 30 to 90 degrees is a 60 degree rotation. A percentage above 1 turns past the end rotation.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerV2.hpp"
#include "engine/core/Transform.hpp"
#include "engine/maths/Quaternion.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the local rotation by unclamped spherical interpolation; a change is a · inverse(b).
class LocalRotation final : public SerializedTweenerV2<Engine::Transform, Engine::Quaternion> {
 public:
  static constexpr std::string_view typeName = "LocalRotation";

  Engine::Color editorColor() const override { return cRotation; }
  Engine::Quaternion lerp(float percentage) const override;
  Engine::Quaternion add(const Engine::Quaternion& a, const Engine::Quaternion& b) const override;
  Engine::Quaternion subtract(const Engine::Quaternion& a, const Engine::Quaternion& b) const override;
  Engine::Quaternion get() const override;
  void set(const Engine::Quaternion& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
