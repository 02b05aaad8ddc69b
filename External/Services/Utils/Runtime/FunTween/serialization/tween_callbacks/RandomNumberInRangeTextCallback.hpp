#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomNumberInRangeCallback.hpp"
#include "engine/ui/RichTextLabel.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Writes a random number in _range into a rich text through _template.
class RandomNumberInRangeTextCallback final : public detail::RandomNumberInRangeCallback<Engine::RichTextLabel> {
 public:
  static constexpr std::string_view typeName = "RandomNumberInRangeTextCallback";
  using RandomNumberInRangeCallback::RandomNumberInRangeCallback;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
