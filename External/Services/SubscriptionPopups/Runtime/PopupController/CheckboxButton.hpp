#pragma once
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/IRxObservable.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/EngineEvent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Button.hpp"

// A check box: the button on its own object shows and hides the check mark _checkboxObject. Each
// enabling clears the mark and pushes false; each click flips the mark and pushes its new state.
// Without a button or a mark (template errors, logged when enabled) it shows and pushes nothing.
// Main thread only.
class CheckboxButton : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CheckboxButton";

  CheckboxButton();

  // The mark's state after each change, in order.
  Quillon::Services::Functional::IRxObservable<bool>& onStatusChanged() { return _onStatusChanged; }

  // Takes the button of its own object.
  void Awake() override;
  void OnEnable() override;
  // Removes every runtime listener of the button.
  void OnDisable() override;
  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::GameObject> _checkboxObject;

 private:
  void OnClick();

  Engine::Handle<Engine::Button> _button;
  Quillon::Services::Functional::Subject<bool> _onStatusChanged;
  Engine::EngineEvent<>::Listener onClick_;
};
