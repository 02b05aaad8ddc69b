#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomNumberInRangeCallback.hpp"
#include "engine/render/Text3D.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Writes a random number in _range into a 3D text through _template.
class RandomNumberInRangeText3DCallback final : public detail::RandomNumberInRangeCallback<Engine::Text3D> {
 public:
  static constexpr std::string_view typeName = "RandomNumberInRangeText3DCallback";
  using RandomNumberInRangeCallback::RandomNumberInRangeCallback;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
