/*
 * Connects the shared colour tweener to a material, not to a renderer, so the target is the
 * material object itself and the tweened colour, alpha included, is written to it.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerColor.hpp"
#include "engine/render/Material.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens a material's main colour.
class MaterialColor final : public SerializedTweenerColor<Engine::Material> {
 public:
  static constexpr std::string_view typeName = "MaterialColor";

  Engine::Color editorColor() const override { return this->cColor; }
  Engine::Color get() const override;
  void set(const Engine::Color& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
