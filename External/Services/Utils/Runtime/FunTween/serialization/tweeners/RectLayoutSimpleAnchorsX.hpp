#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/RectLayoutSimpleAnchorsAxis.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens both anchors' x together; reads the lower, writes the lower, then the upper.
class RectLayoutSimpleAnchorsX final : public RectLayoutSimpleAnchorsAxis<&Engine::Vector2::x> {
 public:
  static constexpr std::string_view typeName = "RectLayoutSimpleAnchorsX";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
