/*
 * A particle callback whose action is to start an emitter; the list, its validity and the walk
 * over it come from ParticlesBase.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/ParticlesBase.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Starts every emitter, its child emitters too with _withChildren.
class ParticlesPlay final : public ParticlesBase {
 public:
  static constexpr std::string_view typeName = "ParticlesPlay";

  using ParticlesBase::invoke;
  void VisitFields(Engine::FieldVisitor& v) override;

  bool _withChildren = false;

 protected:
  // The base's invoke() calls this once per entry. Declaring it hides that overload, which the
  // using line brings back.
  void invoke(Engine::ParticleSystem& emitter) override { emitter.Play(_withChildren); }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
