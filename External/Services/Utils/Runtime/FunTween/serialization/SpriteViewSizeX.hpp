/*
 * Lets the float tweener base animate the x of a sprite renderer's size by giving it a getter and
 * a setter.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/SerializedTweenerFloat.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens a sprite view's drawn size x.
class SpriteViewSizeX final : public SerializedTweenerFloat<Engine::SpriteRenderer> {
 public:
  static constexpr std::string_view typeName = "SpriteViewSizeX";

  Engine::Color editorColor() const override { return this->cScale; }
  // Neither accessor checks _target, so it has to be set before they run.
  float get() const override;
  void set(const float& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
