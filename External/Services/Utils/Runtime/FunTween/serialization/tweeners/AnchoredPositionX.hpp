/*
 * Binds the shared per-axis tweener to the x member of the anchored position, so a write reads the
 * current vector, replaces x and puts y back unchanged.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweener.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweenerProperties.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the anchored position x.
class AnchoredPositionX final : public AxisTweener<AnchoredPositionProperty, &Engine::Vector2::x> {
 public:
  static constexpr std::string_view typeName = "AnchoredPositionX";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
