#pragma once
#include <string_view>
#include <vector>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/CallbackBase.hpp"
#include "engine/animation/ParticleSystem.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// A callback acting on every emitter of _particles, in order (one empty slot in a new one, so it is
// invalid until every slot names a live emitter); a missing emitter throws.
class ParticlesBase : public CallbackBase {
 public:
  static constexpr std::string_view typeName = "ParticlesBase";

  bool shouldInvokeOnReset() const override { return true; }
  void invoke() override;
  // The list is not empty and every entry is alive.
  bool isValid() const override;
  // The first emitter, or null for an empty list.
  Engine::Handle<Engine::Object> getTarget() const override;
  void VisitFields(Engine::FieldVisitor& v) override;

  std::vector<Engine::Handle<Engine::ParticleSystem>> _particles{Engine::Handle<Engine::ParticleSystem>()};

 protected:
  virtual void invoke(Engine::ParticleSystem& emitter) = 0;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
