#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/SerializedEaseV2.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// An inline Eases::punch with the stored vibrato (at most 1000 segments) and elasticity.
class ComplexEase_Punch final : public SerializedEaseV2::IComplexSerializedEase {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.eases",
                                    typeName = "ComplexEase_Punch";

  int32_t _vibrato = 10;
  float _elasticity = 1;

  // "Punch(v: 10, e: 1)"
  std::string easeName() const override;
  void invalidate() override {}
  Ease ease() const override;
  void VisitFields(Engine::FieldVisitor& v) override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
