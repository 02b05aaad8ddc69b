#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutAnchorsAxis.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the anchors' x as (lower, upper); writes the lower, then the upper.
class RectLayoutAnchorsX final : public RectLayoutAnchorsAxis<&Engine::Vector2::x> {
 public:
  static constexpr std::string_view typeName = "RectLayoutAnchorsX";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
