/*
 * Binds the shared per-axis tweener to the y member of the local scale, so a write stretches only
 * that axis and puts x and z back as read.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweener.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweenerProperties.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the local scale y.
class LocalScaleY final : public AxisTweener<LocalScaleProperty, &Engine::Vector3::y> {
 public:
  static constexpr std::string_view typeName = "LocalScaleY";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
