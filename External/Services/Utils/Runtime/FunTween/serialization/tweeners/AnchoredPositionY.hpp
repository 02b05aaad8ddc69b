/*
 * Binds the shared per-axis tweener to the y member of the anchored position, so a write reads the
 * current vector, replaces y and puts x back unchanged.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweener.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweenerProperties.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the anchored position y.
class AnchoredPositionY final : public AxisTweener<AnchoredPositionProperty, &Engine::Vector2::y> {
 public:
  static constexpr std::string_view typeName = "AnchoredPositionY";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
