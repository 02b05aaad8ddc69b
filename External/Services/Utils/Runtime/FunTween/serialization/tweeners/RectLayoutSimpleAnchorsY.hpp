#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSimpleAnchorsAxis.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens both anchors' y together; reads the lower, writes the lower, then the upper.
class RectLayoutSimpleAnchorsY final : public RectLayoutSimpleAnchorsAxis<&Engine::Vector2::y> {
 public:
  static constexpr std::string_view typeName = "RectLayoutSimpleAnchorsY";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
