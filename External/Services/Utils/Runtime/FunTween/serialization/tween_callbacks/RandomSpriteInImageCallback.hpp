#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomSpriteCallback.hpp"
#include "engine/ui/Image.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Sets a random sprite of _sprites on a UI image.
class RandomSpriteInImageCallback final : public detail::RandomSpriteCallback<Engine::Image> {
 public:
  static constexpr std::string_view typeName = "RandomSpriteInImageCallback";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
