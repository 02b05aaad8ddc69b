/*
 * Binds the shared per-axis tweener to the x member of the local Euler angles, interpolating a
 * plain number of degrees; y and z are written back as read.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweener.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweenerProperties.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the local Euler angle x, in degrees.
class LocalRotationX final : public AxisTweener<LocalEulerAnglesProperty, &Engine::Vector3::x> {
 public:
  static constexpr std::string_view typeName = "LocalRotationX";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
