#pragma once
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SerializedEaseV2.hpp"
#include "engine/maths/AnimationCurve.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// An inline ease that evaluates a designer-drawn curve at the progress.
class ComplexEase_Curve final : public SerializedEaseV2::IComplexSerializedEase {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.eases",
                                    typeName = "ComplexEase_Curve";

  Engine::AnimationCurve _curve;

  std::string easeName() const override { return "Curve"; }
  void invalidate() override {}
  // Evaluates a copy of the curve taken now.
  Ease ease() const override;
  void VisitFields(Engine::FieldVisitor& v) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
