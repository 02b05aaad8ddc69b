#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/tween_callbacks/CallbackBase.hpp"
#include "engine/core/GameObject.hpp"

namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks {

// Sets a scene object's own active flag to _state; nothing when the object is gone or already so.
class EnableSceneObjectCallback final : public CallbackBase {
 public:
  static constexpr std::string_view typeName = "EnableSceneObjectCallback";

  EnableSceneObjectCallback() = default;
  EnableSceneObjectCallback(Engine::Handle<Engine::GameObject> sceneObject, bool state);
  bool shouldInvokeOnReset() const override { return true; }
  void invoke() override;
  bool isValid() const override;
  Engine::Handle<Engine::Object> getTarget() const override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::GameObject> _sceneObject;
  bool _state = false;
};

}  // namespace Fablet::engine::Tween::fun_tween::serialization::tween_callbacks
