/*
 * Binds the shared per-axis tweener to the x member of the local position; a write starts from the
 * current vector, so y and z go back as read.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweener.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweenerProperties.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the local position x.
class LocalPositionX final : public AxisTweener<LocalPositionProperty, &Engine::Vector3::x> {
 public:
  static constexpr std::string_view typeName = "LocalPositionX";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
