#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "External/Services/Backbutton/Runtime/BackEntity.hpp"
#include "External/Services/Utils/Runtime/InstanceComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/MessageTable.hpp"

// A yes/no confirmation dialog, on the root of the templates "CleanDialog" and "CleanDialogDefault",
// whose buttons call "OnAccept" and "OnCancel". While shown, its two panels are active, it hides the
// HUD's "Dock" elements under the owner "CleanDialog" and its own back handler is on BackManager's
// stack. Once a shown dialog hides, its object is destroyed (at the end of the frame), so copies do
// not pile up. The newest dialog is Instance(). Main thread only.
class CleanDialog : public InstanceComponent<CleanDialog> {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CleanDialog";

  static void RegisterMessages(Engine::MessageTable& table);

  // Keeps the actions the buttons run; either may be empty.
  void SetActions(std::function<void()> accept, std::function<void()> cancel);
  // Shows or hides the dialog; missing panels are skipped.
  void Enable(bool value);
  // Hides, then runs the accept action.
  void OnAccept();
  // Hides, then runs the cancel action.
  void OnCancel();
  // The back key: hides only; neither action runs.
  void OnBack();
  // A dialog that shows no advertising.
  void TryShowInterstitialAd() {}

  void VisitFields(Engine::FieldVisitor& v) override;

  Engine::Handle<Engine::GameObject> m_ParentPanel;
  Engine::Handle<Engine::GameObject> m_ConfirmPanel;
  std::function<void()> m_Accept;
  std::function<void()> m_Cancel;
  // The back handler while shown, else null.
  std::shared_ptr<BackEntity> m_Back;

 private:
  void Hide(const std::function<void()>& then);
};
