#pragma once
#include <memory>
#include <string_view>

#include "External/Services/Backbutton/Runtime/BackEntity.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Button.hpp"

// The exit dialog, on the root of the template "BackPanel": open exactly while m_Panel is active.
// While open it hides the HUD's "Dock" elements under the owner "ExitDialog" and its own back
// handler (which closes it) is on top of BackManager's stack. Its close button closes it and its
// confirm button quits the app, each after the click sound. Reached through Instance(). Main thread
// only.
class BackWindow : public InstanceComponent<BackWindow> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "BackWindow";

  // Wires the two buttons.
  void Start() override;

  // Opens or closes the dialog; nothing when it already is so. Without a panel nothing can open: an
  // error is logged and nothing changes.
  void ShowDialog(bool value);
  // The back key while open: closes.
  void OnBack();
  // The close button: "ButtonClick", then closes.
  void OnBackButton();
  // The confirm button: "ButtonClick", then asks the platform to quit.
  void ExitApp();

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::Button> m_CloseButton;
  Engine::Handle<Engine::Button> m_ConfirmButton;
  Engine::Handle<Engine::GameObject> m_Panel;
  // The handler registered while open, else null.
  std::shared_ptr<BackEntity> m_BackEntity;

 private:
  void PlayClick();
};
