/*
 * Connects the shared colour tweener to an image; its value includes alpha, so running it together
 * with an alpha tweener on the same image makes the two overwrite each other's alpha.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerColor.hpp"
#include "engine/ui/Image.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens a UI image's colour.
class ImageColor final : public SerializedTweenerColor<Engine::Image> {
 public:
  static constexpr std::string_view typeName = "ImageColor";

  Engine::Color editorColor() const override { return this->cColor; }
  Engine::Color get() const override;
  void set(const Engine::Color& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
