/*
 * Joins a sprite view's size property to one component of a 2-vector; the member pointer selects
 * the axis, and the rest of the behaviour comes from AxisTweener.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweener.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/AxisTweenerProperties.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens a sprite view's drawn size y.
class SpriteViewSizeY final : public AxisTweener<SpriteViewSizeProperty, &Engine::Vector2::y> {
 public:
  static constexpr std::string_view typeName = "SpriteViewSizeY";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
