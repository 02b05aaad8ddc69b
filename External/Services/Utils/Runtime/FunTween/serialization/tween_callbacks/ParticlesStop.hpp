/*
 * A particle callback whose action is to stop an emitter; the walk over the list comes from
 * ParticlesBase, which calls the action once per entry.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/ParticlesBase.hpp"
#include "engine/animation/ParticleSystemStopBehavior.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Stops every emitter with _withChildren and _stopBehavior.
class ParticlesStop final : public ParticlesBase {
 public:
  static constexpr std::string_view typeName = "ParticlesStop";

  using ParticlesBase::invoke;
  void VisitFields(Engine::FieldVisitor& v) override;

  bool _withChildren = false;
  // One setting serves the whole list; emitters that must stop in different ways need separate
  // callbacks.
  Engine::ParticleSystemStopBehavior _stopBehavior = Engine::ParticleSystemStopBehavior::StopEmitting;

 protected:
  void invoke(Engine::ParticleSystem& emitter) override { emitter.Stop(_withChildren, _stopBehavior); }
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
