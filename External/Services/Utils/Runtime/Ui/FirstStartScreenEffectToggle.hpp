#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Ui/StateToggleBool.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Quillon::Services::Utils {

class FirstStartScreenEffectMarker;

// Gives its object another look on the app's very first start screen. At its start, on the first
// launch after installation and with its marker listed in the configuration, it wraps its object in
// a new parent "FirstStartScreenEffectToggle (<name>)" that takes the object's place among its
// siblings (the object keeps its world position), then follows the controller's condition: while it
// holds the wrapper stands far aside at (10000, 10000, 0) and the switcher shows true, otherwise the
// wrapper stands at (0, 0, 0) and the switcher shows false, each time at once. At any later launch it
// does nothing. The wrapper stays when the object is destroyed.
class FirstStartScreenEffectToggle : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils", typeName = "FirstStartScreenEffectToggle";

  // Addition: set-up in code; the editor stores these.
  void set_firstStartScreenEffectMarker(FirstStartScreenEffectMarker* marker);
  StateToggleBool& firstStartScreenEffectToggle() { return _firstStartScreenEffectToggle; }
  void set_disableSceneObjectIfFirstStartScreenConditionSatisfied(bool value) {
    _disableSceneObjectIfFirstStartScreenConditionSatisfied = value;
  }

  void Start() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  void OnFirstStartScreenConditionChanged(bool first);

  Engine::Handle<FirstStartScreenEffectMarker> _firstStartScreenEffectMarker;
  StateToggleBool _firstStartScreenEffectToggle;
  bool _disableSceneObjectIfFirstStartScreenConditionSatisfied = true;
  Functional::Option<Engine::Handle<Engine::Transform>> _newParent;
};

}  // namespace Quillon::Services::Utils
