/*
 * Binds the shared per-axis tweener to the z member of the local Euler angles, interpolating a
 * plain number of degrees; x and y are written back as read.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweener.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweenerProperties.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the local Euler angle z, in degrees.
class LocalRotation2D final : public AxisTweener<LocalEulerAnglesProperty, &Engine::Vector3::z> {
 public:
  static constexpr std::string_view typeName = "LocalRotation2D";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
