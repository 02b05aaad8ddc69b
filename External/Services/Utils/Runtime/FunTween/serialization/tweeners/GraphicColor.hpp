/*
 * Connects the shared colour tweener to a UI graphic by overriding how the colour is read and
 * written; alpha is part of the value, so tweening it also changes the graphic's transparency.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerColor.hpp"
#include "engine/ui/Graphic.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens any UI graphic's colour.
class GraphicColor final : public SerializedTweenerColor<Engine::Graphic> {
 public:
  static constexpr std::string_view typeName = "GraphicColor";

  Engine::Color editorColor() const override { return this->cColor; }
  Engine::Color get() const override;
  void set(const Engine::Color& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
