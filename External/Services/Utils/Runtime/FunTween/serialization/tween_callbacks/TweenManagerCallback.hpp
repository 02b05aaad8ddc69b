#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/manager/FunTweenManagerV2.hpp"
#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/CallbackBase.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Runs a named action on a timeline player (its edit-mode form in the editor); a missing player throws.
class TweenManagerCallback final : public CallbackBase {
 public:
  static constexpr std::string_view typeName = "TweenManagerCallback";

  bool shouldInvokeOnReset() const override { return true; }
  void invoke() override;
  bool isValid() const override;
  Engine::Handle<Engine::Object> getTarget() const override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<manager::FunTweenManagerV2> _manager;
  manager::FunTweenManagerV2::Action _action = manager::FunTweenManagerV2::Action::PlayForwards;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
