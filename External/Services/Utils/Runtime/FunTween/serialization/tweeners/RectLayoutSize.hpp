/*
 * Declares a tweener that animates both components of a RectTransform's sizeDelta, with get and
 * set as its only link to the target.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerVector2.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the size delta.
class RectLayoutSize final : public SerializedTweenerVector2<Engine::RectTransform> {
 public:
  // The stored type name; changing it would break the match with data already stored.
  static constexpr std::string_view typeName = "RectLayoutSize";

  Engine::Color editorColor() const override { return this->cAnchors; }
  Engine::Vector2 get() const override;
  void set(const Engine::Vector2& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
