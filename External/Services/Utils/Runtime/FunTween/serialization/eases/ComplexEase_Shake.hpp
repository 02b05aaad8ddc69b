#pragma once
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SerializedEaseV2.hpp"
#include "engine/maths/AnimationCurve.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// An inline shake: p ↦ amplitude(p) · sin(intensity(p) · p · intensityMulti); it need not end at 1.
class ComplexEase_Shake final : public SerializedEaseV2::IComplexSerializedEase {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.eases",
                                    typeName = "ComplexEase_Shake";

  Engine::AnimationCurve _intensityOverTime;
  Engine::AnimationCurve _amplitudeOverTime;
  float _intensityMulti = 20;

  // "Shake(s: 20)"
  std::string easeName() const override;
  void invalidate() override {}
  // Over copies of the curves taken now.
  Ease ease() const override;
  void VisitFields(Engine::FieldVisitor& v) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
