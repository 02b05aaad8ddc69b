/*
 * Binds the shared per-axis tweener to the y member of a rect transform's pivot; a write starts
 * from the current pivot and puts x back as read.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweener.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweenerProperties.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the pivot y.
class PivotY final : public AxisTweener<PivotProperty, &Engine::Vector2::y> {
 public:
  static constexpr std::string_view typeName = "PivotY";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
