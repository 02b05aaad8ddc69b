/*
 * Opens and closes the exit dialog and keeps the dock's status, the back-key stack and
 * m_BackEntity in step with the panel. The close button and the back key both end in ShowDialog,
 * the one place that changes this state, while the confirm button goes straight to quitting.
 */
#include "External/Services/Backbutton/Runtime/BackWindow.hpp"

#include "External/Services/Backbutton/Runtime/BackManager.hpp"
#include "External/Services/Guielements/Runtime/GuiElementsManager.hpp"
#include "External/Services/Sound/Runtime/SoundManager.hpp"
#include "External/Services/Utils/Runtime/Log.hpp"
#include "engine/core/Application.hpp"
#include "engine/data/FieldVisitor.hpp"

void BackWindow::Start() {
  // The listeners capture a handle and test it on each click, so a click does nothing once the
  // handle no longer resolves.
  Engine::Handle<BackWindow> self(this);
  if (m_CloseButton) {
    m_CloseButton->onClick().AddListener([self] {
      if (self) self->OnBackButton();
    });
  }
  if (m_ConfirmButton) {
    m_ConfirmButton->onClick().AddListener([self] {
      if (self) self->ExitApp();
    });
  }
}

void BackWindow::ShowDialog(bool value) {
  if (!m_Panel) {
    if (value) Log::Error("BackWindow: the exit dialog has no panel to show");
    return;
  }
  // The panel's active flag is the state itself. Without this return a second open would register
  // another handler and overwrite the pointer needed to remove the first.
  if (value == m_Panel->activeSelf()) return;
  if (const Engine::Handle<GuiElementsManager>& elements = GuiElementsManager::Instance())
    elements->SetElementStatus("Dock", "ExitDialog", value);
  m_Panel->SetActive(value);
  const Engine::Handle<BackManager>& backManager = BackManager::Instance();
  if (value) {
    Engine::Handle<BackWindow> self(this);
    m_BackEntity = std::make_shared<BackEntity>([self] {
      if (self) self->OnBack();
    });
    if (backManager) backManager->Register(m_BackEntity);
  } else {
    // Must come before the field is cleared, because BackManager finds the entry by this pointer.
    if (backManager) backManager->Unregister(m_BackEntity);
    m_BackEntity = nullptr;
  }
}

void BackWindow::OnBack() { ShowDialog(false); }

void BackWindow::OnBackButton() {
  PlayClick();
  ShowDialog(false);
}

void BackWindow::ExitApp() {
  PlayClick();
  Engine::Application::Quit();
}

void BackWindow::PlayClick() {
  using Tamo::Services::Sound::SoundManager;
  if (const Engine::Handle<SoundManager>& sounds = SoundManager::Instance())
    sounds->CreateAudioElement("ButtonClick", Engine::Handle<Engine::Transform>(transform()));
}

void BackWindow::VisitFields(Engine::FieldVisitor& v) {
  v("m_CloseButton", m_CloseButton);
  v("m_ConfirmButton", m_ConfirmButton);
  v("m_Panel", m_Panel);
}
