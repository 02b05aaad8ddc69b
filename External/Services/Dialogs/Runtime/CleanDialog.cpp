/*
 * Shows and hides the dialog through Enable, which keeps the dock, the panels and the back handler
 * in step. Both buttons go through Hide, which closes the dialog before running the stored action.
 * A non-null m_Back also marks the dialog as shown.
 */
#include "External/Services/Dialogs/Runtime/CleanDialog.hpp"

#include <utility>

#include "External/Services/Backbutton/Runtime/BackManager.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "engine/data/FieldVisitor.hpp"

void CleanDialog::RegisterMessages(Engine::MessageTable& table) {
  table.Add("OnAccept", &CleanDialog::OnAccept);
  table.Add("OnCancel", &CleanDialog::OnCancel);
}

void CleanDialog::SetActions(std::function<void()> accept, std::function<void()> cancel) {
  m_Accept = std::move(accept);
  m_Cancel = std::move(cancel);
}

void CleanDialog::Enable(bool value) {
  if (const Engine::Handle<GuiElementsManager>& elements = GuiElementsManager::Instance())
    elements->SetElementStatus("Dock", "CleanDialog", value);
  if (m_ParentPanel) m_ParentPanel->SetActive(value);
  if (m_ConfirmPanel) m_ConfirmPanel->SetActive(value);
  const Engine::Handle<BackManager>& backManager = BackManager::Instance();
  if (value) {
    // Enabling a shown dialog again replaces its handler, so a single one stays registered.
    if (backManager && m_Back) backManager->Unregister(m_Back);
    Engine::Handle<CleanDialog> self(this);
    m_Back = std::make_shared<BackEntity>([self] {
      if (self) self->OnBack();
    });
    if (backManager) backManager->Register(m_Back);
    return;
  }
  // Read before m_Back is cleared: hiding a dialog that was never shown keeps its object, and a
  // second hide destroys nothing.
  const bool wasShown = m_Back != nullptr;
  if (backManager) backManager->Unregister(m_Back);
  m_Back = nullptr;
  if (wasShown) Engine::Object::Destroy(gameObject());
}

void CleanDialog::OnAccept() { Hide(m_Accept); }

void CleanDialog::OnCancel() { Hide(m_Cancel); }

void CleanDialog::OnBack() { Enable(false); }

void CleanDialog::Hide(const std::function<void()>& then) {
  const std::function<void()> action = then;  // copied first: hiding runs other components' code
  Enable(false);
  // Run last, so an action that opens another dialog finds this one's back handler already
  // removed.
  if (action) action();
}

void CleanDialog::VisitFields(Engine::FieldVisitor& v) {
  v("m_ParentPanel", m_ParentPanel);
  v("m_ConfirmPanel", m_ConfirmPanel);
}
