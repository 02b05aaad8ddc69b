/*
 * Connects the shared three-component tweener to a transform's local scale; each axis has its own
 * start and end value, so the scale need not stay uniform while it runs.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tweeners/SerializedTweenerVector3.hpp"
#include "engine/core/Transform.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tweeners {

// Tweens the local scale.
class LocalScale final : public SerializedTweenerVector3<Engine::Transform> {
 public:
  static constexpr std::string_view typeName = "LocalScale";

  Engine::Color editorColor() const override { return this->cScale; }
  Engine::Vector3 get() const override;
  void set(const Engine::Vector3& value) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tweeners
