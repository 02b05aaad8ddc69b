/*
 * Connects the shared float tweener to a canvas group's alpha, one number held by the group
 * itself, so the colours of the graphics under it are not written by this tweener.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerFloat.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens a UI group's alpha.
class GroupFadeAlpha final : public SerializedTweenerFloat<Engine::CanvasGroup> {
 public:
  static constexpr std::string_view typeName = "GroupFadeAlpha";

  Engine::Color editorColor() const override { return this->cAlpha; }
  float get() const override;
  void set(const float& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
