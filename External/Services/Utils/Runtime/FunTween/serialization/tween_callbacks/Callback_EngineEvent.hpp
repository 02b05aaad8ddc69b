#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/SerializedTweenCallback.hpp"
#include "engine/core/EngineEvent.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Invokes a designer-set event list when the timeline passes it in the chosen direction; once the
// component is destroyed its callback throws MissingReferenceError.
class Callback_EngineEvent final : public SerializedTweenCallback {
 public:
  static constexpr std::string_view typeName = "Callback_EngineEvent";

  // "EngineEvent(2 calls) on Forward"
  std::string ToString() const override;
  void VisitFields(Engine::FieldVisitor& v) override;

  InvokeOn _invokeOn = InvokeOn::Both;
  Engine::EngineEvent<> _onEvent;

 protected:
  std::shared_ptr<TweenCallback> createCallback() override;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
