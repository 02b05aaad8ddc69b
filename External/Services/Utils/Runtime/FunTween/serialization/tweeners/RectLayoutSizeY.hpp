/*
 * Combines AxisTweener with the size delta property and the y member, both chosen by template
 * arguments, so the class itself adds nothing but the type name under which it is stored.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweener.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweenerProperties.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the size delta y.
class RectLayoutSizeY final : public AxisTweener<SizeDeltaProperty, &Engine::Vector2::y> {
 public:
  static constexpr std::string_view typeName = "RectLayoutSizeY";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
