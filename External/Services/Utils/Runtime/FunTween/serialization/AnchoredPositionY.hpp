/*
 * Declares a float tweener for one axis of a RectTransform; the overrides supply the value's
 * source, its destination and an editor colour.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/SerializedTweenerFloat.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the anchored position y.
class AnchoredPositionY final : public SerializedTweenerFloat<Engine::RectTransform> {
 public:
  static constexpr std::string_view typeName = "AnchoredPositionY";

  // cPosition is inherited, so tweeners that return it share one colour.
  Engine::Color editorColor() const override { return this->cPosition; }
  float get() const override;
  void set(const float& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
