#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/RandomSpriteCallback.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Sets a random sprite of _sprites on a sprite view.
class RandomSpriteInSpriteViewCallback final : public detail::RandomSpriteCallback<Engine::SpriteRenderer> {
 public:
  static constexpr std::string_view typeName = "RandomSpriteInSpriteViewCallback";
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
