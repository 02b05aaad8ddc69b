/*
 * Declares a punch ease component with two stored parameters, from which the base builds the ease
 * on demand.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/eases/ComplexSerializedEase.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::eases {

// Eases::punch with the stored vibrato (at most 1000 segments) and elasticity.
class Ease_Punch final : public ComplexSerializedEase {
 public:
  static constexpr std::string_view typeNamespace = "Fablet.engine.Tween.fun_tween.serialization.eases",
                                    typeName = "Ease_Punch";

  // A change to either field leaves an already cached ease as it was until invalidate, while the
  // label is formatted anew on each call.
  int32_t _vibrato = 10;
  float _elasticity = 1;

  // "Punch(v: 10, e: 1)"
  std::string easeName() const override;
  void VisitFields(Engine::FieldVisitor& v) override;

 protected:
  Ease createEase() const override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::eases
