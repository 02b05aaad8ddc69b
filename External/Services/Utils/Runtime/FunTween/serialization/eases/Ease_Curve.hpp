#pragma once
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexSerializedEase.hpp"
#include "engine/maths/AnimationCurve.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// An ease that evaluates a designer-drawn curve at the progress.
class Ease_Curve final : public ComplexSerializedEase {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.eases",
                                    typeName = "Ease_Curve";

  Engine::AnimationCurve _curve;

  std::string easeName() const override { return "Curve"; }
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  // Evaluates a copy of the curve taken when the ease is built.
  Ease createEase() const override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
