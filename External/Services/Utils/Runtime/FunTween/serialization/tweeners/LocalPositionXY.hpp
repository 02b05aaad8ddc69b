/*
 * Connects the shared two-component tweener to a transform's local position, exposing x and y as
 * one value so that both follow the same progress, while depth stays free for other code to
 * change.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerVector2.hpp"
#include "engine/core/Transform.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the local position x and y; z is kept.
class LocalPositionXY final : public SerializedTweenerVector2<Engine::Transform> {
 public:
  static constexpr std::string_view typeName = "LocalPositionXY";

  Engine::Color editorColor() const override { return this->cPosition; }
  Engine::Vector2 get() const override;
  void set(const Engine::Vector2& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
