/*
 * Declares a tweener that scrolls a ScrollRect through its normalizedPosition, handling both axes
 * as one Vector2.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerVector2.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the normalized scroll position.
class ScrollViewNormalizedPosition final : public SerializedTweenerVector2<Engine::ScrollRect> {
 public:
  // Identifies this tweener in stored data, so it has to stay the same for existing data to match.
  static constexpr std::string_view typeName = "ScrollViewNormalizedPosition";

  Engine::Color editorColor() const override { return this->cPosition; }
  Engine::Vector2 get() const override;
  void set(const Engine::Vector2& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
