/*
 * Binds the stored colour tweener to a sprite renderer by supplying the read and the write of its
 * colour, and shows it in the timeline editor in the palette's cColor. The rest comes from the
 * base template.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerColor.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens a sprite view's colour.
class SpriteViewColor final : public SerializedTweenerColor<Engine::SpriteRenderer> {
 public:
  static constexpr std::string_view typeName = "SpriteViewColor";

  Engine::Color editorColor() const override { return this->cColor; }
  Engine::Color get() const override;
  void set(const Engine::Color& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
