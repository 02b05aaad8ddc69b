/*
 * A callback that switches one component on or off: CallbackBase decides when it fires, and this
 * type supplies the action and its target.
 */
#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/CallbackBase.hpp"
#include "engine/core/Behaviour.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Sets a component's enabled flag to _state; a missing component throws.
class EnableBehaviourCallback final : public CallbackBase {
 public:
  static constexpr std::string_view typeName = "EnableBehaviourCallback";

  bool shouldInvokeOnReset() const override { return true; }
  void invoke() override;
  bool isValid() const override;
  Engine::Handle<Engine::Object> getTarget() const override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Behaviour> _behaviour;
  // The same value is written in either direction: with Both and true, playing backwards enables
  // as well. Undoing it takes a second callback with the opposite state.
  bool _state = false;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
