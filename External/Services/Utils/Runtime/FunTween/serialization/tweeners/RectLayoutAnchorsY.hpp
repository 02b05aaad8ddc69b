#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutAnchorsAxis.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the anchors' y as (lower, upper); writes the lower, then the upper.
class RectLayoutAnchorsY final : public RectLayoutAnchorsAxis<&Engine::Vector2::y> {
 public:
  static constexpr std::string_view typeName = "RectLayoutAnchorsY";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
