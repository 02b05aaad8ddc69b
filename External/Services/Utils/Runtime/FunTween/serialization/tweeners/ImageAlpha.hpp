/*
 * Connects the shared float tweener to the alpha component of an image's colour; because each
 * write starts from the current colour, a change made elsewhere to red, green or blue survives.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerFloat.hpp"
#include "engine/ui/Image.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens a UI image's colour alpha.
class ImageAlpha final : public SerializedTweenerFloat<Engine::Image> {
 public:
  static constexpr std::string_view typeName = "ImageAlpha";

  Engine::Color editorColor() const override { return this->cAlpha; }
  float get() const override;
  void set(const float& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
